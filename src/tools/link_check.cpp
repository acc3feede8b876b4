/*
 * Finds the link targets and anchor names written in an HTML page or a stylesheet, and reports
 * those that lead nowhere on this computer or will not work once published. Scanner walks the text
 * once, skipping comments and "<?…?>" blocks, and collects href, src, background and CSS url()
 * values with their UTF-16 offsets, plus every id and <a name>. extractLinks turns those offsets
 * into lines and columns with LinePositions, which is cheapest when asked in text order.
 * LocalFiles judges each value: a fragment against the anchors, then absolute and scheme forms,
 * then a relative path against the document's folder, caching answers and folder listings.
 * checkLinks joins the two and turns each verdict into a Czech message at the value's position.
 */
#include "tools/link_check.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>
#include <QUrl>

#include <algorithm>

namespace {

bool isSpace(QChar c)
{
    // The whitespace allowed between attributes; any other character counts as part of a name or
    // an unquoted value.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameCharacter(QChar c)
{
    // Characters of a tag name; ':' keeps a prefixed name such as "svg:image" whole.
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

// "url(" ends no longer word ("myurl(" is a function of its own).
bool isCssNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_';
}

bool startsAt(const QString &text, qsizetype at, QLatin1String piece)
{
    // QStringView::mid stops at the end of the text, so a piece running past it compares unequal
    // instead of reading beyond it.
    return QStringView(text).mid(at, piece.size()).compare(piece, Qt::CaseInsensitive) == 0;
}

// The few entities a path or an anchor is written with; others stay as written.
QString decodeEntities(QString value)
{
    // Without an '&' there is nothing to replace, and the value is returned as it came.
    if (!value.contains(u'&'))
        return value;
    value.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    value.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    value.replace(QLatin1String("&apos;"), QLatin1String("'"), Qt::CaseInsensitive);
    value.replace(QLatin1String("&#39;"), QLatin1String("'"));
    return value;
}

// A value found in the text, at its offset (UTF-16 units); turned into a line and column later.
struct FoundValue
{
    // Where the value's own text starts, after any opening quote, so the reported column points at
    // the path and not at the quote.
    qsizetype offset;
    QString value;
};

class Scanner
{
public:
    explicit Scanner(const QString &text) : m_text(text) {}

    // Jumps from one '<' to the next. Comments and "<?…?>" blocks are skipped whole, so links
    // inside them are not reported; a '<' not followed by a letter, as in "</a>" or "a < b", is
    // stepped over by one character.
    void scanPage()
    {
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        while ((i = m_text.indexOf(u'<', i)) >= 0) {
            if (startsAt(m_text, i, QLatin1String("<!--"))) {
                // An unclosed comment makes skipPast return the text's size, which ends the scan.
                i = skipPast(i + 4, QLatin1String("-->"));
            } else if (startsAt(m_text, i, QLatin1String("<?"))) {
                i = skipPast(i + 2, QLatin1String("?>"));
            } else if (i + 1 < n && m_text.at(i + 1).isLetter()) {
                i = scanTag(i);
            } else {
                ++i;
            }
        }
    }

    // url() values between `from` and `to`, outside CSS comments.
    void scanStyle(qsizetype from, qsizetype to)
    {
        qsizetype i = from;
        while (i < to) {
            const QChar c = m_text.at(i);
            if (c == u'/' && i + 1 < to && m_text.at(i + 1) == u'*') {
                const qsizetype end = QStringView(m_text).mid(i + 2, to - i - 2).indexOf(QLatin1String("*/"));
                i = end < 0 ? to : i + 2 + end + 2;
            } else if ((c == u'u' || c == u'U') && startsAt(m_text, i, QLatin1String("url("))
                       && (i == from || !isCssNameCharacter(m_text.at(i - 1)))) {
                // The check of the character before keeps "myurl(" from matching; scanUrl returns
                // where scanning goes on after the value.
                i = scanUrl(i + 4, to);
            } else {
                ++i;
            }
        }
    }

    // The scan's output, read by extractLinks once the scan is done.
    std::vector<FoundValue> values;
    QSet<QString> anchors;

private:
    // Index just past `end`, or the text's size when `end` does not occur, so callers never move
    // backwards.
    qsizetype skipPast(qsizetype from, QLatin1String end) const
    {
        const qsizetype at = m_text.indexOf(end, from);
        return at < 0 ? m_text.size() : at + end.size();
    }

    // Returns where scanPage goes on: just past the tag's '>', at a '<' when the tag was left
    // open, or, for script and style, at their closing tag.
    qsizetype scanTag(qsizetype start)
    {
        const qsizetype n = m_text.size();
        qsizetype pos = start + 1;
        while (pos < n && isNameCharacter(m_text.at(pos)))
            ++pos;
        const QString tag = m_text.mid(start + 1, pos - start - 1).toLower();
        bool selfClosed = false;
        while (pos < n) {
            const QChar c = m_text.at(pos);
            if (isSpace(c)) {
                ++pos;
                continue;
            }
            if (c == u'>') {
                ++pos;
                break;
            }
            if (c == u'<')
                break; // a tag left open: the next one starts here
            // A '/' marks the tag as self-closed only when nothing but spaces follows it before
            // '>'; any later attribute clears the mark again.
            if (c == u'/') {
                selfClosed = true;
                ++pos;
                continue;
            }
            selfClosed = false;
            const qsizetype nameStart = pos;
            while (pos < n && !isSpace(m_text.at(pos)) && m_text.at(pos) != u'=' && m_text.at(pos) != u'>'
                   && m_text.at(pos) != u'<')
                ++pos;
            // Spaces, '>' and '<' are handled above, so only an '=' can leave the name empty here.
            if (pos == nameStart) {
                ++pos; // a stray "="
                continue;
            }
            const QString name = m_text.mid(nameStart, pos - nameStart).toLower();
            qsizetype after = pos;
            while (after < n && isSpace(m_text.at(after)))
                ++after;
            // pos stays just after the name, so in "checked href=x" the next round reads "href" as
            // a new attribute.
            if (after >= n || m_text.at(after) != u'=')
                continue; // an attribute without a value
            pos = after + 1;
            while (pos < n && isSpace(m_text.at(pos)))
                ++pos;
            if (pos >= n)
                break;
            qsizetype valueStart = pos;
            qsizetype valueEnd;
            const QChar quote = m_text.at(pos);
            if (quote == u'"' || quote == u'\'') {
                valueStart = pos + 1;
                valueEnd = m_text.indexOf(quote, valueStart);
                // An unclosed quote takes the value to the end of the text.
                if (valueEnd < 0)
                    valueEnd = n;
                // valueEnd can equal n here; min keeps pos inside the text.
                pos = std::min(n, valueEnd + 1);
            } else {
                // An unquoted value ends only at whitespace or '>', so in "href=a/>" the value is
                // "a/".
                while (pos < n && !isSpace(m_text.at(pos)) && m_text.at(pos) != u'>')
                    ++pos;
                valueEnd = pos;
            }
            attribute(tag, name, valueStart, valueEnd);
        }
        // Script and style content is not markup: scanning resumes at "</script" or "</style", so
        // a '<' inside a script starts no tag. Only style content is searched for url(); a
        // self-closed tag has no content.
        if (!selfClosed && (tag == QLatin1String("script") || tag == QLatin1String("style"))) {
            qsizetype close = m_text.indexOf(QLatin1String("</") + tag, pos, Qt::CaseInsensitive);
            if (close < 0)
                close = n;
            if (tag == QLatin1String("style"))
                scanStyle(pos, close);
            return close;
        }
        return pos;
    }

    void attribute(const QString &tag, const QString &name, qsizetype valueStart, qsizetype valueEnd)
    {
        // Decoded only for the attributes that use the value.
        const auto value = [&] { return decodeEntities(m_text.mid(valueStart, valueEnd - valueStart)); };
        // href, src and background are link targets; id on any tag and name only on <a> become
        // anchors; a style attribute is read as CSS between its own offsets, undecoded, so found
        // offsets stay in the page's coordinates.
        if (name == QLatin1String("href") || name == QLatin1String("src") || name == QLatin1String("background"))
            values.push_back({valueStart, value()});
        else if (name == QLatin1String("id") || (name == QLatin1String("name") && tag == QLatin1String("a")))
            anchors.insert(value());
        else if (name == QLatin1String("style"))
            scanStyle(valueStart, valueEnd);
    }

    // pos is just after "url(". A quoted value ends at its matching quote, an unquoted one at the
    // first ')'. The return is one past that end, capped at `to`; for a quoted value the ')' that
    // follows is then stepped over by scanStyle.
    qsizetype scanUrl(qsizetype pos, qsizetype to)
    {
        while (pos < to && isSpace(m_text.at(pos)))
            ++pos;
        if (pos >= to)
            return to;
        const QChar quote = m_text.at(pos);
        qsizetype start = pos;
        qsizetype end;
        if (quote == u'"' || quote == u'\'') {
            start = pos + 1;
            end = QStringView(m_text).mid(start, to - start).indexOf(quote);
            end = end < 0 ? to : start + end;
        } else {
            end = QStringView(m_text).mid(start, to - start).indexOf(u')');
            end = end < 0 ? to : start + end;
        }
        const QString value = m_text.mid(start, end - start).trimmed();
        if (!value.isEmpty())
            values.push_back({start, decodeEntities(value)});
        return std::min(to, end + 1);
    }

    const QString &m_text;
};

// Lines and columns of offsets, counted as the editor counts them: lines end at CR, LF or CRLF,
// a column is a character (a pair of UTF-16 surrogates is one).
class LinePositions
{
public:
    // m_starts holds the offset of each line's first character; a CR followed by LF is one break,
    // so the LF is skipped before the next start is recorded.
    explicit LinePositions(const QString &text) : m_text(text)
    {
        m_starts.push_back(0);
        const qsizetype n = text.size();
        const QChar *data = text.constData();
        for (qsizetype i = 0; i < n; ++i) {
            if (data[i] == u'\r') {
                if (i + 1 < n && data[i + 1] == u'\n')
                    ++i;
                m_starts.push_back(i + 1);
            } else if (data[i] == u'\n') {
                m_starts.push_back(i + 1);
            }
        }
    }

    // Offsets asked in ascending order are counted on from the last one.
    PageReference at(qsizetype offset)
    {
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        const int line = int(next - m_starts.begin()); // 1-based
        const qsizetype lineStart = m_starts[size_t(line - 1)];
        // On the same line and not behind the last offset, counting goes on from there; otherwise
        // it starts again at the line's start. Offsets in ascending order thus cost one pass over
        // each line.
        if (line != m_lastLine || offset < m_lastOffset) {
            m_lastLine = line;
            m_lastOffset = lineStart;
            m_lastColumn = 1;
        }
        // A low surrogate follows its high one, so a pair advances the column once.
        for (qsizetype i = m_lastOffset; i < offset; ++i)
            if (!m_text.at(i).isLowSurrogate())
                ++m_lastColumn;
        m_lastOffset = offset;
        return {line, m_lastColumn, {}};
    }

private:
    const QString &m_text;
    std::vector<qsizetype> m_starts;
    int m_lastLine = 0;
    qsizetype m_lastOffset = 0;
    int m_lastColumn = 1;
};

// An ASCII letter, then ASCII letters, digits, '+', '-' or '.' up to a ':'. Example: "mailto:x"
// has a scheme; "page.html" has no ':' and "a b:c" stops at the space, so neither has one.
bool hasScheme(const QString &value)
{
    // scheme ":" as in "http:", "mailto:", "javascript:", "data:"
    if (value.isEmpty() || !(value.at(0).isLetter() && value.at(0).unicode() < 128))
        return false;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u':')
            return true;
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')))
            return false;
    }
    return false;
}

