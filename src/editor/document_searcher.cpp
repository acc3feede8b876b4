/*
 * Keeps one editor's search results. search() stores the options and hands a byte copy of the text
 * to a worker job, and finished() takes the sorted matches back on the GUI thread. refreshMarks()
 * then puts indicators only on the byte ranges on screen. Every edit bumps m_generation before it
 * happens, so a job whose copy is older is started again. Meanwhile textChanging() shifts or drops
 * the stored matches and, while a search is active, restarts a 300 ms timer for a fresh search. A
 * step asked for while a job runs waits in m_pending until the results arrive. Replace all also
 * runs as a job, applies its edits as one undo group and then searches again.
 */
#include "editor/document_searcher.h"

#include "base/background_work.h"
#include "editor/syntax_edit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <utility>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// A line longer than this is marked only around the part in view.
constexpr qint64 kWideLineBytes = 8192;
// Bytes marked on either side of what is in view, so that a small scroll needs no new marks.
constexpr qint64 kViewSlack = 1024;

// Casts a byte position to the unsigned type of SendScintilla's first argument.
unsigned long arg(qint64 value)
{
    return static_cast<unsigned long>(value);
}

// Where a byte position goes when `length` bytes are inserted at `position` (or removed from it).
qint64 shifted(qint64 at, bool insert, qint64 position, qint64 length)
{
    // On insertion, positions at or after the insertion point move right: 3 bytes inserted at 10
    // take 10 to 13, so a match starting exactly there moves with the text.
    if (insert)
        return at >= position ? at + length : at;
    // On deletion, positions past the removed bytes move left: 4 bytes removed at 20 take 30 to
    // 26.
    if (at >= position + length)
        return at - length;
    // Positions inside the removed bytes collapse to their start (22 becomes 20), and positions
    // before them stay.
    return std::min(at, position);
}

} // namespace

// Everything one worker run needs and produces. It is held by shared_ptr from both the GUI thread
// and the pool thread, so it lives until the later of the two lets go.
struct DocumentSearcher::Job
{
    // Set by cancelJob on the GUI thread and handed by pointer to findMatches and
    // findReplacements.
    std::atomic_bool cancel{false};
    QByteArray text;   // a copy of the component's text
    // The value of m_generation when the text was taken; finished() compares the two to tell
    // whether the copy still matches the editor.
    quint64 generation = 0;
    QRegularExpression expression;
    bool regularExpression = false;
    SearchRange range;
    // Set only for replace all; the worker then fills `replacements` instead of `matches`.
    std::optional<QString> replacement;
    std::vector<TextMatch> matches;
    std::vector<TextReplacement> replacements;
};

// The editor is the parent, so the searcher is destroyed with it.
DocumentSearcher::DocumentSearcher(SyntaxEdit *editor) : QObject(editor), m_editor(editor)
{
    // Every edit restarts this single-shot timer, so the search runs again 300 ms after the last
    // change. It does nothing during a replace all, because applyReplacements starts its own
    // search.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(300);
    connect(m_refresh, &QTimer::timeout, this, [this] {
        if (m_active && !m_replacing)
            start(std::nullopt);
    });

    // The "before" reports arrive whatever else the component is told to report.
    connect(m_editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                // SCN_MODIFIED arrives before the change is made, so the stored matches are
                // shifted against the text as it still is.
                textChanging(position, type, length);
            });
    // Scrolling, selection and redraws end here; refreshMarks returns early when neither the view
    // nor the current match has changed.
    connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { refreshMarks(); });

    // Both indicators are full boxes drawn under the text; the current one is more opaque, so it
    // stands out over a plain match mark.
    m_editor->SendScintilla(Sci::SCI_INDICSETSTYLE, kMatchIndicator, Sci::INDIC_FULLBOX);
    m_editor->SendScintilla(Sci::SCI_INDICSETFORE, kMatchIndicator, 0x00D7FF); // BGR: amber
    m_editor->SendScintilla(Sci::SCI_INDICSETALPHA, kMatchIndicator, 90);
    m_editor->SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, kMatchIndicator, 160);
    m_editor->SendScintilla(Sci::SCI_INDICSETUNDER, kMatchIndicator, 1);
    m_editor->SendScintilla(Sci::SCI_INDICSETSTYLE, kCurrentIndicator, Sci::INDIC_FULLBOX);
    m_editor->SendScintilla(Sci::SCI_INDICSETFORE, kCurrentIndicator, 0x0080FF); // orange
    m_editor->SendScintilla(Sci::SCI_INDICSETALPHA, kCurrentIndicator, 160);
    m_editor->SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, kCurrentIndicator, 255);
    m_editor->SendScintilla(Sci::SCI_INDICSETUNDER, kCurrentIndicator, 1);
}

