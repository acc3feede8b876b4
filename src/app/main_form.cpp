/*
 * Builds the main window and connects its parts. The constructor creates the MDI area and the
 * document manager, whose factory makes each TChildForm, connects it to updateViewMarks and gives
 * it the tag options. It then registers the commands by name and builds the menus, toolbars and
 * docks from the layout tables; each MainWindowBuilder records its actions into m_actions, which
 * action() searches. FormCreate then reads the settings. updateViewMarks works out every check
 * mark of the view menu from m_view and from what the docks show, and most changes of state end in
 * a call to it. Status tips from this window, and from dialogs through an application-wide event
 * filter, go to the status bar's hint panel. Closing asks the document manager first and saves the
 * palette state only once every document has agreed.
 */
#include "app/main_form.h"

#include "app/child_form.h"
#include "app/colour_bar.h"
#include "base/hint_text.h"
#include "app/layout_records.h"
#include "app/main_window_builder.h"
#include "app/mdi_arrangement.h"
#include "app/page_check_dock.h"
#include "app/command_modules.h"
#include "app/editing_commands.h"
#include "app/find_commands.h"
#include "app/spelling_commands.h"
#include "editor/spelling.h"
#include "app/status_bar_observer.h"
#include "files/document_manager.h"
#include "files/file_commands.h"
#include "files/find_in_files_panel.h"
#include "files/recent_files_menu.h"
#include "app/palette_control.h"
#include "app/ruler.h"
#include "app/settings.h"
#include "app/status_bar.h"
#include "app/status_texts.h"
#include "base/ini_file.h"
#include "base/file_filters.h"
#include "base/program_folder.h"
#include "editor/syntax_edit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Turns the UTF-8 C strings of the layout tables and the command names into QString. Each action
// and command lookup in this file goes through it.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}


} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Velinor 1.0"));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("ClientArea"));
    // The factory runs for every new document window. It hands the window the registry and the
    // current menu shortcuts, so windows made after buildLayout get the full list.
    m_documents = new DocumentManager(
        m_mdiArea,
        [this] {
            auto *window = new TChildForm(m_commands, menuShortcuts());
            connect(window, &TChildForm::viewChanged, this, &TMainForm::updateViewMarks);
            applyTagOptions(window);
            return window;
        },
        this);
    // The main window's controls act on the active document.
    m_commands.setContextSource([this] { return CommandContext{m_documents->activeWindow(), this, m_documents}; });
    // One mark per palette tab, all set, before anything indexes it. applyPanelSettings,
    // togglePaletteTab and updateViewMarks index this vector by tab position, so its size must
    // stay equal to paletteLayout().size().
    m_view.paletteTabMarks.assign(paletteLayout().size(), true);
    // Commands are registered before the layout is built from the tables that name them.
    registerCommands();
    buildLayout();
    connect(m_documents, &DocumentManager::activeWindowChanged, this, &TMainForm::updateViewMarks);
    connect(&Spelling::shared(), &Spelling::changed, this, &TMainForm::updateViewMarks);
    connect(&Spelling::shared(), &Spelling::notice, this, [this](const QString &notice) {
        // Told once, without stopping the typing.
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Kontrola pravopisu"), notice,
                                    QMessageBox::Ok, this);
        // The box is non-modal and deletes itself when closed, so a notice never blocks typing and
        // no pointer to it needs keeping.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
    // FormCreate comes after buildLayout because it sets the visibility of docks and the check
    // marks of actions that only exist once the layout is built.
    FormCreate();
    // An application-wide filter sees every event of every object, including those of dialogs that
    // are separate windows; the destructor removes it again.
    qApp->installEventFilter(this); // the hints of dialogs, which are windows of their own
}