// A drive letter with a colon and either slash, as in "C:\" or "c:/".
bool isDrivePath(const QString &value)
{
    return value.size() >= 3 && value.at(0).unicode() < 128 && value.at(0).isLetter() && value.at(1) == u':'
           && (value.at(2) == u'\\' || value.at(2) == u'/');
}

QString firstSegment(const QString &absolutePath)
{
    // SectionSkipEmpty skips the leading slash: "/home/u/x" gives "home".
    return absolutePath.section(u'/', 0, 0, QString::SectionSkipEmpty);
}

QString quoted(const QString &text)
{
    return QStringLiteral("„") + text + QStringLiteral("“");
}

} // namespace

PageLinks extractLinks(const QString &text, PageSyntax syntax)
{
    Scanner scanner(text);
    if (syntax == PageSyntax::Stylesheet)
        scanner.scanStyle(0, text.size());
    else
        scanner.scanPage();
    PageLinks links;
    links.anchors = std::move(scanner.anchors);
    LinePositions positions(text);
    links.references.reserve(scanner.values.size());
    for (FoundValue &found : scanner.values) {
        PageReference reference = positions.at(found.offset);
        reference.value = std::move(found.value);
        links.references.push_back(std::move(reference));
    }
    return links;
}

LocalFiles::LocalFiles(QString documentFolder, QStringList machineFolders)
    : m_documentFolder(std::move(documentFolder)), m_machineFolders(std::move(machineFolders))
{
}