// Cancelling is enough: a worker still running finishes, but the QPointer in its queued callback
// is then null, so finished() is never called on a dead object.
DocumentSearcher::~DocumentSearcher()
{
    cancelJob();
}

void DocumentSearcher::search(const SearchOptions &options, std::optional<SearchRange> scope)
{
    m_options = options;
    m_scope = scope;
    // searchExpression fills m_error when the options do not give a usable expression.
    m_expression = searchExpression(options, &m_error);
    m_pending = Pending::None;
    m_matches.clear();
    m_marksStale = true;
    if (options.text.isEmpty())
        m_error.clear(); // nothing asked is no mistake
    // With no usable expression, the old marks are cleared and the searcher goes inactive, so
    // later steps and timer runs do nothing.
    if (!m_expression.isValid()) {
        cancelJob();
        m_active = false;
        refreshMarks();
        emit resultsChanged();
        return;
    }
    m_active = true;
    // The signal is emitted after start(), so listeners already see isSearching() true.
    start(std::nullopt);
    emit resultsChanged();
}

void DocumentSearcher::clear()
{
    cancelJob();
    m_active = false;
    m_pending = Pending::None;
    m_matches.clear();
    m_snapshot = QByteArray();
    // The all-ones value keeps the next start() from reusing the dropped snapshot; it reads the
    // editor text afresh.
    m_snapshotGeneration = ~quint64(0);
    m_marksStale = true;
    refreshMarks();
    emit resultsChanged();
}

int DocumentSearcher::currentIndex() const
{
    const qint64 start = m_editor->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const qint64 end = m_editor->SendScintilla(Sci::SCI_GETSELECTIONEND);
    const auto found = std::lower_bound(m_matches.begin(), m_matches.end(), start,
                                        [](const TextMatch &match, qint64 at) { return match.start < at; });
    if (found != m_matches.end() && found->start == start && found->end == end)
        return int(found - m_matches.begin());
    return -1;
}

SearchRange DocumentSearcher::searchedRange() const
{
    return m_scope ? *m_scope : SearchRange{0, -1};
}

// ---- the worker -------------------------------------------------------------------------------

void DocumentSearcher::start(std::optional<QString> replacement)
{
    // Only one job counts at a time. The timer stops because this search already covers every edit
    // so far.
    cancelJob();
    m_refresh->stop();
    auto job = std::make_shared<Job>();
    // The copy is taken on the GUI thread in the same step, so it is exactly the text at this
    // generation.
    job->generation = m_generation;
    if (m_snapshotGeneration == m_generation)
        job->text = m_snapshot; // shared, not copied
    else
        job->text = m_editor->utf8Text();
    job->expression = m_expression;
    job->regularExpression = m_options.regularExpression;
    job->range = searchedRange();
    job->replacement = std::move(replacement);
    m_job = job;

    // Paired with backgroundWorkEnded in the queued callback, which runs even if the searcher is
    // gone, so the counts always balance.
    backgroundWorkStarted();
    QPointer<DocumentSearcher> self(this);
    QThreadPool::globalInstance()->start([job, self] {
        if (job->replacement)
            job->replacements = findReplacements(job->text, job->expression, *job->replacement,
                                                 job->regularExpression, job->range, &job->cancel);
        else
            job->matches = findMatches(job->text, job->expression, job->range, &job->cancel);
        // The result is posted to the application object, not to the searcher, so the callback
        // runs on the GUI thread even after the searcher is deleted; `self` decides whether it is
        // delivered.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job, self] {
                backgroundWorkEnded();
                if (self)
                    self->finished(job);
            },
            Qt::QueuedConnection);
    });
}

