/*
 * Underlines misspelt words of an HTML-coloured document with a squiggle indicator, checking only
 * what is on screen. Editor updates, viewport resizes, a new language choice and changes from the
 * spelling service all restart one zero-delay single-shot timer, so a burst of events leads to a
 * single markVisible pass. markVisible turns the visible lines into byte ranges. markRange gets
 * the words of each range from misspeltIn, which scans from a point before the range so the
 * scanner knows its context, and it rewrites indicators only where they differ. The same lookup
 * drives the jump to the next or previous misspelt word.
 */
#include "editor/spell_marker.h"

#include "editor/spelling.h"
#include "editor/syntax_edit.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// A line longer than this is checked only where it is on screen.
constexpr long kLongLine = 4096;
// Bytes read before a checked range, so that a tag or a block begun there is read whole.
constexpr long kLookBack = 2048;
// Bytes read after a checked range, so that a word cut by its end is read whole.
constexpr long kLookAhead = 64;
// Bytes of a long line checked on either side of the part on screen.
constexpr long kScreenMargin = 256;
// Bytes the search for the next misspelt word checks at a time.
constexpr long kSearchPiece = 65536;
// How much of a page's start is read for its <html lang>.
constexpr long kPageStart = 4096;

// The HTML highlighter's styles (the component's HTML lexer) by what they tell about a position.
SpellScanStart scanStartOfStyle(int style)
{
    if (style == 0 || style == 10) // text, entity
        return SpellScanStart::Text;
    if ((style >= 1 && style <= 8) || style == 11 || style == 17 || style == 19 || (style >= 21 && style <= 31))
        return SpellScanStart::Tag;
    if (style == 9 || style == 20)
        return SpellScanStart::Comment;
    if (style >= 40 && style <= 54)
        return SpellScanStart::Script;
    // Any style not listed above lands here, and the scanner then skips to the first "?>" before
    // reading text.
    return SpellScanStart::Php; // the other script and server blocks
}

} // namespace

SpellMarker::SpellMarker(SyntaxEdit *editor, Spelling &spelling)
    : QObject(editor), m_editor(editor), m_spelling(spelling)
{
    const auto indicator = static_cast<unsigned long>(kIndicator);
    // The indicator is set up once per editor: a squiggle in the given colour, drawn under the
    // text.
    m_editor->SendScintilla(Sci::SCI_INDICSETSTYLE, indicator, static_cast<long>(Sci::INDIC_SQUIGGLE));
    m_editor->SendScintilla(Sci::SCI_INDICSETFORE, indicator, static_cast<long>(0x0000E0)); // red, as BGR
    m_editor->SendScintilla(Sci::SCI_INDICSETUNDER, indicator, 1L);

    // Each refresh restarts this timer, so many requests in one turn of the event loop end in one
    // markVisible.
    auto *pending = new QTimer(this);
    pending->setSingleShot(true);
    pending->setInterval(0);
    connect(pending, &QTimer::timeout, this, &SpellMarker::markVisible);
    m_pending = pending;
    connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // Only content and scroll updates bring a recheck; a moved caret or selection alone does
        // not.
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            refresh();
    });
    connect(m_editor, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position) {
        // An edit within the first kPageStart bytes may change <html lang>, so the cached language
        // is dropped and read again on next use.
        if (position < kPageStart)
            m_pageLanguage.reset();
    });
    connect(&m_spelling, &Spelling::changed, this, &SpellMarker::refresh);
    m_editor->viewport()->installEventFilter(this);
}

bool SpellMarker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        refresh(); // more lines may be on screen
    return QObject::eventFilter(watched, event);
}

void SpellMarker::refresh()
{
    m_pending->start();
}

bool SpellMarker::active() const
{
    // Marks are made only when the editor's highlighter is HTML and spelling is switched on;
    // otherwise markVisible removes them.
    return m_editor->highlighter() == Highlighter::Html && m_spelling.enabled();
}

QString SpellMarker::language() const
{
    switch (m_choice) {
    case SpellLanguageChoice::Czech: return QStringLiteral("cs");
    case SpellLanguageChoice::English: return QStringLiteral("en");
    case SpellLanguageChoice::Page: break;
    }
    // The page's declared language is read lazily and cached in the mutable member, which lets
    // this const method fill it.
    if (!m_pageLanguage) {
        const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
        m_pageLanguage = declaredPageLanguage(bytes(0, std::min(length, kPageStart)));
    }
    // A page with no <html> or no lang on it falls back to "cs".
    return m_pageLanguage->isEmpty() ? QStringLiteral("cs") : *m_pageLanguage;
}

void SpellMarker::setLanguageChoice(SpellLanguageChoice choice)
{
    m_choice = choice;
    refresh();
}