TMainForm::~TMainForm()
{
    // The filter is removed first, so that no event reaches eventFilter while the window is being
    // torn down.
    qApp->removeEventFilter(this);
    // QWidget's destructor deletes the children after this object has stopped being a TMainForm;
    // a signal they send on the way (a dock reporting that it is hidden) must not reach a handler
    // of this window then.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

// ---- commands -------------------------------------------------------------------------------------

void TMainForm::registerCommands()
{
    // Each command added this way ignores its context and is registered as Target::Optional. The
    // page check below is added directly as Target::Document because it needs context.window.
    auto add = [this](const char *name, std::function<void()> handler) {
        m_commands.add(text(name), CommandRegistry::Target::Optional, [handler](const CommandContext &) { handler(); });
    };
    add("Zobrazit_vsePCClick", [this] { Zobrazit_vsePCClick(); });
    add("Panel_barevClick", [this] { Panel_barevClick(); });
    add("Panel_zdrojuClick", [this] { Panel_zdrojuClick(); });
    add("PanelrychlevkladaniClick", [this] { PanelrychlevkladaniClick(); });
    add("HledatVSouborechClick", [this] { HledatVSouborechClick(); });
    // The standard toolbar's quick-insert button uses this name; it runs the same handler as
    // PanelrychlevkladaniClick.
    add("FastPaste_MenuClick", [this] { PanelrychlevkladaniClick(); });
    add("Vlevo_PanelZdrojuClick", [this] { dockFilePanel(Qt::LeftDockWidgetArea); });
    add("Vpravo_PanelZdrojuClick", [this] { dockFilePanel(Qt::RightDockWidgetArea); });
    add("KaskdaClick", [this] { arrangeSubWindows(m_mdiArea, WindowArrangement::Cascade); });
    add("VedlesebeClick", [this] { arrangeSubWindows(m_mdiArea, WindowArrangement::SideBySide); });
    add("PodsebouClick", [this] { arrangeSubWindows(m_mdiArea, WindowArrangement::OneUnderAnother); });
    // Only minimised windows are moved; the others keep their place.
    add("Vyrovnat_ikonyClick", [this] {
        // Minimised windows in a row along the bottom of the frame.
        int x = 0;
        for (QMdiSubWindow *window : m_mdiArea->subWindowList()) {
            if (!window->isMinimized())
                continue;
            // The window's bottom edge is set on the viewport's bottom, and x grows by each width.
            // For example, two minimised windows 160 pixels wide land at x = 0 and x = 160.
            window->move(x, m_mdiArea->viewport()->height() - window->height());
            x += window->width();
        }
    });
    add("NapovedakprostrediClick", [this] { NapovedakprostrediClick(); });
    m_commands.add(QStringLiteral("ZkontrolovatStrankuClick"), CommandRegistry::Target::Document,
                   [this](const CommandContext &context) { m_pageCheck->check(context.window); });
    add("DalsiNalezKontrolyClick", [this] { m_pageCheck->goToNextFinding(); });
    add("SbalovaniElementuClick", [this] { flipTagOption(&TagOptions::foldElements); });
    add("UzaviratTagyClick", [this] { flipTagOption(&TagOptions::closeTags); });
    for (const PaletteTab &tab : paletteLayout()) {
        // The pointer difference gives the tab's position in the contiguous table; for example,
        // the fourth entry yields 3. This matches the tab index in buildPalette, which adds the
        // tabs in the same order.
        const int index = int(&tab - paletteLayout().data());
        add(tab.viewCommand, [this, index] { togglePaletteTab(index); });
    }
    // The editing, find and spelling commands come after the window's own commands.
    registerEditingCommands(m_commands);
    registerFindCommands(m_commands);
    registerSpellingCommands(m_commands);
    // The command modules of the other subsystems.
    registerCommandModules(*this, *m_documents, m_commands);
}

QDockWidget *TMainForm::dock(const QString &objectName) const
{
    // The docks created in buildDocks and buildPalette are searched in turn. Entries that are
    // still null are skipped, and the first dock whose object name matches is returned.
    for (QDockWidget *dock : {m_docks.palette, m_docks.quickInsert, m_docks.filePanel, m_docks.colourBar,
                              m_docks.findInFiles, static_cast<QDockWidget *>(m_pageCheck)})
        if (dock && dock->objectName() == objectName)
            return dock;
    return nullptr;
}

QList<QKeySequence> TMainForm::menuShortcuts() const
{
    QList<QKeySequence> shortcuts;
    // Every recorded action that has a shortcut contributes it; actions without one are left out.
    for (QAction *action : m_actions)
        if (!action->shortcut().isEmpty())
            shortcuts.append(action->shortcut());
    return shortcuts;
}

// ---- layout ---------------------------------------------------------------------------------------

void TMainForm::buildLayout()
{
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The MDI area becomes the central widget; the docks and toolbars are arranged around it.
    setCentralWidget(m_mdiArea);

    MainWindowBuilder builder(m_commands, this);
    // Each builder in this class records into the same m_actions, so action() finds entries made
    // by buildLayout, buildPalette and buildDocks alike.
    builder.recordInto(&m_actions);
    builder.fillMenuBar(menuBar(), mainMenuLayout());
    // This relies on the menu table having a submenu named "Okno"; its action's menu receives the
    // window list.
    m_windowMenu = action(QStringLiteral("Okno"))->menu();
    // The recent-files menu fills the empty "NaposledyOtevrene" submenu of the table; it is
    // parented to this window.
    new RecentFilesMenu(*m_documents, action(QStringLiteral("NaposledyOtevrene"))->menu(), this);
    // The list is rebuilt each time the menu is about to open, so it always shows the windows open
    // at that moment.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &TMainForm::rebuildWindowList);

    auto *toolBar = addToolBar(QStringLiteral("Standardní"));
    toolBar->setObjectName(QStringLiteral("ToolBar_Main"));
    toolBar->setMovable(false);
    // The icon size is set before the buttons are added by the builder.
    toolBar->setIconSize(QSize(16, 16));
    builder.fillToolBar(toolBar, standardToolbarLayout());
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    m_statusBar = new VelinorStatusBar(this);
    setStatusBar(m_statusBar);
    connect(m_statusBar, &VelinorStatusBar::hintChanged, this,
            [this](const QString &hint) { showHint(hint); });
    connect(m_statusBar, &VelinorStatusBar::modePanelPressed, this, &TMainForm::modePanelPressed);
    // Connects the status panels to the document manager's documents.
    observeDocuments(m_statusBar, m_documents);

    // The palette is built before the other docks, so it sits at the top dock area first.
    buildPalette();
    buildDocks();
}

void TMainForm::buildPalette()
{
    // The palette may only sit at the top. It can be closed with its own button as well as through
    // the "Zobrazit" item.
    auto *paletteDock = m_docks.palette = new QDockWidget(QStringLiteral("Panel nástrojů"), this);
    paletteDock->setObjectName(QStringLiteral("TBToolbar_PanelControl"));
    paletteDock->setAllowedAreas(Qt::TopDockWidgetArea);
    paletteDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_palette = new PaletteControl(paletteDock);
    // This is a second builder for the palette pages; it records into the same map as the menu's
    // builder.
    MainWindowBuilder builder(m_commands, this);
    builder.recordInto(&m_actions);
    for (const PaletteTab &tab : paletteLayout()) {
        // Each palette tab is a text-only toolbar page of the palette control.
        auto *page = new QToolBar(m_palette);
        page->setObjectName(QStringLiteral("ToolBar_") + QString::fromUtf8(tab.objectName).mid(9)); // after "TabSheet_"
        page->setToolButtonStyle(Qt::ToolButtonTextOnly);
        builder.fillToolBar(page, tab.buttons, qstrcmp(tab.objectName, "TabSheet_Styl") == 0);
        m_palette->addTab(page, text(tab.caption), text(tab.objectName));
    }
    m_palette->setCurrentIndex(2); // "Styl"
    paletteDock->setWidget(m_palette);
    addDockWidget(Qt::TopDockWidgetArea, paletteDock);
}

void TMainForm::buildDocks()
{
    MainWindowBuilder builder(m_commands, this);
    builder.recordInto(&m_actions);

    // The quick-insert dock is movable but not closable, so only its command can hide it.
    auto *quickDock = m_docks.quickInsert = new QDockWidget(QStringLiteral("Rychlé vkládání"), this);
    quickDock->setObjectName(QStringLiteral("TBToolbar_FastPaste"));
    quickDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    quickDock->setFeatures(QDockWidget::DockWidgetMovable);
    auto *quickBar = new QToolBar(quickDock);
    quickBar->setObjectName(QStringLiteral("ToolBar_FastPaste"));
    quickBar->setOrientation(Qt::Vertical);
    // Captions where the buttons have them, pictures for the alignment and preview buttons.
    quickBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    builder.fillToolBar(quickBar, quickInsertLayout(), true);
    // The column of buttons is narrower than the dock's title: widen it so the title shows whole.
    const int titleMargin = style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, quickDock);
    // For example, a title 100 pixels wide with a margin of 3 gives 100 + 2 × 3 + 8 = 114 pixels.
    quickBar->setMinimumWidth(quickDock->fontMetrics().horizontalAdvance(quickDock->windowTitle()) + 2 * titleMargin + 8);
    quickDock->setWidget(quickBar);
    addDockWidget(Qt::LeftDockWidgetArea, quickDock);

    auto *fileDock = m_docks.filePanel = new QDockWidget(QStringLiteral("Panel zdrojů"), this);
    fileDock->setObjectName(QStringLiteral("TBToolbar_File"));
    // The file panel may sit left or right. It starts on the right, which matches the table's
    // initial "Vpravo" mark.
    fileDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    fileDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    QWidget *filePanel = createFilePanel(*m_documents, fileDock);
    // The minimum width keeps the file panel usable when the dock is narrowed.
    filePanel->setMinimumWidth(200);
    fileDock->setWidget(filePanel);
    addDockWidget(Qt::RightDockWidgetArea, fileDock);

    // Like the quick-insert dock, the colour bar cannot be closed with a button of its own.
    auto *colourDock = m_docks.colourBar = new QDockWidget(QStringLiteral("Panel barev"), this);
    colourDock->setObjectName(QStringLiteral("TBToolbar_PanelBarev"));
    colourDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    colourDock->setFeatures(QDockWidget::DockWidgetMovable);
    auto *colourBar = new QToolBar(colourDock);
    colourBar->setObjectName(QStringLiteral("ToolBar_PanelBarev"));
    colourBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    builder.fillToolBar(colourBar, colourBarLayout());
    // Paints the colour buttons' icons after the builder has made them.
    paintColourBarIcons(colourBar);
    colourDock->setWidget(colourBar);
    addDockWidget(Qt::BottomDockWidgetArea, colourDock);

    auto *findDock = m_docks.findInFiles = new QDockWidget(QStringLiteral("Hledat v souborech"), this);
    findDock->setObjectName(QStringLiteral("TBToolbar_HledatVSouborech"));
    findDock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    findDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // The panel is kept in m_findInFiles so that HledatVSouborechClick can call prepare() on it.
    m_findInFiles = new FindInFilesPanel(*m_documents, findDock);
    findDock->setWidget(m_findInFiles);
    addDockWidget(Qt::BottomDockWidgetArea, findDock);
    splitDockWidget(findDock, colourDock, Qt::Vertical); // the colour bar stays at the very bottom
    // The find dock is hidden only after the split, so its place above the colour bar is already
    // set when it is shown later.
    findDock->hide();
    m_pageCheck = new PageCheckDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_pageCheck, Qt::Vertical); // under the colour bar, full width
    m_pageCheck->hide();

    // Closing a dock with its own button keeps the menu's check mark in step.
    connect(fileDock, &QDockWidget::visibilityChanged, this, [this](bool) { updateViewMarks(); });
}

