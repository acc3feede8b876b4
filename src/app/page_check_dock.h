#pragma once

#include "tools/page_findings.h"

#include <QDockWidget>
#include <QPointer>

#include <vector>

class DocumentWindow;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;
class PageFindingsModel;

// "Kontrola stránky": runs the page check on a copy of a document's text on a worker thread, lists
// what it found (line, column, message, kind), marks the lines in the document's gutter and takes
// the caret to a finding on a double-click. It never changes the text. Which checks run (HTML Tidy,
// links) is kept in setup/kontrola_stranky.ini.
class PageCheckDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit PageCheckDock(QWidget *parent = nullptr);
    ~PageCheckDock() override;

    // Shows the dock and starts checking the window's text; a check still running is dropped.
    void check(DocumentWindow *window);
    // The caret to the finding after the selected one (the first when none is selected).
    void goToNextFinding();
    bool isChecking() const { return m_running != 0; }
    QTreeView *findingList() const { return m_list; }
    // The summary line under the switches ("Nalezeno: 3", "Stránka je v pořádku.").
    QString summary() const;

signals:
    void checkFinished();

private:
    void stop();
    void showFindings(std::vector<PageFinding> findings, bool editedMeanwhile);
    void goTo(int row);
    void writeSwitches();

    PageFindingsModel *m_model = nullptr;
    QTreeView *m_list = nullptr;
    QCheckBox *m_markup = nullptr;
    QCheckBox *m_links = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_summary = nullptr;
    QPointer<DocumentWindow> m_window; // the document the list belongs to
    QMetaObject::Connection m_editWatch;
    bool m_editedMeanwhile = false;
    int m_running = 0;    // the number of the check under way; 0 when none
    int m_lastCheck = 0;
};