QByteArray SpellMarker::bytes(long from, long to) const
{
    // Copied out of the component's two halves without moving its text.
    QByteArray text(int(to - from) + 1, Qt::Uninitialized);
    // The buffer is one byte longer than to - from because the component writes a terminating NUL
    // after the text; chop(1) removes it. The request's layout of two longs and a buffer pointer
    // is what SCI_GETTEXTRANGE reads.
    struct
    {
        struct
        {
            long cpMin;
            long cpMax;
        } range;
        char *text;
    } request{{from, to}, text.data()};
    m_editor->SendScintilla(Sci::SCI_GETTEXTRANGE, 0UL, &request);
    text.chop(1);
    return text;
}

SpellScanStart SpellMarker::scanStartBefore(long *position) const
{
    // The start is moved back kLookBack bytes, clamped at 0, and the style just before the new
    // start tells the scanner what it begins inside. For example, position 5000 becomes 2952, and
    // the style at 2951 decides.
    const long from = std::max(0L, *position - kLookBack);
    *position = from;
    if (from == 0)
        return SpellScanStart::Text;
    const auto styleAt = [this](long at) {
        return int(m_editor->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(at)));
    };
    const SpellScanStart start = scanStartOfStyle(styleAt(from - 1));
    if (start != SpellScanStart::Tag)
        return start;
    // Inside a tag: read it from its "<", so that an alt or a title begun before is checked whole.
    const long searchFrom = std::max(0L, from - kLookBack);
    const QByteArray before = bytes(searchFrom, from);
    for (qsizetype i = before.size() - 1; i >= 0; --i)
        if (before.at(i) == '<') {
            const int style = styleAt(searchFrom + i);
            if (style == 1 || style == 2) {
                *position = searchFrom + i;
                return SpellScanStart::Text;
            }
        }
    return SpellScanStart::Tag;
}

std::vector<SpellMarker::Misspelt> SpellMarker::misspeltIn(long from, long to) const
{
    const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    const long scanTo = std::min(length, to + kLookAhead);
    // Styling is brought up to scanTo first, so the styles that scanStartBefore reads before
    // `from` are current.
    if (m_editor->SendScintilla(Sci::SCI_GETENDSTYLED) < scanTo)
        m_editor->SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(m_editor->SendScintilla(Sci::SCI_GETENDSTYLED)), scanTo);
    long scanFrom = from;
    const SpellScanStart start = scanStartBefore(&scanFrom);
    const QString pageLanguage = language();
    std::vector<Misspelt> found;
    for (const SpellWord &word : checkableWords(bytes(scanFrom, scanTo), start)) {
        const long wordStart = scanFrom + word.start, wordEnd = wordStart + word.length;
        // A word is kept when any part of it overlaps from..to, so a word cut by either edge is
        // still checked whole. Words found only in the look-back or look-ahead are dropped, as are
        // ignored words.
        if (wordEnd <= from || wordStart >= to || m_ignored.contains(word.text))
            continue;
        if (!m_spelling.isCorrect(pageLanguage, word.text))
            found.push_back({wordStart, wordEnd, word.text});
    }
    return found;
}

void SpellMarker::markRange(long from, long to)
{
    const std::vector<Misspelt> misspelt = misspeltIn(from, to);
    // Changed marks make the component report a change of content, which brings the next check:
    // marks already as they should be are left alone.
    const auto indicator = static_cast<unsigned long>(kIndicator);
    std::vector<std::pair<long, long>> shown;
    // SCI_INDICATOREND gives the end of the run, marked or not, that holds `at`, so this walks run
    // by run. For example, a mark at 10..15 in 0..30 yields the runs 0..10, 10..15 and 15..30, and
    // only the middle one is recorded. The loop stops if a run fails to advance.
    for (long at = from; at < to;) {
        const long end = m_editor->SendScintilla(Sci::SCI_INDICATOREND, indicator, at);
        if (m_editor->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, at))
            shown.emplace_back(m_editor->SendScintilla(Sci::SCI_INDICATORSTART, indicator, at), end);
        if (end <= at)
            break;
        at = end;
    }
    // Both lists run in ascending position, so a pairwise compare is enough; any difference
    // rewrites the whole range.
    if (shown.size() == misspelt.size()
        && std::equal(shown.begin(), shown.end(), misspelt.begin(), [](const auto &mark, const Misspelt &word) {
               return mark.first == word.start && mark.second == word.end;
           }))
        return;
    m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
    m_editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
    for (const Misspelt &word : misspelt)
        m_editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(word.start), word.end - word.start);
}