// The flag lets the worker stop early. Forgetting the job makes finished() ignore it if it still
// completes.
void DocumentSearcher::cancelJob()
{
    if (m_job)
        m_job->cancel = true;
    m_job.reset();
}

void DocumentSearcher::finished(const std::shared_ptr<Job> &job)
{
    // Pointer identity tells a cancelled job that completed anyway from the one still wanted.
    if (job != m_job)
        return; // a search given up for a newer one
    m_job.reset();
    // With the copy current, it becomes the snapshot, so the next start() can reuse it without
    // copying while no edit comes. Example: a job started at generation 4 and one keystroke made
    // it 5, so the results describe old text and the same job is run again.
    if (job->generation == m_generation) {
        m_snapshot = job->text;
        m_snapshotGeneration = job->generation;
    } else {
        // The text changed while the worker read its copy: look again.
        start(job->replacement);
        return;
    }
    // A replace-all job applies its edits; applyReplacements then starts a plain search over the
    // result.
    if (job->replacement) {
        applyReplacements(job->replacements, true);
        return;
    }
    m_matches = std::move(job->matches);
    m_matchesGeneration = job->generation;
    m_marksStale = true;
    refreshMarks();
    // The matches are stored first, so a step asked for during the search walks the new results.
    runPending();
    emit resultsChanged();
}

// ---- moving between matches ---------------------------------------------------------------------

void DocumentSearcher::selectFrom(qint64 position)
{
    // The step runs now if no job is running; otherwise finished() runs it through runPending.
    m_pending = Pending::SelectFrom;
    m_pendingPosition = position;
    if (!m_job)
        runPending();
}

void DocumentSearcher::findNext(Direction direction)
{
    m_pending = direction == Direction::Forward ? Pending::Next : Pending::Previous;
    if (!m_job)
        runPending();
}

void DocumentSearcher::runPending()
{
    // Exchanging clears the request before stepping, so one request never runs twice. A request
    // made while no search is active is dropped.
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::None || !m_active)
        return;
    const qint64 start = m_editor->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const qint64 end = m_editor->SendScintilla(Sci::SCI_GETSELECTIONEND);
    switch (pending) {
    case Pending::SelectFrom:
        // An empty selection at the position lets a match starting exactly there be chosen rather
        // than skipped.
        step(Direction::Forward, m_pendingPosition, m_pendingPosition);
        break;
    case Pending::Next:
        // The real selection is passed, so a selected match counts as the starting point.
        step(Direction::Forward, start, end);
        break;
    case Pending::Previous:
        step(Direction::Backward, start, end);
        break;
    case Pending::None:
        break;
    }
}

// Forward: the first match that starts at `to` or later, and not the selection itself; backward: the
// last match that ends before or at `from`.
void DocumentSearcher::step(Direction direction, qint64 from, qint64 to)
{
    // With no matches, NotFound is still reported, and resultsChanged lets views refresh their
    // state.
    if (m_matches.empty()) {
        emit stepped(Step::NotFound, direction);
        emit resultsChanged();
        return;
    }
    const auto byStart = [](const TextMatch &match, qint64 at) { return match.start < at; };
    bool wrapped = false;
    const TextMatch *chosen = nullptr;
    if (direction == Direction::Forward) {
        // Forward takes the first match starting at or after `to`. With matches [2,5) and [7,9), a
        // caret at 5 gives [7,9); a caret at 8 finds none and wraps to [2,5).
        auto found = std::lower_bound(m_matches.begin(), m_matches.end(), to, byStart);
        if (found != m_matches.end() && found->start == from && found->end == to && from != to)
            ++found; // the selected match itself
        wrapped = found == m_matches.end();
        chosen = wrapped ? &m_matches.front() : &*found;
    } else {
        // Backward, with a selection of 7..9 over those matches, lower_bound lands on [7,9) and
        // the match before it, [2,5), is chosen. From 1 it lands on the first match and wraps to
        // the last.
        auto found = std::lower_bound(m_matches.begin(), m_matches.end(), from, byStart);
        // found: the first match starting at `from` or later; the one before it ends before `from`.
        wrapped = found == m_matches.begin();
        chosen = wrapped ? &m_matches.back() : &*(found - 1);
    }
    selectMatch(*chosen);
    emit stepped(wrapped ? Step::Wrapped : Step::Found, direction);
    emit resultsChanged();
}