// ---- start-up and exit ----------------------------------------------------------------------------

void TMainForm::FormCreate()
{
    // The editor marks are read even when the settings folder could not be made.
    const Settings settings = Settings::reader();
    // These fill m_view before any document exists. updateViewMarks later replaces them with the
    // active document's state.
    m_view.lineNumbers = settings.read(Setting::LineNumbers);
    m_view.ruler = settings.read(Setting::Ruler);
    m_view.nonPrintable = settings.read(Setting::NonPrintable);
    m_view.tags = readTagOptions();
    // Windows that already exist take the tag options just read; new ones get them from the
    // factory.
    for (DocumentWindow *window : m_documents->documents())
        applyTagOptions(window);
    // The panels are set first, so that updateViewMarks reads their final visibility.
    applyPanelSettings();
    updateViewMarks();
}

void TMainForm::applyPanelSettings()
{
    // When the settings cannot be opened, the docks stay as buildDocks left them and every palette
    // mark stays set.
    const auto settings = Settings::open();
    if (!settings)
        return; // the panels keep their layout defaults
    // Each dock's visibility comes from its own key.
    m_docks.colourBar->setVisible(settings->read(Setting::ColourBar));
    m_docks.filePanel->setVisible(settings->read(Setting::FilePanel));
    m_docks.quickInsert->setVisible(settings->read(Setting::QuickInsert));

    const bool paletteShown = settings->read(Setting::Palette);
    m_docks.palette->setVisible(paletteShown);
    const auto &tabs = paletteLayout();
    for (int i = 0; i < int(tabs.size()); ++i) {
        // For example, with five tabs and the palette off, the five tab widgets are untouched and
        // the five marks become false.
        if (!paletteShown) { // the tabs keep their visibility, their items are cleared
            m_view.paletteTabMarks[size_t(i)] = false;
            continue;
        }
        // Each tab has its own key derived from its table entry; the tab and its mark get the same
        // value.
        const bool shown = settings->read(Setting::paletteTab(tabs[size_t(i)]));
        m_palette->setTabVisible(i, shown);
        m_view.paletteTabMarks[size_t(i)] = shown;
    }
}

