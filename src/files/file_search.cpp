/*
 * Implements find and replace across files in layers. NamePatterns and filesToSearch pick the
 * files; looksBinary and fileText decide whether a file is text and build the editor's view of it.
 * findMatches locates and describes matches in that text, and replacementsIn with
 * applyReplacements turn matches into byte edits on UTF-8. searchFile chains the reading, the
 * checks and the matching for one file, and runFileSearch drives it over the listed files, sharing
 * one budget of described matches and reporting through the sink callbacks. The stop flag is
 * checked while listing folders and between files, never within one file.
 */
#include "files/file_search.h"

#include "base/regular_file.h"
#include "base/search_pattern.h"
#include "base/text_file.h"
#include "base/windows1250.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstring>

// ---- which files ------------------------------------------------------------------------------

NamePatterns::NamePatterns(const QString &text)
{
    // One expression, shared across calls, splits the typed text at any run of ';', ',' or
    // whitespace, so "*.html, *.css" gives two patterns.
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    for (const QString &pattern : text.split(separators, Qt::SkipEmptyParts)) {
        // A catch-all pattern sets the flag and is not compiled. Other patterns in the same text
        // then change nothing, because matches checks the flag first.
        if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*")) {
            m_everyFile = true;
            continue;
        }
        // The wildcard becomes an anchored expression matched against the whole name, so "*.htm"
        // takes "a.htm" but not "a.html".
        m_patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                             QRegularExpression::CaseInsensitiveOption));
    }
    // Text with no patterns at all, such as an empty or all-space field, takes every file.
    if (m_patterns.isEmpty())
        m_everyFile = true;
}

bool NamePatterns::matches(const QString &fileName) const
{
    if (m_everyFile)
        return true;
    for (const QRegularExpression &pattern : m_patterns)
        if (pattern.match(fileName).hasMatch())
            return true;
    return false;
}

namespace {

void collectFiles(const QString &folder, const NamePatterns &patterns, bool subfolders,
                  const std::atomic_bool *stop, QStringList &into)
{
    // The flag is checked once per folder, so once it is set the walk ends at the next folder
    // entered, and files already listed stay in the list.
    if (stop && stop->load())
        return;
    // A folder's own files are appended before any subfolder is entered, which gives a depth-first
    // listing in name order.
    const QDir dir(folder);
    // Without QDir::System: FIFOs, sockets, devices and broken links are left out.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files)
        if (patterns.matches(file.fileName()))
            into.append(file.filePath());
    if (!subfolders)
        return;
    // Folders are listed without QDir::Hidden and with QDir::NoSymLinks, so hidden folders and
    // links to folders are not entered, and a link back to a parent cannot cause a loop.
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &sub : folders)
        collectFiles(sub.filePath(), patterns, subfolders, stop, into);
}

} // namespace

QStringList filesToSearch(const QString &folder, const NamePatterns &patterns, bool subfolders,
                          const std::atomic_bool *stop)
{
    QStringList files;
    collectFiles(QDir::cleanPath(folder), patterns, subfolders, stop, files);
    return files;
}

bool looksBinary(const QByteArray &bytes)
{
    // A file starting with one of these byte-order marks counts as text, even though such text
    // holds many NUL bytes.
    static const QByteArray marks[] = {
        QByteArray("\x00\x00\xFE\xFF", 4), QByteArray("\xFF\xFE\x00\x00", 4),
        QByteArray("\xFF\xFE", 2), QByteArray("\xFE\xFF", 2),
    };
    for (const QByteArray &mark : marks)
        if (bytes.startsWith(mark))
            return false;
    // Only the first 8192 bytes are scanned. An empty array has no NUL to find, so it counts as
    // text.
    const qsizetype head = std::min<qsizetype>(bytes.size(), 8192);
    return std::memchr(bytes.constData(), 0, size_t(head)) != nullptr;
}

// ---- text ----------------------------------------------------------------------------------------

QString fileText(const QByteArray &bytes)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    // Wide encodings are recognised by their mark alone and go through splitFileBytes; its UTF-8
    // result is decoded to UTF-16, and line breaks are then unified by the same loop below.
    const bool wide = bytes.startsWith(QByteArray("\xFF\xFE", 2)) || bytes.startsWith(QByteArray("\xFE\xFF", 2))
                      || bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4));
    if (wide) // UTF-16 and UTF-32 are rare in web pages: the editor's own road
        return QString::fromUtf8(splitFileBytes(bytes).utf8);
    QString text;
    if (looksLikeUtf8(bytes)) {
        // A leading UTF-8 mark is skipped so that it does not become a character of the text.
        const qsizetype mark = bytes.startsWith(utf8Mark) ? utf8Mark.size() : 0;
        text = QString::fromUtf8(bytes.constData() + mark, bytes.size() - mark);
    } else {
        text = Windows1250::decode(bytes); // a UTF-8 mark before other bytes stays three characters
    }
    // CRLF, CR, LF and NUL each end a line.
    QChar *out = text.data();
    // The text is rewritten in place: each input character yields at most one output character, so
    // `out` never passes `in`. For example, "a\r\nb\rc\0d" becomes "a\nb\nc\nd".
    const QChar *in = out;
    const QChar *end = in + text.size();
    for (; in < end; ++in) {
        const char16_t c = in->unicode();
        if (c == u'\r') {
            *out++ = u'\n';
            if (in + 1 < end && in[1] == u'\n')
                ++in;
        } else {
            *out++ = c == 0 ? QChar(u'\n') : *in;
        }
    }
    // This cuts off the units freed by collapsing CRLF pairs.
    text.truncate(out - text.constData());
    // Only one final break is dropped: "a\n\n" keeps "a\n", which leaves an empty last line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// ---- matches ----------------------------------------------------------------------------------