QStringList LocalFiles::defaultMachineFolders()
{
    return {QStringLiteral("home"), QStringLiteral("root"), QStringLiteral("tmp"), QStringLiteral("mnt"),
            QStringLiteral("media"), QStringLiteral("usr"), QStringLiteral("opt"), QStringLiteral("var"),
            QStringLiteral("run"), QStringLiteral("etc")};
}

// The order of the checks matters: templates first, then fragments, then forms that name this
// computer, then schemes, and only then a path on disk.
LinkClass LocalFiles::classify(const QString &written, const QSet<QString> &anchors)
{
    const QString value = written.trimmed();
    // An empty value gets the default-constructed LinkClass, as a target that was found does.
    if (value.isEmpty())
        return {};
    if (value.contains(QLatin1String("<?")) || value.contains(QLatin1String("{{")))
        return {LinkVerdict::NotChecked, {}}; // made by a script on the server
    // "#" and "#top" always pass; the name is percent-decoded first, so "#a%20b" finds id "a b".
    if (value.startsWith(u'#')) {
        const QString name = QUrl::fromPercentEncoding(value.mid(1).toUtf8());
        if (name.isEmpty() || name.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0 || anchors.contains(name))
            return {};
        return {LinkVerdict::MissingAnchor, {}};
    }
    if (value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) || value.startsWith(QLatin1String("\\\\"))
        || isDrivePath(value))
        return {LinkVerdict::AbsolutePath, {}};
    // Checked after drive paths, so "C:/x" is not mistaken for a scheme; "//host/x" names another
    // server.
    if (value.startsWith(QLatin1String("//")) || hasScheme(value))
        return {LinkVerdict::NotChecked, {}};

    QString path = value;
    // Query and fragment are cut off: "img/a.png?v=2#x" becomes "img/a.png".
    const auto cut = std::find_if(path.cbegin(), path.cend(), [](QChar c) { return c == u'?' || c == u'#'; });
    path.truncate(cut - path.cbegin());
    if (path.isEmpty())
        return {}; // "?page=2" names the page itself
    path = QUrl::fromPercentEncoding(path.toUtf8());
    // A path from the root is reported only when it starts in a machine folder; any other may be
    // the web site's root, which cannot be checked here.
    if (path.startsWith(u'/'))
        return {isMachinePath(path) ? LinkVerdict::AbsolutePath : LinkVerdict::NotChecked, {}};
    if (m_documentFolder.isEmpty())
        return {LinkVerdict::NotChecked, {}};
    // Answers are cached per decoded path, so a target written many times is looked up on disk
    // once per LocalFiles.
    const auto known = m_answers.constFind(path);
    if (known != m_answers.constEnd())
        return *known;
    const LinkClass answer = classifyPath(path);
    m_answers.insert(path, answer);
    return answer;
}