void TMainForm::updateViewMarks()
{
    auto mark = [this](const char *name, bool checked) {
        // A name with no recorded action is skipped.
        if (QAction *item = action(text(name)))
            item->setChecked(checked);
    };
    // The editor marks follow the active document only when it is a TChildForm. With no such
    // window, m_view keeps its last values.
    if (auto *document = qobject_cast<TChildForm *>(m_documents->activeWindow())) {
        m_view.lineNumbers = document->lineNumbersShown();
        m_view.ruler = document->rulerShown();
        m_view.nonPrintable = document->nonPrintableShown();
    }
    mark("CislaRadku", m_view.lineNumbers);
    mark("Pravitko", m_view.ruler);
    mark("NetisknutelneZnaky", m_view.nonPrintable);
    mark("SbalovaniElementu", m_view.tags.foldElements);
    mark("UzaviratTagy", m_view.tags.closeTags);
    mark("KontrolaPravopisu", Spelling::shared().enabled());

    // isVisibleTo(this) asks whether the dock would show with the main window, so it also answers
    // correctly before the window is first shown, as when FormCreate calls this.
    const bool paletteShown = m_docks.palette->isVisibleTo(this);
    mark("Zobrazit_vsePC", paletteShown);
    const auto &tabs = paletteLayout();
    // Items are found by each tab's viewItemName. A tab's item can only be used while the palette
    // dock is shown.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (QAction *item = action(text(tabs[i].viewItemName))) {
            item->setChecked(m_view.paletteTabMarks[i]);
            item->setEnabled(paletteShown);
        }

    const bool filePanelShown = m_docks.filePanel->isVisibleTo(this);
    mark("Panel_barev", m_docks.colourBar->isVisibleTo(this));
    mark("Panel_zdroju", filePanelShown);
    mark("Panelrychlevkladani", m_docks.quickInsert->isVisibleTo(this));
    // Any area other than the left area counts as "Vpravo".
    const bool left = dockWidgetArea(m_docks.filePanel) == Qt::LeftDockWidgetArea;
    mark("Vlevo_PanelZdroju", left);
    mark("Vpravo_PanelZdroju", !left);
    // The "Zobrazovat_panel_zdroju" submenu (left/right) is enabled only while the file panel is
    // shown.
    action(QStringLiteral("Zobrazovat_panel_zdroju"))->setEnabled(filePanelShown);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The close check of every document window; the first window the user keeps stops the exit
    // and nothing more is asked.
    if (!documents().closeAllForExit()) {
        event->ignore();
        return;
    }
    // The settings are written only after every document window has agreed to close.
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    // The settings write and the file edit run inside runReportingErrors. The local link file
    // loses its "Link_ComboBox" section on each exit.
    runReportingErrors([this] {
        if (auto settings = Settings::open()) {
            settings->write(Setting::PaletteMenu, action(QStringLiteral("Panel_nastroju"))->isChecked());
            // The dock's visibility is measured against this window, as elsewhere in this class.
            settings->write(Setting::PaletteDock, m_docks.palette->isVisibleTo(this));
        }
        IniFile localLinks(ProgramFolder::file(ProgramFile::LocalLinkFile));
        localLinks.eraseSection(QStringLiteral("Link_ComboBox"));
    });
}