namespace {

// Characters as the editor counts them: a surrogate pair is one.
int characters(QStringView text)
{
    int count = 0;
    for (QChar c : text)
        if (!c.isLowSurrogate())
            ++count;
    return count;
}

// The shown line keeps up to 60 units before the match's start and 200 after its end, or after the
// line's end when the match runs on past it.
constexpr qsizetype kShownBefore = 60;
constexpr qsizetype kShownAfter = 200;

// Keeps a cut from splitting a surrogate pair.
qsizetype onCharacter(const QString &text, qsizetype at)
{
    // When a cut lands on a low surrogate, stepping back one unit puts the cut before the whole
    // pair.
    return at > 0 && at < text.size() && text.at(at).isLowSurrogate() ? at - 1 : at;
}

} // namespace

QList<FileMatch> findMatches(const QString &text, const QRegularExpression &expression, int limit,
                             qsizetype *total)
{
    QList<FileMatch> found;
    qsizetype count = 0;
    // Where the counting stands: the line, its start, and the column at `columnAt`.
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype scanned = 0;
    qsizetype columnAt = 0;
    int column = 1;
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        ++count;
        // Every match is counted, but past `limit` none is described, and line and column tracking
        // stops too, since it serves only the descriptions.
        if (found.size() >= limit)
            continue;
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        // Breaks are counted only from the previous match's start, not from the top of the text
        // for each match.
        const QStringView before = QStringView(text).sliced(scanned, start - scanned);
        if (const qsizetype breaks = before.count(u'\n')) {
            line += int(breaks);
            // After crossing breaks, the column count restarts at the start of the new line.
            lineStart = text.lastIndexOf(u'\n', start - 1) + 1;
            columnAt = lineStart;
            column = 1;
        }
        scanned = start;
        column += characters(QStringView(text).sliced(columnAt, start - columnAt));
        columnAt = start;

        FileMatch m;
        m.line = line;
        m.column = column;
        const QStringView inside = QStringView(text).sliced(start, end - start);
        const qsizetype insideBreaks = inside.count(u'\n');
        m.endLine = line + int(insideBreaks);
        // The end column is one past the match's last character: "cd" at column 1 ends at 3. For a
        // match across lines, the end is counted from just after its last break.
        m.endColumn = insideBreaks ? 1 + characters(inside.sliced(inside.lastIndexOf(u'\n') + 1))
                                   : column + characters(inside);
        // The start's line ends at the next break or at the text's end, and the shown excerpt
        // never goes past it.
        qsizetype lineEnd = text.indexOf(u'\n', start);
        if (lineEnd < 0)
            lineEnd = text.size();
        const qsizetype from = onCharacter(text, std::max(lineStart, start - kShownBefore));
        const qsizetype to = onCharacter(text, std::min(lineEnd, std::max(start, std::min(end, lineEnd)) + kShownAfter));
        const QString ellipsis = QStringLiteral("…");
        // An ellipsis marks each side where the excerpt is cut. For example, a 5-unit match at
        // unit 99 of a 500-unit line starting at 0 shows units 39 to 304 with both ellipses, so
        // shownStart is 60 + 1 = 61.
        m.lineText = (from > lineStart ? ellipsis : QString()) + text.mid(from, to - from)
                     + (to < lineEnd ? ellipsis : QString());
        m.shownStart = int(start - from) + (from > lineStart ? int(ellipsis.size()) : 0);
        // A match that runs past `to`, as one spanning lines does, is shown only up to the
        // excerpt's cut.
        m.shownLength = int(std::min(end, to) - start);
        found.append(m);
    }
    // `total` includes the matches beyond `limit`.
    if (total)
        *total = count;
    return found;
}

namespace {

// UTF-8 bytes of UTF-16 units (a surrogate pair, four bytes, is counted at its first half).
qsizetype utf8Bytes(QStringView text)
{
    qsizetype bytes = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // For example, "é" counts 2 bytes, "€" counts 3, and a pair of surrogates counts 4, added
        // at the high half.
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (c.isHighSurrogate())
            bytes += 4;
        else if (!c.isLowSurrogate())
            bytes += 3;
    }
    return bytes;
}

} // namespace