void DocumentSearcher::selectMatch(const TextMatch &match)
{
    // The caret at the match's end, as a typed selection leaves it; the component scrolls it into view.
    m_editor->SendScintilla(Sci::SCI_SETSEL, arg(match.start), match.end);
    m_editor->SendScintilla(Sci::SCI_SCROLLRANGE, arg(match.start), match.end);
    // Marks are refreshed at once, so the current-match indicator follows the new selection.
    refreshMarks();
}

// ---- replacing ----------------------------------------------------------------------------------

void DocumentSearcher::replaceCurrent(const QString &replacement)
{
    // If the selection is not a match, nothing is replaced; the next match is selected, so the
    // user sees what a second press would replace.
    const int index = currentIndex();
    if (index < 0) {
        findNext(Direction::Forward);
        return;
    }
    // A copy: the edit runs through textChanging, which erases and moves entries of m_matches.
    const TextMatch match = m_matches[size_t(index)];
    // The groups of a regular expression come from the match with a little of the text around it.
    const qint64 from = std::max<qint64>(0, match.start - kWideLineBytes);
    const qint64 to = std::min<qint64>(m_editor->SendScintilla(Sci::SCI_GETLENGTH), match.end + kWideLineBytes);
    // The component's buffer pointer is read into a QByteArray before the edit can move that
    // buffer.
    const QByteArray around(reinterpret_cast<const char *>(
                                m_editor->SendScintilla(Sci::SCI_GETRANGEPOINTER, arg(from), to - from)),
                            to - from);
    const QByteArray text = replacementFor(around, {match.start - from, match.end - from}, m_expression, replacement,
                                           m_options.regularExpression);
    // A single replacement is applied with all set to false, so textChanging keeps the other
    // matches in place through the edit.
    applyReplacements({{match, text}}, false);
}

// Needs an active search. The worker searches again with the replacement, so the replacements fit
// the current text. A step still waiting is dropped.
void DocumentSearcher::replaceAll(const QString &replacement)
{
    if (!m_expression.isValid() || !m_active)
        return;
    m_pending = Pending::None;
    start(replacement);
    emit resultsChanged();
}

void DocumentSearcher::applyReplacements(const std::vector<TextReplacement> &replacements, bool all)
{
    if (!replacements.empty()) {
        // Replacing every match, the matches are not moved edit by edit but found again afterwards.
        m_replacing = all;
        // All the edits form one undo step.
        m_editor->beginUndoGroup();
        // The replacements are positions in the text before any edit, in ascending order, and each
        // edit shifts the later ones. Replacing "ab" with "xyz" at [0,2) and [5,7): the first edit
        // makes delta +1, so the second targets [6,8).
        qint64 delta = 0;
        for (const TextReplacement &replacement : replacements) {
            m_editor->SendScintilla(Sci::SCI_SETTARGETRANGE, arg(replacement.match.start + delta),
                                    replacement.match.end + delta);
            m_editor->SendScintilla(Sci::SCI_REPLACETARGET, arg(replacement.text.size()),
                                    replacement.text.constData());
            delta += replacement.text.size() - (replacement.match.end - replacement.match.start);
        }
        m_editor->endUndoGroup();
        // From here on, edits are again tracked by textChanging.
        m_replacing = false;
    }
    if (!all) {
        // The caret goes after the new text, so findNext starts past it: a match [10,13) replaced
        // by 5 bytes leaves the caret at 15.
        const TextReplacement &done = replacements.front();
        m_editor->SendScintilla(Sci::SCI_SETEMPTYSELECTION, arg(done.match.start + done.text.size()));
        findNext(Direction::Forward);
        return;
    }
    // After replace all, the old matches are dropped and the count is reported; the search that
    // starts next finds what remains.
    m_matches.clear();
    m_marksStale = true;
    emit replacedAll(int(replacements.size()));
    start(std::nullopt); // what the replacements left
    emit resultsChanged();
}

