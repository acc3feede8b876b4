#pragma once

#include "base/search_pattern.h"
#include "editor/text_search.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class SyntaxEdit;
class QTimer;

// The search of one document: finds every match on a worker thread (a copy of the text, so typing
// never waits for it), keeps the matches in place while the text is edited and looks again once
// typing pauses, marks the matches in view (indicators 8 and 9: only around what is shown, so a large
// document costs no more to type in), selects the next or previous one, and replaces.
class DocumentSearcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMatchIndicator = 8;
    static constexpr int kCurrentIndicator = 9;

    explicit DocumentSearcher(SyntaxEdit *editor);
    ~DocumentSearcher() override;

    SyntaxEdit *editor() const { return m_editor; }

    // Looks for the options' text, in `scope` when given (bytes; it moves with later edits). An empty
    // text or an expression that does not compile finds nothing (see error()).
    void search(const SearchOptions &options, std::optional<SearchRange> scope = std::nullopt);
    // Forgets the matches and their marks; the copy of the text is let go.
    void clear();

    const SearchOptions &options() const { return m_options; }
    QString error() const { return m_error; }
    bool isSearching() const { return m_job != nullptr; }
    const std::vector<TextMatch> &matches() const { return m_matches; }
    // The match the selection covers, -1 when it covers none.
    int currentIndex() const;
    std::optional<SearchRange> scope() const { return m_scope; }

    enum class Direction { Forward, Backward };
    Q_ENUM(Direction)
    enum class Step { Found, Wrapped, NotFound };
    Q_ENUM(Step)
    // Selects the first match at or after `position`, wrapping to the first one. While the search
    // runs, the step waits for it.
    void selectFrom(qint64 position);
    // Selects the match after (before) the selection, wrapping around the document or the scope.
    void findNext(Direction direction);
    // Replaces the selected match, if the selection is one, and selects the next.
    void replaceCurrent(const QString &replacement);
    // Replaces every match as one undo step. The matches are looked for again first, on the worker.
    void replaceAll(const QString &replacement);

signals:
    // Matches, the current one, the error or the searching state changed.
    void resultsChanged();
    void stepped(DocumentSearcher::Step step, DocumentSearcher::Direction direction);
    void replacedAll(int count);

private:
    struct Job;
    enum class Pending { None, SelectFrom, Next, Previous };

    void start(std::optional<QString> replacement);
    void finished(const std::shared_ptr<Job> &job);
    void cancelJob();
    void runPending();
    void step(Direction direction, qint64 from, qint64 to);
    void selectMatch(const TextMatch &match);
    void applyReplacements(const std::vector<TextReplacement> &replacements, bool all);
    void textChanging(int position, int type, int length);
    void refreshMarks();
    std::vector<TextMatch> rangesInView() const;
    SearchRange searchedRange() const;

    SyntaxEdit *m_editor;
    SearchOptions m_options;
    QRegularExpression m_expression;
    QString m_error;
    std::optional<SearchRange> m_scope;
    std::vector<TextMatch> m_matches;
    bool m_active = false;       // a search was asked for and not cleared
    quint64 m_generation = 0;    // counts edits of the text
    quint64 m_matchesGeneration = 0;
    QByteArray m_snapshot;       // the text as it was at m_snapshotGeneration
    quint64 m_snapshotGeneration = ~quint64(0);
    std::shared_ptr<Job> m_job;
    Pending m_pending = Pending::None;
    qint64 m_pendingPosition = 0;
    bool m_replacing = false;    // our own edits: the matches are found again afterwards
    QTimer *m_refresh;           // looks again once typing pauses
    // What indicator 8 and 9 were last put on; kept in place through edits like the matches.
    std::vector<TextMatch> m_marked;
    std::optional<TextMatch> m_markedCurrent;
    bool m_marksStale = false;
};