bool LocalFiles::isMachinePath(const QString &path) const
{
    const QString top = firstSegment(path);
    // The document folder's own top folder counts too: with the folder "/srv/site",
    // "/srv/img/a.png" is a path on this computer.
    return m_machineFolders.contains(top) || (!top.isEmpty() && top == firstSegment(m_documentFolder));
}

LinkClass LocalFiles::classifyPath(const QString &path)
{
    // cleanPath resolves "..": folder "/w/site" and path "../img/A.png" give "/w/img/A.png".
    const QString full = QDir::cleanPath(m_documentFolder + u'/' + path);
    if (QFileInfo::exists(full))
        return {};
    // Segment by segment from the root: where the exact name is missing, a name differing only in
    // letter case is taken instead.
    QString reached;
    bool caseDiffers = false;
    // Example: "/w/img/A.png" is missing but "a.png" is listed in "/w/img", so reached becomes
    // "/w/img/a.png" and the verdict is LetterCase with "../img/a.png" relative to the document
    // folder.
    for (const QString &segment : full.split(u'/', Qt::SkipEmptyParts)) {
        const QString exact = reached + u'/' + segment;
        if (QFileInfo::exists(exact)) {
            reached = exact;
            continue;
        }
        // An empty reached means the first segment is missing, so the root is listed.
        const QStringList names = listing(reached.isEmpty() ? QStringLiteral("/") : reached);
        // Names are listed sorted, so when several differ from the segment only in case, the first
        // in that order is taken.
        const auto match = std::find_if(names.begin(), names.end(), [&](const QString &name) {
            return name.compare(segment, Qt::CaseInsensitive) == 0;
        });
        if (match == names.end())
            return {LinkVerdict::MissingFile, {}};
        reached += u'/' + *match;
        caseDiffers = true;
    }
    if (!caseDiffers)
        return {};
    return {LinkVerdict::LetterCase, QDir(m_documentFolder).relativeFilePath(reached)};
}