// ---- keeping up with edits ----------------------------------------------------------------------

void DocumentSearcher::textChanging(int position, int type, int length)
{
    // Only the "before" notifications are used, so positions refer to the text as it still is;
    // every other notification is ignored.
    const bool insert = type & Sci::SC_MOD_BEFOREINSERT;
    if (!insert && !(type & Sci::SC_MOD_BEFOREDELETE))
        return;
    // Every edit counts, even the searcher's own, so a running job's copy is known to be old.
    ++m_generation;
    // During replace all, matches are not tracked, because a new search follows; an empty change
    // moves nothing.
    if (m_replacing || length <= 0)
        return;
    const qint64 at = position;
    // A match the edit touches is dropped; those after it move.
    const auto first = std::lower_bound(m_matches.begin(), m_matches.end(), at,
                                        [](const TextMatch &match, qint64 p) { return match.end < p; });
    auto keep = first;
    for (auto it = first; it != m_matches.end(); ++it) {
        // An insertion strictly inside a match drops it, while one at its start or end only shifts
        // it. A deletion drops any match it overlaps. For [10,15): inserting 3 bytes at 10 gives
        // [13,18), inserting at 12 drops it, and deleting 2 bytes at 14 drops it.
        const bool touched = insert ? (it->start < at && at < it->end) : (it->start < at + length && it->end > at);
        if (touched) {
            m_marksStale = true;
            continue;
        }
        *keep++ = {shifted(it->start, insert, at, length), shifted(it->end, insert, at, length)};
    }
    m_matches.erase(keep, m_matches.end());
    // The component moves its indicators with the text, so the record of what was marked is
    // shifted too; the next clear then hits where the marks now are.
    for (TextMatch &marked : m_marked)
        marked = {shifted(marked.start, insert, at, length), shifted(marked.end, insert, at, length)};
    if (m_markedCurrent)
        m_markedCurrent = TextMatch{shifted(m_markedCurrent->start, insert, at, length),
                                    shifted(m_markedCurrent->end, insert, at, length)};
    // The scope follows the text as the matches do.
    if (m_scope) {
        // Typing at the scope's end extends it.
        m_scope->start = shifted(m_scope->start, insert, at, length);
        if (insert && at == m_scope->end)
            m_scope->end += length;
        else
            m_scope->end = shifted(m_scope->end, insert, at, length);
    }
    // Each edit restarts the wait, so a fresh search runs 300 ms after typing stops.
    if (m_active)
        m_refresh->start();
}

// ---- marks --------------------------------------------------------------------------------------

