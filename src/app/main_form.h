#pragma once

#include "app/tag_options.h"
#include "core/command_registry.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;
class QDockWidget;
class QMdiArea;
class QMenu;
class DocumentManager;
class FindInFilesPanel;
class PageCheckDock;
class PaletteControl;
class VelinorStatusBar;

// The main window: a frame of document windows with the menus, the standard toolbar, the four
// docks (palette, quick insert, file panel, colour bar), the page check's list and the status bar. Its own commands are
// the panels' and the windows' arrangement; the documents belong to the document manager.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The documents in the frame and their life.
    DocumentManager &documents() const { return *m_documents; }
    CommandRegistry &commandRegistry() { return m_commands; }
    QMdiArea *mdiArea() const { return m_mdiArea; }
    VelinorStatusBar *statusPanels() const { return m_statusBar; }
    PaletteControl *palette() const { return m_palette; }
    const CommandRegistry &commands() const { return m_commands; }
    QList<QKeySequence> menuShortcuts() const;
    // A control the window built, by its object name (nothing when it has none such).
    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    QDockWidget *dock(const QString &objectName) const;
    PageCheckDock *pageCheck() const { return m_pageCheck; }

    // The environment help (help/napoveda.html opened by the desktop).
    void NapovedakprostrediClick();

protected:
    bool event(QEvent *event) override;
    // Long hints of controls in other windows (dialogs) reach the hint panel too.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void registerCommands();
    void buildLayout();
    void buildPalette();
    void buildDocks();
    void FormCreate();
    void applyPanelSettings();
    void FormClose();

    // Panel and palette commands.
    void togglePaletteTab(int index);
    void Zobrazit_vsePCClick();
    // Flips a dock's visibility; returns the new visibility.
    bool flipDock(QDockWidget *dock);
    // Flips one of the options of matching tags for every document window, and keeps it.
    void flipTagOption(bool TagOptions::*option);
    void applyTagOptions(DocumentWindow *window) const;
    // Sets every check mark of the view menu (and the items it enables) from the state it shows.
    void updateViewMarks();
    void Panel_barevClick();
    void Panel_zdrojuClick();
    void PanelrychlevkladaniClick();
    void HledatVSouborechClick();
    void dockFilePanel(Qt::DockWidgetArea area);
    void modePanelPressed();
    // The hint panel's long hint; `dialog` is the dialog it came from, if any.
    void showHint(const QString &hint, QWidget *dialog = nullptr);
    void rebuildWindowList();

    struct Docks
    {
        QDockWidget *palette = nullptr;
        QDockWidget *quickInsert = nullptr;
        QDockWidget *filePanel = nullptr;
        QDockWidget *colourBar = nullptr;
        QDockWidget *findInFiles = nullptr; // hidden until "Hledat v souborech ..."
    };
    // The view items' marks that are state of their own: a palette tab's item follows its tab,
    // but "Zobrazit" marks or clears them all whatever the tabs show; the editor marks are the
    // active document's, and stay as they were while no document is open.
    struct ViewState
    {
        std::vector<bool> paletteTabMarks;
        bool lineNumbers = true;
        bool ruler = true;
        bool nonPrintable = true;
        TagOptions tags; // the same for every document window
    };

    CommandRegistry m_commands;
    QHash<QString, QAction *> m_actions; // every action the builder made, by object name
    Docks m_docks;
    PageCheckDock *m_pageCheck = nullptr; // hidden until the first check
    ViewState m_view;
    QMdiArea *m_mdiArea = nullptr;
    VelinorStatusBar *m_statusBar = nullptr;
    PaletteControl *m_palette = nullptr;
    FindInFilesPanel *m_findInFiles = nullptr;
    QMenu *m_windowMenu = nullptr;
    QList<QAction *> m_windowListActions;
    DocumentManager *m_documents = nullptr;
    QPointer<QWidget> m_hintingDialog; // the dialog whose hint the hint panel shows
};