QStringList LocalFiles::listing(const QString &folder)
{
    // Listings are cached per folder for the life of this LocalFiles; hidden and system entries
    // are included so that names starting with a dot can match.
    auto known = m_listings.constFind(folder);
    if (known != m_listings.constEnd())
        return *known;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    m_listings.insert(folder, names);
    return names;
}

std::vector<PageFinding> checkLinks(const QString &text, PageSyntax syntax, const QString &documentFolder)
{
    const PageLinks links = extractLinks(text, syntax);
    // A fresh LocalFiles per call, so its caches last one check and see the disk as it is now.
    LocalFiles files(documentFolder);
    std::vector<PageFinding> findings;
    for (const PageReference &reference : links.references) {
        const LinkClass found = files.classify(reference.value, links.anchors);
        const auto add = [&](FindingKind kind, const QString &message) {
            findings.push_back({reference.line, reference.column, kind, message});
        };
        switch (found.verdict) {
        // Targets found and targets that cannot be checked add no finding.
        case LinkVerdict::Fine:
        case LinkVerdict::NotChecked:
            break;
        case LinkVerdict::MissingFile:
            add(FindingKind::MissingFile, QStringLiteral("Soubor %1 neexistuje").arg(quoted(reference.value)));
            break;
        case LinkVerdict::LetterCase:
            add(FindingKind::LetterCase, QStringLiteral("Soubor %1 existuje jen jako %2 – liší se velikost písmen")
                                             .arg(quoted(reference.value), quoted(found.actualName)));
            break;
        case LinkVerdict::AbsolutePath:
            add(FindingKind::AbsolutePath,
                QStringLiteral("Cesta %1 vede do tohoto počítače, na serveru nebude platit").arg(quoted(reference.value)));
            break;
        case LinkVerdict::MissingAnchor:
            add(FindingKind::MissingAnchor,
                QStringLiteral("Kotva %1 nemá na stránce cíl (id ani name)").arg(quoted(reference.value)));
            break;
        }
    }
    return findings;
}