QList<FileReplacement> replacementsIn(const QByteArray &utf8, const QRegularExpression &expression,
                                      const QString &replacement, bool regularExpression)
{
    QList<FileReplacement> replacements;
    // Matching runs on UTF-16, but the edits must be byte offsets into the given UTF-8, so
    // positions are converted as the matches come.
    const QString text = QString::fromUtf8(utf8);
    qsizetype unit = 0; // where the byte count stands, in UTF-16 units and in bytes
    qsizetype byte = 0;
    // The lambda keeps its place between calls and measures only from the last position, which
    // relies on global matches arriving in increasing order. For example, in "é x", unit 2 is byte
    // 3.
    auto byteAt = [&](qsizetype at) {
        byte += utf8Bytes(QStringView(text).sliced(unit, at - unit));
        unit = at;
        return byte;
    };
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        FileReplacement r;
        r.start = byteAt(match.capturedStart());
        r.end = byteAt(match.capturedEnd());
        // Group references are expanded for each match when `regularExpression` is set, and the
        // result is stored as UTF-8.
        r.bytes = expandReplacement(match, replacement, regularExpression).toUtf8();
        replacements.append(r);
    }
    return replacements;
}

QByteArray applyReplacements(const QByteArray &utf8, const QList<FileReplacement> &replacements)
{
    // The replacements must be in order and must not overlap: each gap from the previous end to
    // the next start is copied, then the new bytes. An empty list copies the text unchanged.
    QByteArray out;
    out.reserve(utf8.size());
    qsizetype from = 0;
    for (const FileReplacement &r : replacements) {
        out.append(utf8.constData() + from, r.start - from);
        out.append(r.bytes);
        from = r.end;
    }
    out.append(utf8.constData() + from, utf8.size() - from);
    return out;
}

// ---- files ------------------------------------------------------------------------------------

FileMatches searchFile(const QString &path, const QRegularExpression &expression, qint64 sizeLimit, int shown)
{
    FileMatches result;
    result.path = path;
    QFile file(path);
    // The checks run cheapest first: a file that cannot be opened, or one over the size limit, is
    // never read.
    if (!openRegularFile(file)) {
        result.outcome = FileOutcome::Unreadable;
        return result;
    }
    if (file.size() > sizeLimit) {
        result.outcome = FileOutcome::TooLarge;
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A read that fails partway makes the file Unreadable rather than searching its partial bytes.
    if (file.error() != QFileDevice::NoError) {
        result.outcome = FileOutcome::Unreadable;
        return result;
    }
    if (looksBinary(bytes)) {
        result.outcome = FileOutcome::Binary;
        return result;
    }
    // The outcome stays Searched; `shown` caps the described matches, while `total` counts them
    // all.
    result.matches = findMatches(fileText(bytes), expression, shown, &result.total);
    return result;
}

FileSearchSummary runFileSearch(const FileSearchRequest &request, const QRegularExpression &expression,
                                const FileSearchSink &sink, const std::atomic_bool &stop)
{
    FileSearchSummary summary;
    // The listing also checks the stop flag, so after a stop the list may be partial.
    const QStringList files = filesToSearch(request.folder, NamePatterns(request.patterns), request.subfolders, &stop);
    summary.files = int(files.size());
    if (sink.started)
        sink.started(summary.files);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    // One budget of described matches runs across all files: each file gets at most 1000 and no
    // more than what remains. Once the budget is spent, files are still searched, but their
    // matches are only counted.
    int shownLeft = request.shownInAll;
    for (const QString &path : files) {
        if (stop.load()) {
            summary.stopped = true;
            break;
        }
        const FileMatches result =
            searchFile(path, expression, request.sizeLimit, std::min(kMatchesShownPerFile, shownLeft));
        shownLeft -= int(result.matches.size());
        // Exactly one outcome counter rises for each file taken, so searched + binary + tooLarge +
        // unreadable equals the files processed before any stop.
        switch (result.outcome) {
        case FileOutcome::Searched: ++summary.searched; break;
        case FileOutcome::Binary: ++summary.binary; break;
        case FileOutcome::TooLarge: ++summary.tooLarge; break;
        case FileOutcome::Unreadable: ++summary.unreadable; break;
        }
        // Only files with matches reach fileMatched; skipped files have a total of 0 and are only
        // counted.
        if (result.total > 0) {
            ++summary.filesWithMatches;
            summary.matches += result.total;
            if (sink.fileMatched)
                sink.fileMatched(result);
        }
        // Progress is reported at most once every 50 ms during the loop, then once more at the
        // end, so the caller always sees the final counts.
        if (sink.progress && sinceProgress.elapsed() >= 50) {
            sink.progress(summary);
            sinceProgress.restart();
        }
    }
    if (stop.load()) // also when the listing was cut short
        summary.stopped = true;
    if (sink.progress)
        sink.progress(summary);
    return summary;
}
