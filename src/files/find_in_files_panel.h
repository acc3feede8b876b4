#pragma once

#include "files/file_search.h"

#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <atomic>
#include <memory>

class DocumentManager;
class DocumentWindow;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

// "Hledat v souborech": the search form, the progress and the results, grouped by file, in the
// main window's dock. The search runs on a thread of its own (files/file_search.h) and its results
// arrive while it goes on; "Zastavit" ends it after the file in hand. Enter or a double-click on a
// result opens the file as the open dialog does (or brings its window forward) and selects the
// match. "Nahradit vše" writes nothing: it opens each file with matches as a changed document
// window, one undo step per file, for the user to check, save or undo.
class FindInFilesPanel : public QWidget
{
    Q_OBJECT

public:
    FindInFilesPanel(DocumentManager &documents, QWidget *parent);
    ~FindInFilesPanel() override;

    // Ready for a new search: the active document's folder, its selected text, the focus in the
    // search field.
    void prepare();
    void startSearch();
    void startReplace();
    void stop();
    bool isRunning() const { return m_thread != nullptr; }

    // The window of a file already open (its caption names that file); none when it is not open.
    static DocumentWindow *windowOfFile(DocumentManager &documents, const QString &path);

signals:
    // The search ended (done or stopped), and for "Nahradit vše" the replacements were made.
    void finished();

private:
    enum class Mode { Find, Replace };
    void start(Mode mode);
    void showStarted(int files);
    void addFile(const FileMatches &file);
    void showProgress(const FileSearchSummary &summary);
    void showFinished(const FileSearchSummary &summary);
    void replaceInResults();
    void openResult(QTreeWidgetItem *item);
    // The window of the file: the open one, or a new one as the open dialog opens it; none after
    // reporting a file that cannot be read.
    DocumentWindow *windowFor(const QString &path);
    void setRunning(bool running);
    void rememberState();
    QString summaryText(const FileSearchSummary &summary) const;

    DocumentManager &m_documents;
    QLineEdit *m_text;
    QLineEdit *m_replacement;
    QLineEdit *m_folder;
    QLineEdit *m_patterns;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QCheckBox *m_regularExpression;
    QCheckBox *m_subfolders;
    QPushButton *m_findButton;
    QPushButton *m_replaceButton;
    QPushButton *m_stopButton;
    QProgressBar *m_progress;
    QLabel *m_status;
    QTreeWidget *m_results;

    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
    int m_run = 0; // results of an earlier run that arrive late are dropped
    Mode m_mode = Mode::Find;
    QRegularExpression m_expression;
    QString m_replacementText;
    bool m_replacementIsExpression = false;
    QString m_searchedFolder;
    qint64 m_sizeLimit = kDefaultSizeLimit;
};