// The byte ranges on screen: whole lines, and around the view on a very long line.
std::vector<TextMatch> DocumentSearcher::rangesInView() const
{
    std::vector<TextMatch> ranges;
    const long firstShown = m_editor->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    // Counting rows through `shown` reaches past a partly shown bottom row.
    const long shown = m_editor->SendScintilla(Sci::SCI_LINESONSCREEN) + 1;
    const long lines = m_editor->SendScintilla(Sci::SCI_GETLINECOUNT);
    const long lineHeight = std::max(1L, m_editor->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    long lastLine = -1;
    for (long row = 0; row <= shown; ++row) {
        // Each screen row is mapped to its document line; rows past the last line end the walk.
        const long line = m_editor->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, arg(firstShown + row));
        if (line >= lines)
            break;
        if (line == lastLine)
            continue; // a wrapped line's next row
        lastLine = line;
        qint64 start = m_editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, arg(line));
        qint64 end = m_editor->SendScintilla(Sci::SCI_GETLINEENDPOSITION, arg(line)) + 1;
        // On a wide line, only the bytes under the row's width are kept, plus the slack. Their
        // positions are found at the row's middle height: with lineHeight 16, row 3 looks at y=56.
        if (end - start > kWideLineBytes) {
            const long y = row * lineHeight + lineHeight / 2;
            const qint64 left = m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, y);
            const qint64 right =
                m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINT, arg(m_editor->viewport()->width()), y);
            start = std::max(start, left - kViewSlack);
            end = std::min(end, right + kViewSlack);
        }
        // Ranges that meet or overlap are joined, so consecutive lines usually form one range.
        if (!ranges.empty() && ranges.back().end >= start)
            ranges.back().end = std::max(ranges.back().end, end);
        else
            ranges.push_back({start, end});
    }
    return ranges;
}

void DocumentSearcher::refreshMarks()
{
    // When inactive, the view is empty: old marks are cleared and none are set.
    const std::vector<TextMatch> view = m_active ? rangesInView() : std::vector<TextMatch>();
    const int current = currentIndex();
    const std::optional<TextMatch> currentMatch =
        current >= 0 ? std::optional<TextMatch>(m_matches[size_t(current)]) : std::nullopt;
    // Nothing is repainted unless the view, the current match or the matches have changed.
    if (!m_marksStale && view == m_marked && currentMatch == m_markedCurrent)
        return;
    // The component ignores a range that reaches past the end of the text.
    const qint64 length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    const auto fill = [this, length](int indicator, const TextMatch &range, bool on) {
        const qint64 start = std::min(range.start, length);
        m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        m_editor->SendScintilla(on ? Sci::SCI_INDICATORFILLRANGE : Sci::SCI_INDICATORCLEARRANGE, arg(start),
                                std::min(range.end, length) - start);
    };
    // Old marks are cleared first, then the current ones are set, so a match still in view is
    // cleared and marked again.
    for (const TextMatch &range : m_marked)
        fill(kMatchIndicator, range, false);
    if (m_markedCurrent)
        fill(kCurrentIndicator, *m_markedCurrent, false);
    for (const TextMatch &range : view) {
        // The first match ending after the range's start is included, so a match that begins above
        // the view but reaches into it is marked; the loop stops at the first match starting at or
        // after the range's end.
        auto it = std::lower_bound(m_matches.begin(), m_matches.end(), range.start,
                                   [](const TextMatch &match, qint64 at) { return match.end <= at; });
        for (; it != m_matches.end() && it->start < range.end; ++it)
            fill(kMatchIndicator, *it, true);
    }
    if (currentMatch)
        fill(kCurrentIndicator, *currentMatch, true);
    // What was marked reaches to the matches' ends, which may lie beyond the view's ranges.
    m_marked.clear();
    // Example: a view range [100,200) with a match [190,260) is recorded as [100,260).
    for (const TextMatch &range : view) {
        TextMatch covered = range;
        auto last = std::lower_bound(m_matches.begin(), m_matches.end(), range.end,
                                     [](const TextMatch &match, qint64 at) { return match.start < at; });
        if (last != m_matches.begin())
            covered.end = std::max(covered.end, (last - 1)->end);
        auto firstIt = std::lower_bound(m_matches.begin(), m_matches.end(), range.start,
                                        [](const TextMatch &match, qint64 at) { return match.end <= at; });
        if (firstIt != m_matches.end())
            covered.start = std::min(covered.start, firstIt->start);
        m_marked.push_back(covered);
    }
    m_markedCurrent = currentMatch;
    m_marksStale = false;
}