// ---- status bar ---------------------------------------------------------------------------------

void TMainForm::modePanelPressed()
{
    // Any panel text other than kModeInsert is set to kModeOverwrite before the key goes to the
    // focused control.
    if (m_statusBar->panelText(VelinorStatusBar::Mode) != text(kModeInsert))
        m_statusBar->setPanel(VelinorStatusBar::Mode, text(kModeOverwrite));
    // A press and release of Insert for the focused control: an editor toggles its mode and
    // flips the panel.
    if (QWidget *focus = QApplication::focusWidget()) {
        // The events live on the stack. sendEvent delivers them at once and does not take
        // ownership, so they can go out of scope afterwards.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Insert, Qt::NoModifier);
        // With no focused widget nothing is sent, and the panel keeps the text set above.
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
    }
}

void TMainForm::showHint(const QString &hint, QWidget *dialog)
{
    m_statusBar->setPanel(VelinorStatusBar::Hint, hint, true);
    // A QPointer becomes null by itself if the dialog is destroyed, so eventFilter never compares
    // against a dangling pointer.
    m_hintingDialog = dialog;
}

bool TMainForm::event(QEvent *event)
{
    // The hint handler: long hints go to the hint panel.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from handling the tip in its default way.
        showHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A status tip travels up to its own window only; this window's own are handled in event().
    if (event->type() == QEvent::StatusTip && watched->isWidgetType()) {
        // window() gives the top-level window of the widget that sent the tip; tips whose window
        // is this one are left to event().
        QWidget *dialog = static_cast<QWidget *>(watched)->window();
        if (dialog != this)
            showHint(static_cast<QStatusTipEvent *>(event)->tip(), dialog);
    } else if (event->type() == QEvent::Hide && watched == m_hintingDialog) {
        // A dialog closed under the mouse sends no leave event, so its hint would outlive it.
        showHint(QString());
    }
    // The base result is returned, so the filter never swallows an event.
    return QMainWindow::eventFilter(watched, event);
}