void SpellMarker::markVisible()
{
    const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    if (!active()) {
        // m_marksShown makes this clearing happen once when checking turns off, not on every pass
        // while it stays off.
        if (m_marksShown) {
            m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kIndicator));
            m_editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, length);
            m_marksShown = false;
        }
        return;
    }
    m_marksShown = true;
    const auto send = [this](unsigned int message, long argument = 0) {
        return m_editor->SendScintilla(message, static_cast<unsigned long>(argument));
    };
    const long firstVisible = send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long lines = send(Sci::SCI_GETLINECOUNT);
    const long firstLine = send(Sci::SCI_DOCLINEFROMVISIBLE, firstVisible);
    // The count runs one line past the lines on screen to cover a partly shown line at the bottom,
    // clamped to the document's last line.
    const long lastLine = std::min(lines - 1, send(Sci::SCI_DOCLINEFROMVISIBLE, firstVisible + send(Sci::SCI_LINESONSCREEN) + 1));
    // Consecutive ordinary lines are merged into one range so that a single markRange covers them;
    // a long line ends the current range and is handled alone.
    long segmentStart = -1, segmentEnd = -1;
    for (long line = firstLine; line <= lastLine; ++line) {
        const long start = send(Sci::SCI_POSITIONFROMLINE, line);
        const long end = send(Sci::SCI_GETLINEENDPOSITION, line);
        if (end - start <= kLongLine) {
            if (segmentStart < 0)
                segmentStart = start;
            segmentEnd = end;
            continue;
        }
        if (segmentStart >= 0)
            markRange(segmentStart, segmentEnd);
        segmentStart = -1;
        // Only the part of the long line on screen.
        const long y = m_editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, start);
        const long left = m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, y);
        const long right = m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINT,
                                                   static_cast<unsigned long>(m_editor->viewport()->width()), y);
        markRange(std::max(start, left - kScreenMargin), std::min(end, right + kScreenMargin));
    }
    if (segmentStart >= 0)
        markRange(segmentStart, segmentEnd);
}

std::optional<SpellMarker::Misspelt> SpellMarker::misspeltAt(long position) const
{
    const auto indicator = static_cast<unsigned long>(kIndicator);
    // This reads the mark rather than checking again, so it reports only what the last pass
    // marked, and nothing while checking is off.
    if (!active() || position < 0 || !m_editor->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, position))
        return std::nullopt;
    const long start = m_editor->SendScintilla(Sci::SCI_INDICATORSTART, indicator, position);
    const long end = m_editor->SendScintilla(Sci::SCI_INDICATOREND, indicator, position);
    return Misspelt{start, end, QString::fromUtf8(bytes(start, end))};
}

QStringList SpellMarker::suggestions(const QString &word, int most) const
{
    return m_spelling.suggestions(language(), word, most);
}

void SpellMarker::replace(const Misspelt &misspelt, const QString &replacement)
{
    m_editor->replaceBytes(misspelt.start, misspelt.end, replacement);
}

void SpellMarker::ignoreEverywhere(const QString &word)
{
    // The ignored set belongs to this marker alone; the refresh removes the word's marks, because
    // markRange rewrites any range whose marks differ.
    m_ignored.insert(word);
    refresh();
}

void SpellMarker::addToPersonalList(const QString &word)
{
    m_spelling.addToPersonalList(word); // every document's marks follow
}

bool SpellMarker::goToMisspelt(bool forward)
{
    if (!active())
        return false;
    // A user's command: it waits for a dictionary still loading rather than find nothing for now.
    m_spelling.waitForSpeller(language());
    const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    const long selectionStart = m_editor->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = m_editor->SendScintilla(Sci::SCI_GETSELECTIONEND);
    std::optional<Misspelt> found;
    if (forward) {
        // The forward search checks kSearchPiece-byte pieces from the selection's end and stops at
        // the first piece holding a word that starts at or after it. The start test drops a word
        // cut by the selection end.
        for (long from = selectionEnd; from < length && !found; from += kSearchPiece)
            for (const Misspelt &word : misspeltIn(from, std::min(length, from + kSearchPiece)))
                if (word.start >= selectionEnd) {
                    found = word;
                    break;
                }
    } else {
        // The backward search walks pieces back from the selection's start, and within a piece the
        // last word ending at or before it wins. For example, a start of 100000 checks
        // 34464..100000 first.
        for (long to = selectionStart; to > 0 && !found; to -= kSearchPiece)
            for (const Misspelt &word : misspeltIn(std::max(0L, to - kSearchPiece), to))
                if (word.end <= selectionStart)
                    found = word; // the last one before the selection
    }
    if (!found)
        return false;
    // Selecting the word also moves the caret to its end.
    m_editor->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(found->start), found->end);
    return true;
}
