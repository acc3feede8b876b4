/*
 * Qt Test suite that drives the main window through its menus, palette, status bar, dialogs,
 * ruler, tag completion and settings files, and checks what each panel and action shows
 * afterwards. Data-driven tests share one main window across the rows of a single test function:
 * sharedMainForm creates it on first use, init drops it as soon as a different test function
 * starts, and cleanupTestCase drops the last one. Other tests build their own ScratchProgramFolder
 * and TMainForm, declaring the folder first so it outlives the window by C++'s reverse destruction
 * order. Modal dialogs are answered by ModalSteps lambdas in the order they open, and each block
 * then checks that no step was left unused.
 */
#include "app/child_form.h"
#include "app/completion_list.h"
#include "app/completion_popup.h"
#include "base/hint_text.h"
#include "app/main_form.h"
#include "widgets/dialog_parts.h"
#include "files/document_manager.h"
#include "app/palette_control.h"
#include "app/ruler.h"
#include "app/status_bar.h"
#include "app/status_texts.h"
#include "base/ini_file.h"
#include "base/program_folder.h"
#include "editor/ruler_ticks.h"
#include "editor/syntax_edit.h"
#include "support/ui_test_support.h"

#include <Qsci/qscilexer.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QEnterEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <vector>

// QTest::addColumn and QFETCH can only carry types known to the meta-type system, so these
// declarations let data rows hold DocumentLanguage and Highlighter values directly.
Q_DECLARE_METATYPE(DocumentLanguage)
Q_DECLARE_METATYPE(Highlighter)

using namespace testsupport;

namespace {

// Every status-bar check reads a panel's text through here, so the tests compare what the bar
// actually shows rather than a value kept elsewhere.
QString panel(const TMainForm &mainForm, VelinorStatusBar::Panel which)
{
    return mainForm.statusPanels()->panelText(which);
}

// Action names of the palette's tab items in the palette's tab order. Loops pair kTabItems[i] with
// isTabVisible(i), so the order must match the tabs: "Styl" is index 2 and "Seznamy" is index 4,
// as the palette tests expect. Its eleven entries match the 11 used in those loops and
// palette->count().
const char *const kTabItems[] = {"PageControl_Text",     "PageControl_Format", "PageControl_Styl",
                                 "PageControl_Odkazy",   "PageControl_Seznamy", "PageControl_Tabulky",
                                 "PageControl_Multimedia", "PageControl_Formular", "PageControl_Ramce",
                                 "PageControl_Script",   "PageControl_Dalsi"};

// Dock widgets that must be visible on a first start with no settings.
const char *const kDocks[] = {"TBToolbar_PanelControl", "TBToolbar_FastPaste", "TBToolbar_File",
                              "TBToolbar_PanelBarev"};

// The bounds check comes first, so a tick position that falls outside the grabbed image reads as
// "not dark" instead of reading a pixel that does not exist. The threshold 96 is on qGray's 0 to
// 255 scale.
bool isDark(const QImage &image, int x, int y)
{
    return x >= 0 && x < image.width() && y >= 0 && y < image.height() && qGray(image.pixel(x, y)) < 96;
}

} // namespace

// Each private slot is a test function, run in declaration order; a slot ending in _data supplies
// the rows of the function with the same name.
class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void menus_data();
    void menus();
    void tagOptionsKeptApartFromSettings();
    void firstStartWithoutSetupFolder();
    void paletteHiddenBySettings();
    void positionPanel_data();
    void positionPanel();
    void insertKeyTwice();
    void statusBarMouse_data();
    void statusBarMouse();
    void dialogHintsReachTheHintPanel();
    void popupDeleteRemovesTheSelection();
    void languageSwitch_data();
    void languageSwitch();
    void closeCheck_data();
    void closeCheck();
    void goToLine_data();
    void goToLine();
    void rulerTicks();
    void rulerOnDocumentWindow_data();
    void rulerOnDocumentWindow();
    void completionList();
    void viewSettingsAppliedWhenShown_data();
    void viewSettingsAppliedWhenShown();
    void htmlColoursFromDefaultSettings();

private:
    // One main window for the rows of a data-driven test; a new test function gets a new one.
    SharedMainForm &sharedMainForm();

    // Owned here so it survives from one row to the next; reset in init and cleanupTestCase.
    std::unique_ptr<SharedMainForm> m_shared;
    QByteArray m_sharedFor; // the test function whose rows share it
};

// Runs once, before any test function.
void TestApp::initTestCase()
{
    muteOffscreenPlatformWarnings();
}

// Qt Test calls init before every row of a data-driven function, so the window is kept while the
// same function is still running and dropped once the function changes. The next sharedMainForm
// call then builds a fresh one.
void TestApp::init()
{
    if (m_shared && m_sharedFor != QTest::currentTestFunction())
        m_shared.reset();
}

// Destroys the last shared window while the test case is still running, instead of leaving it
// until the test object itself is destroyed.
void TestApp::cleanupTestCase()
{
    m_shared.reset();
}

// Creates the window on first use and records which test function it belongs to; init compares
// that name against the running function.
SharedMainForm &TestApp::sharedMainForm()
{
    if (!m_shared) {
        m_shared = std::make_unique<SharedMainForm>();
        m_sharedFor = QTest::currentTestFunction();
    }
    return *m_shared;
}

// ---- menus --------------------------------------------------------------------------------------

void TestApp::menus_data()
{
    // One row per action: its object name and the caption, shortcut, long hint, enabled state and
    // check mark it must have when the shared window is reset.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    // An empty key sequence, for items that have no shortcut.
    const QKeySequence none;
    QTest::newRow("Nove") << "Nove" << QString::fromUtf8("No&vý ...") << QKeySequence(Qt::CTRL | Qt::Key_N)
                          << QString::fromUtf8("Vytvoří nový soubor") << true << false;
    QTest::newRow("Ulozitvse") << "Ulozitvse" << QString::fromUtf8("Uložit vše")
                               << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S)
                               << QString::fromUtf8("Uloží všechny změny v otevřených souborech") << true << false;
    QTest::newRow("Ulozit_jako") << "Ulozit_jako" << QString::fromUtf8("U&ložit jako ...") << QKeySequence(Qt::Key_F12)
                                 << QString::fromUtf8("Uloží otevřený soubor pod jiným jménem") << true << false;
    QTest::newRow("Konec") << "Konec" << "Kone&c" << QKeySequence(Qt::ALT | Qt::Key_F4)
                           << QString::fromUtf8("Ukončí porgram") << true << false;
    QTest::newRow("Zpet") << "Zpet" << QString::fromUtf8("&Zpět") << QKeySequence(Qt::CTRL | Qt::Key_Z) << QString()
                          << true << false;
    QTest::newRow("Vpred") << "Vpred" << QString::fromUtf8("&Vpřed") << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)
                           << QString() << true << false;
    QTest::newRow("JdiNaRadek") << "JdiNaRadek" << QString::fromUtf8("Jdi na řádek ...")
                                << QKeySequence(Qt::ALT | Qt::Key_G) << QString() << true << false;
    QTest::newRow("ParovyTag") << "ParovyTag" << QString::fromUtf8("Párový tag") << QKeySequence(Qt::CTRL | Qt::Key_J)
                               << QString::fromUtf8("Přejde na druhý tag páru") << true << false;
    QTest::newRow("VybratElement") << "VybratElement" << "Vybrat element"
                                   << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_J)
                                   << QString::fromUtf8("Vybere element, v němž stojí kurzor") << true << false;
    // Options of matching tags: off unless setup/znacky.ini turns them on.
    QTest::newRow("SbalovaniElementu") << "SbalovaniElementu" << QString::fromUtf8("Sbalování elementů") << none
                                       << QString() << true << false;
    QTest::newRow("UzaviratTagy") << "UzaviratTagy" << QString::fromUtf8("Uzavírat tagy při psaní") << none
                                  << QString() << true << false;
    // The view items (line numbers, non-printable characters, ruler, palette) start checked
    // because the settings default to on.
    QTest::newRow("CislaRadku") << "CislaRadku" << QString::fromUtf8("Číslování řádků") << none << QString() << true
                                << true;
    // Checked from the settings at start-up, default on.
    QTest::newRow("NetisknutelneZnaky") << "NetisknutelneZnaky" << QString::fromUtf8("Netisknutelné znaky") << none
                                        << QString() << true << true;
    QTest::newRow("Pravitko") << "Pravitko" << QString::fromUtf8("P&ravítko") << none << QString() << true << true;
    QTest::newRow("Zobrazit_vsePC") << "Zobrazit_vsePC" << "Zobrazit" << none << QString() << true << true;
    // The menu item of the tab "Formuláře" is spelled in the singular.
    QTest::newRow("PageControl_Formular") << "PageControl_Formular" << QString::fromUtf8("Formulář") << none
                                          << QString() << true << true;
    // Of the two placements of the resource panel, only "Vpravo" starts checked.
    QTest::newRow("Vpravo_PanelZdroju") << "Vpravo_PanelZdroju" << "Vpravo" << none << QString() << true << true;
    QTest::newRow("Vlevo_PanelZdroju") << "Vlevo_PanelZdroju" << "Vlevo" << none << QString() << true << false;
    QTest::newRow("Odstavec") << "Odstavec" << "Odstavec" << QKeySequence(Qt::CTRL | Qt::Key_Return) << QString()
                              << true << false;
    // Starts the desktop calculator; its hint has a long part only.
    QTest::newRow("Vypocet") << "Vypocet" << QString::fromUtf8("K&alkulačka") << none
                             << QString::fromUtf8("Kalkulačka - program využívá kalkulačky včleněné do systému")
                             << true << false;
    // Does nothing by design, and is not greyed for it.
    QTest::newRow("Banner1") << "Banner1" << "Banner" << none << QString() << true << false;
}

// Each row checks one action, but the bar captions, the menu membership and the palette's starting
// state are checked again on every row.
void TestApp::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, statusTip);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);

    SharedMainForm &shared = sharedMainForm();
    QVERIFY(shared.isReady());
    // Called on every row, so each row starts from whatever state reset restores, not from what
    // the previous row left behind.
    shared.reset();
    TMainForm &mainForm = shared.mainForm();

    QStringList captions;
    for (QAction *menu : mainForm.menuBar()->actions())
        captions << menu->text();
    // The top-level menu captions in bar order, with their & mnemonics; a menu that is added,
    // removed or moved fails every row.
    const QStringList expectedCaptions = {
        QStringLiteral("&Soubor"),  QString::fromUtf8("Úpra&vy"), QStringLiteral("&Zobrazit"),
        QString::fromUtf8("Fo&rmát"), QString::fromUtf8("Nás&troje"), QStringLiteral("&HTML"),
        QString::fromUtf8("N&astavení"), QStringLiteral("&Okno"),  QString::fromUtf8("&Nápověda")};
    QCOMPARE(captions, expectedCaptions);

    QAction *item = mainForm.action(name);
    // The action's name is printed on failure, so a missing action names itself rather than only
    // failing a null check.
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->statusTip(), statusTip);
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->isChecked(), checked);
    // Every item sits in a menu of the menu bar, not only in the window's list of actions.
    bool inMenu = false;
    // findChildren searches recursively, so items in submenus also count as being in a menu of the
    // bar.
    for (QMenu *menu : mainForm.menuBar()->findChildren<QMenu *>())
        inMenu = inMenu || menu->actions().contains(item);
    QVERIFY(inMenu);

    // The long hint of a highlighted menu entry reaches the hint panel.
    if (!statusTip.isEmpty() && enabled) {
        QVERIFY(item->showStatusText(mainForm.menuBar()));
        QCOMPARE(panel(mainForm, VelinorStatusBar::Hint), statusTip);
    }

    // The palette opens on "Styl", and only its caption is highlighted.
    PaletteControl *palette = mainForm.palette();
    // Eleven tabs, matching kTabItems; the third (index 2) is the active one.
    QCOMPARE(palette->count(), 11);
    QCOMPARE(palette->currentIndex(), 2);
    QCOMPARE(palette->tabButton(2)->text(), QStringLiteral("Styl"));
    for (int i = 0; i < palette->count(); ++i)
        QCOMPARE(palette->isCaptionHighlighted(i), i == 2);
}

// ---- start-up, settings of the panels, exit -----------------------------------------------------

void TestApp::firstStartWithoutSetupFolder()
{
    // Started with no setup folder, to check that the window creates one and falls back to
    // defaults for every panel.
    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("setup"))));

    // The setup folder is checked before the window is shown, so it is the constructor that
    // creates it.
    TMainForm mainForm;
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("setup"))).isDir());
    QVERIFY(showMainForm(mainForm));
    QCOMPARE(mainForm.windowTitle(), QStringLiteral("Velinor 1.0"));

    for (const char *name : kDocks) {
        QDockWidget *dock = mainForm.dock(QString::fromLatin1(name));
        QVERIFY2(dock && dock->isVisible(), name);
    }
    // Every one of the eleven palette tabs is visible by default.
    for (int i = 0; i < 11; ++i)
        QVERIFY2(mainForm.palette()->isTabVisible(i), kTabItems[i]);

    // The view items and every tab item must be both checked and enabled on a first start.
    QStringList viewItems = {QStringLiteral("Zobrazit_vsePC"),    QStringLiteral("Panel_barev"),
                             QStringLiteral("Panel_zdroju"),      QStringLiteral("Panelrychlevkladani"),
                             QStringLiteral("Vpravo_PanelZdroju"), QStringLiteral("CislaRadku"),
                             QStringLiteral("NetisknutelneZnaky"), QStringLiteral("Pravitko")};
    for (const char *name : kTabItems)
        viewItems << QString::fromLatin1(name);
    for (const QString &name : viewItems) {
        QAction *item = mainForm.action(name);
        QVERIFY2(item && item->isChecked() && item->isEnabled(), qPrintable(name));
    }
    QMenu *where = mainForm.menuBar()->findChild<QMenu *>(QStringLiteral("Zobrazovat_panel_zdroju"));
    QVERIFY(where && where->menuAction()->isEnabled());

    // childForm turns the new document window into the TChildForm the checks need; a null result
    // fails here rather than in a later dereference.
    TChildForm *child = childForm(mainForm.documents().createDocument());
    QVERIFY(child);
    QCOMPARE(child->windowTitle(), QStringLiteral("Novy1.html"));
    QCOMPARE(mainForm.documents().activeWindow(), child);
    // The format is line/column : line count/length, with CR LF counted as two characters. The new
    // document's template has 11 lines and 272 characters.
    QCOMPARE(panel(mainForm, VelinorStatusBar::Position), QStringLiteral("1/1 : 11/272"));
    QCOMPARE(panel(mainForm, VelinorStatusBar::State), QString::fromUtf8("NEZMĚNĚNO"));
    QVERIFY(!mainForm.statusPanels()->isPanelBold(VelinorStatusBar::State));
    QCOMPARE(panel(mainForm, VelinorStatusBar::Language), QStringLiteral("HTML dokument"));
    QCOMPARE(panel(mainForm, VelinorStatusBar::Mode), QStringLiteral("INSERT"));

    // Exit (no document is modified, so nothing is asked) writes the two values of the palette.
    QVERIFY(mainForm.close());
    const IniFile ini(folder.filePath(QStringLiteral("setup/setup.ini")));
    QCOMPARE(ini.readString(QStringLiteral("Panel_nastroju"), QStringLiteral("Checked")), QStringLiteral("0"));
    QCOMPARE(ini.readString(QStringLiteral("TBToolbar_PanelControl"), QStringLiteral("Visible")), QStringLiteral("1"));
}

void TestApp::paletteHiddenBySettings()
{
    // Only the settings file written below differs from a first start.
    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    // With the palette off, the tab sections are not read: "Text" keeps its tab.
    QVERIFY(folder.writeSetup("[CheckBox_Nastroje]\r\nChecked=0\r\n[CheckBox_Text]\r\nChecked=0\r\n"));
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    PaletteControl *palette = mainForm.palette();
    QDockWidget *paletteDock = mainForm.dock(QStringLiteral("TBToolbar_PanelControl"));
    QAction *showAll = mainForm.action(QStringLiteral("Zobrazit_vsePC"));
    QVERIFY(paletteDock && showAll);

    // The palette dock is hidden while the file toolbar stays visible, so the setting hides only
    // that one dock.
    QVERIFY(!paletteDock->isVisible());
    QVERIFY(mainForm.dock(QStringLiteral("TBToolbar_File"))->isVisible());
    QVERIFY(!showAll->isChecked());
    // With the palette off, every tab item is unchecked and greyed out, but the tabs themselves
    // stay visible inside the hidden dock.
    for (const char *name : kTabItems) {
        QAction *item = mainForm.action(QString::fromLatin1(name));
        QVERIFY2(item && !item->isChecked() && !item->isEnabled(), name);
    }
    for (int i = 0; i < 11; ++i)
        QVERIFY2(palette->isTabVisible(i), kTabItems[i]);

    // Turning "Zobrazit" on shows the dock and checks and enables every tab item.
    showAll->trigger();
    QVERIFY(paletteDock->isVisible());
    QVERIFY(showAll->isChecked());
    for (const char *name : kTabItems) {
        QAction *item = mainForm.action(QString::fromLatin1(name));
        QVERIFY2(item->isChecked() && item->isEnabled(), name);
    }

    // A tab item toggled twice, on the active tab "Styl": the tab goes and comes back, the check
    // mark follows, and the highlight stays on whichever tab is active.
    QAction *styl = mainForm.action(QStringLiteral("PageControl_Styl"));
    // Hiding the active tab must move the current index to a visible tab; the loop then checks
    // that exactly that tab's caption is highlighted.
    styl->trigger();
    QVERIFY(!palette->isTabVisible(2));
    QVERIFY(!styl->isChecked());
    QVERIFY(palette->currentIndex() != 2);
    QVERIFY(palette->isTabVisible(palette->currentIndex()));
    for (int i = 0; i < 11; ++i)
        QCOMPARE(palette->isCaptionHighlighted(i), i == palette->currentIndex());
    styl->trigger();
    QVERIFY(palette->isTabVisible(2));
    QVERIFY(styl->isChecked());

    // "Zobrazit" off and on again checks every tab item, even that of a tab that stays hidden.
    QAction *seznamy = mainForm.action(QStringLiteral("PageControl_Seznamy"));
    // Hides tab 4, to see whether "Zobrazit" off and on again makes the check mark and the tab
    // disagree.
    seznamy->trigger();
    QVERIFY(!palette->isTabVisible(4));
    showAll->trigger();
    QVERIFY(!paletteDock->isVisible());
    QVERIFY(!showAll->isChecked());
    QVERIFY(!seznamy->isEnabled());
    showAll->trigger();
    QVERIFY(paletteDock->isVisible());
    QVERIFY(seznamy->isChecked() && seznamy->isEnabled());
    QVERIFY(!palette->isTabVisible(4));
}

// ---- status bar ---------------------------------------------------------------------------------

void TestApp::positionPanel_data()
{
    // The caret is placed at line and column (both one-based), then one key is typed there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("afterTyping"); // after one letter typed at the caret

    // Twelve lines of 25 characters: 300 characters and 12 line breaks.
    QString twelve;
    // Each line is 25 letters plus CR LF, 27 characters, so twelve lines make 12 × 27 = 324.
    for (int i = 0; i < 12; ++i)
        twelve += QString(25, QLatin1Char('a' + i)) + QStringLiteral("\r\n");
    // Typing x at column 7 moves the caret to column 8 and adds one character: 324 + 1 = 325.
    QTest::newRow("3/7 of 12 lines") << twelve << 3 << 7 << "3/7 : 12/324" << "3/8 : 12/325";
    // An empty document shows 0 lines and length 0. Typing into it gives the same counts as typing
    // into one empty line: 1 line, length 3.
    QTest::newRow("no lines") << "" << 1 << 1 << "1/1 : 0/0" << "1/2 : 1/3";
    QTest::newRow("one empty line") << "\r\n" << 1 << 1 << "1/1 : 1/2" << "1/2 : 1/3";
    // Nine letters, CR LF, three letters, CR LF: 9 + 2 + 3 + 2 = 16, so each accented letter
    // counts as one character, not as the two bytes it takes in UTF-8.
    QTest::newRow("Czech letters count one") << QString::fromUtf8("žluťoučký\r\nkůň\r\n") << 2 << 4
                                             << "2/4 : 2/16" << "2/5 : 2/17";
    // Typing there pads the line with six spaces first.
    QTest::newRow("caret beyond the line end") << "abc\r\n" << 1 << 10 << "1/10 : 1/5" << "1/11 : 1/12";
}

// The same position is checked twice: once by calling statusPositionText directly on a bare
// editor, then as the main window's panel shows it.
void TestApp::positionPanel()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, expected);
    QFETCH(QString, afterTyping);

    SyntaxEdit editor;
    editor.setText(text);
    editor.setCaretLine(line);
    editor.setCaretColumn(column);
    QCOMPARE(statusPositionText(editor.caret(), editor.lineCount(), editor.statusLength()), expected);

    // Through the main window: the document reports every change to the status bar.
    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    TChildForm *child = childForm(mainForm.documents().createDocument());
    child->editor()->setText(text);
    child->editor()->setCaretLine(line);
    child->editor()->setCaretColumn(column);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Position), expected);
    QCOMPARE(panel(mainForm, VelinorStatusBar::State), QString::fromUtf8("NEZMĚNĚNO"));

    // The State panel must change from its unmodified text to the modified one and turn bold after
    // the first keystroke.
    QTest::keyClick(child->editor(), Qt::Key_X);
    // The component reports the moved caret once it has updated its view.
    QTRY_COMPARE(panel(mainForm, VelinorStatusBar::Position), afterTyping);
    QCOMPARE(panel(mainForm, VelinorStatusBar::State), QString::fromUtf8("ZMĚNĚNO"));
    QVERIFY(mainForm.statusPanels()->isPanelBold(VelinorStatusBar::State));
}

// The Insert key is pressed twice, and each press is checked both in the Mode panel and by what
// the editor does with the next letter.
void TestApp::insertKeyTwice()
{
    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    TChildForm *child = childForm(mainForm.documents().createDocument());
    SyntaxEdit *editor = child->editor();
    editor->setFocus();

    QTest::keyClick(editor, Qt::Key_Insert);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Mode), QStringLiteral("OVERWRITE"));
    QVERIFY(editor->isOverwriteMode());
    // The editor really overwrites now.
    QTest::keyClick(editor, Qt::Key_X);
    // The caret is at the start of the new document, whose first line is some character followed
    // by "!D". In overwrite mode the x replaces that first character.
    QCOMPARE(editor->line(0).left(3), QStringLiteral("x!D"));

    QTest::keyClick(editor, Qt::Key_Insert);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Mode), QStringLiteral("INSERT"));
    QVERIFY(!editor->isOverwriteMode());
    QTest::keyClick(editor, Qt::Key_Y);
    // Back in insert mode, y goes in after the x without replacing the "!", giving "xy!D".
    QCOMPARE(editor->line(0).left(4), QStringLiteral("xy!D"));
}

void TestApp::statusBarMouse_data()
{
    // Each row clicks the bar at x and says whether that click toggles insert and overwrite mode.
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("toggles");
    // The rows sit on both sides of the toggling range, whose ends are 350 and 430 inclusive.
    QTest::newRow("349: language panel") << 349 << false;
    QTest::newRow("350: first pixel that toggles") << 350 << true;
    QTest::newRow("430: last pixel that toggles") << 430 << true;
    QTest::newRow("431: hint panel") << 431 << false;
}

void TestApp::statusBarMouse()
{
    QFETCH(int, x);
    QFETCH(bool, toggles);

    SharedMainForm &shared = sharedMainForm();
    QVERIFY(shared.isReady());
    TMainForm &mainForm = shared.mainForm();
    // The window must be active and the editor focused, because the click toggles the mode of the
    // editor that has focus. QTRY_COMPARE waits for the focus change to arrive.
    TChildForm *child = shared.resetWithDocument();
    SyntaxEdit *editor = child->editor();
    QApplication::setActiveWindow(&mainForm);
    mainForm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainForm));
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));

    VelinorStatusBar *bar = mainForm.statusPanels();
    // Wider than 431 px, so every row's x lands on the bar.
    QVERIFY(bar->width() > 431);
    // The click is aimed at half the bar's height.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
    QCOMPARE(editor->isOverwriteMode(), toggles);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Mode), toggles ? QStringLiteral("OVERWRITE") : QStringLiteral("INSERT"));
    // A second press goes back.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
    QVERIFY(!editor->isOverwriteMode());
    QCOMPARE(panel(mainForm, VelinorStatusBar::Mode), QStringLiteral("INSERT"));

    // Hints: nothing at x = 0; over the position panel the long part ends with its text.
    QString texts[4];
    // Reads the four panels in the enum's order, 0 to 3, as statusBarHintAt expects them.
    for (int i = 0; i < 4; ++i)
        texts[i] = panel(mainForm, VelinorStatusBar::Panel(i));
    QVERIFY(statusBarHintAt(0, texts).hint.isEmpty());
    // splitHint separates the short and the long part of a hint.
    const HintParts position = splitHint(statusBarHintAt(50, texts).hint);
    QCOMPARE(position.shortText,
             QString::fromUtf8("Zobrazeni: [aktuální pozice kurzoru : celkový počet řádků]"));
    QVERIFY(position.longText.endsWith(QStringLiteral("] ") + panel(mainForm, VelinorStatusBar::Position)));

    // Moving the mouse over the bar puts the long hint into the hint panel and the short one into
    // the tool tip; at x = 0 both are cleared.
    auto moveTo = [bar](int px) {
        QMouseEvent move(QEvent::MouseMove, QPointF(px, bar->height() / 2), bar->mapToGlobal(QPointF(px, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    };
    moveTo(50);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Hint), position.longText);
    QCOMPARE(bar->toolTip(), position.shortText);
    // x = 400 lies in the mode range, so the long hint there is the key state with the current
    // mode.
    moveTo(400);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Hint), QString::fromUtf8("Stav klávesy: INSERT"));
    moveTo(0);
    QVERIFY(panel(mainForm, VelinorStatusBar::Hint).isEmpty());
    QVERIFY(bar->toolTip().isEmpty());
}

// ---- document window ----------------------------------------------------------------------------

// A dialog is a window of its own, yet the long hint of its controls shows in the hint panel as
// the main window's do, and leaving the control clears it.
void TestApp::dialogHintsReachTheHintPanel()
{
    // The folder comes first so that it outlives the window.
    ScratchProgramFolder folder;
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    QDialog dialog(&mainForm);
    auto *field = new QLineEdit(&dialog);
    // The hint is given as short|long; only the long part after the bar is expected in the hint
    // panel.
    setHint(field, QString::fromUtf8("Adresa|Adresa, na kterou odkaz vede"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The enter event takes local, window and global positions; only the control it is sent to
    // matters here.
    QEnterEvent enter(QPointF(2, 2), field->mapToGlobal(QPointF(2, 2)), field->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(field, &enter);
    QCOMPARE(panel(mainForm, VelinorStatusBar::Hint), QString::fromUtf8("Adresa, na kterou odkaz vede"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(field, &leave);
    QVERIFY(panel(mainForm, VelinorStatusBar::Hint).isEmpty());

    // A dialog closed while the mouse rests on a control gets no leave: its hint goes with it.
    QApplication::sendEvent(field, &enter);
    QVERIFY(!panel(mainForm, VelinorStatusBar::Hint).isEmpty());
    dialog.hide();
    // Hiding the dialog must clear the hint by itself, because no leave event is sent to the
    // control.
    QVERIFY(panel(mainForm, VelinorStatusBar::Hint).isEmpty());
}

// "&Smazat" in the document's pop-up menu: offered with a selection, which it deletes as one undo
// step; without a selection it is disabled.
void TestApp::popupDeleteRemovesTheSelection()
{
    ScratchProgramFolder folder;
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    TChildForm *child = childForm(mainForm.documents().createDocument());
    SyntaxEdit *editor = child->editor();
    editor->setText(QStringLiteral("ab cd\r\n"));
    // The popup's actions are searched by object name, so a caption change does not break the
    // test.
    QMenu *popup = child->popupMenu();
    QAction *remove = nullptr;
    // The whole list is scanned and the last action with that name is kept.
    for (QAction *action : popup->actions())
        remove = action->objectName() == QLatin1String("Smazat_PopUpMenu") ? action : remove;
    QVERIFY(remove);

    // Emitting aboutToShow runs the same enabling code the menu runs when it opens, without
    // opening a menu that would block the test.
    emit popup->aboutToShow();
    QVERIFY(!remove->isEnabled());
    editor->select({1, 3}, {1, 6});
    emit popup->aboutToShow();
    QVERIFY(remove->isEnabled());
    remove->trigger();
    QCOMPARE(editor->lines(), QStringList{"ab"}); // the space left at the end goes too
    QVERIFY(!editor->hasSelection());
    QVERIFY(editor->isModified());
    // One undo must bring back the whole line, so the deletion counts as a single step.
    editor->undo();
    QCOMPARE(editor->lines(), QStringList{"ab cd"});
}

void TestApp::languageSwitch_data()
{
    // Each row gives the language chosen, the Language panel's text for it and the highlighter it
    // must use.
    QTest::addColumn<DocumentLanguage>("language");
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<Highlighter>("highlighter");
    // XHTML has its own panel text but keeps the HTML highlighter.
    QTest::newRow("XHTML keeps the HTML colouring") << DocumentLanguage::Xhtml << "XHTML dokument" << Highlighter::Html;
    QTest::newRow("CSS") << DocumentLanguage::Css << "Css" << Highlighter::Css;
    QTest::newRow("JavaScript") << DocumentLanguage::JavaScript << "JavaScript" << Highlighter::JavaScript;
    QTest::newRow("PHP") << DocumentLanguage::Php << "PHP" << Highlighter::Php;
    QTest::newRow("SQL") << DocumentLanguage::Sql << "SQL" << Highlighter::Sql;
    QTest::newRow("XML") << DocumentLanguage::Xml << "XML" << Highlighter::Xml;
}

void TestApp::languageSwitch()
{
    QFETCH(DocumentLanguage, language);
    QFETCH(QString, panelText);
    QFETCH(Highlighter, highlighter);

    SharedMainForm &shared = sharedMainForm();
    QVERIFY(shared.isReady());
    TMainForm &mainForm = shared.mainForm();
    TChildForm *child = shared.resetWithDocument();
    // Kept to check that switching the language only recolours the document and never edits its
    // text.
    const QString before = child->editor()->text();
    QAction *html = child->languageAction(DocumentLanguage::Html);
    QAction *chosen = child->languageAction(language);
    QVERIFY(html && chosen);
    QVERIFY(html->isChecked());
    QVERIFY(!chosen->isChecked());
    // The items sit in the pop-up menu's submenu "Změ&na syntaxe".
    QMenu *switchMenu = child->popupMenu()->findChild<QMenu *>(QStringLiteral("Zmenasyntaxe_PopUpMenu"));
    QVERIFY(switchMenu && switchMenu->actions().contains(chosen));

    chosen->trigger();
    QCOMPARE(panel(mainForm, VelinorStatusBar::Language), panelText);
    QVERIFY(!mainForm.statusPanels()->isPanelBold(VelinorStatusBar::Language));
    QCOMPARE(child->editor()->highlighter(), highlighter);
    // The editor's active lexer must be the very lexer object the highlighter provides, not merely
    // one of the same kind.
    QCOMPARE(child->editor()->lexer(), child->editor()->highlighterLexer(highlighter));
    // The language actions behave as an exclusive group: after the switch only the chosen language
    // is checked.
    for (int i = 0; i < kDocumentLanguageCount; ++i)
        QCOMPARE(child->languageAction(DocumentLanguage(i))->isChecked(), DocumentLanguage(i) == language);
    QCOMPARE(child->editor()->text(), before);
    QVERIFY(!child->editor()->isModified());

    // Switching back to HTML restores the panel text, the highlighter and both check marks.
    html->trigger();
    QCOMPARE(panel(mainForm, VelinorStatusBar::Language), QStringLiteral("HTML dokument"));
    QCOMPARE(child->editor()->highlighter(), Highlighter::Html);
    QVERIFY(html->isChecked());
    QVERIFY(!chosen->isChecked());
}

void TestApp::closeCheck_data()
{
    // Each row gives the answer to the save question, the file name typed into the save dialog and
    // whether the document window closes.
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("saveAs"); // empty: the save dialog is cancelled
    QTest::addColumn<bool>("closes");
    QTest::newRow("No: closes, nothing written") << false << QString() << true;
    QTest::newRow("Yes and a file name: saved, closes") << true << "saved.html" << true;
    QTest::newRow("Yes, save cancelled: stays open") << true << QString() << false;
}

void TestApp::closeCheck()
{
    QFETCH(bool, answerYes);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);

    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    TChildForm *child = childForm(mainForm.documents().createDocument());
    // The insert goes in at the caret at the start of the text and makes the document modified,
    // which is what makes closing ask the question.
    child->editor()->setText(QStringLiteral("ahoj\r\nsvete\r\n"));
    child->editor()->insert(QStringLiteral("!"));
    QVERIFY(child->editor()->isModified());
    // An empty saveAs yields the folder's own path; target is only used when saveAs is not empty.
    const QString target = folder.filePath(saveAs);

    // The answers of one close: the question, then (for Yes) the save dialog.
    QStringList seen;
    // Each dialog is recorded as "title|text". A Yes or No is clicked only when the box really
    // offers both buttons; any other dialog is dismissed, so the test cannot hang and the mismatch
    // shows up in seen.
    auto answerQuestion = [&seen, answerYes](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            seen << QStringLiteral("unexpected %1").arg(QString::fromLatin1(modal->metaObject()->className()));
            dismiss(modal);
            return;
        }
        seen << box->windowTitle() + QLatin1Char('|') + box->text();
        QAbstractButton *button = box->button(answerYes ? QMessageBox::Yes : QMessageBox::No);
        if (button && box->button(QMessageBox::Yes) && box->button(QMessageBox::No))
            button->click();
        else
            dismiss(modal);
    };
    // The file name is only typed when the dialog has Qt's own child "fileNameEdit". Any other
    // dialog, and the cancel rows, are dismissed.
    auto answerSaveDialog = [&seen, &saveAs, &target](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        seen << QString::fromLatin1(modal->metaObject()->className());
        auto *fileName = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (fileName && !saveAs.isEmpty()) {
            fileName->setText(target); // typed by the user: the whole path
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its Save button does
        } else {
            dismiss(modal);
        }
    };
    const QString question = QString::fromUtf8("Potvrzení|Uložit změny provedené v souboru?");
    // Yes must be followed by exactly one save dialog; No must open nothing else.
    const QStringList expectedSeen =
        answerYes ? QStringList{question, QStringLiteral("QFileDialog")} : QStringList{question};

    // value(0) gives nullptr when no sub-window exists, and the QVERIFY below catches that.
    QMdiSubWindow *window = mainForm.mdiArea()->subWindowList().value(0);
    QVERIFY(window);
    {
        ModalSteps steps(answerYes ? std::vector<ModalSteps::Step>{answerQuestion, answerSaveDialog}
                                   : std::vector<ModalSteps::Step>{answerQuestion});
        // close must return false when the save is cancelled, which keeps the document window
        // open.
        QCOMPARE(window->close(), closes);
        QCOMPARE(steps.remaining(), 0);
    }
    QCOMPARE(seen, expectedSeen);

    if (closes) {
        // Polled, because the sub-window may leave the list only after queued events have run.
        QTRY_VERIFY(mainForm.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(mainForm.documents().activeWindow(), nullptr);
    } else {
        QCOMPARE(mainForm.mdiArea()->subWindowList().size(), 1);
        QCOMPARE(child->editor()->text(), QStringLiteral("!ahoj\r\nsvete\r\n"));
        QVERIFY(child->editor()->isModified());
    }
    // Nothing but the chosen file is written.
    QStringList written = QDir(folder.filePath(QString())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    written.removeOne(QStringLiteral("setup"));
    QCOMPARE(written, saveAs.isEmpty() ? QStringList() : QStringList{saveAs});
    if (!saveAs.isEmpty())
        QCOMPARE(readFile(target), QByteArray("!ahoj\r\nsvete\r\n"));

    if (!closes) {
        // Closing the main window runs the same check and stops there too.
        seen.clear();
        // Only the row with Yes and a cancelled save reaches this point, so both steps are
        // expected to be used again.
        ModalSteps steps({answerQuestion, answerSaveDialog});
        QVERIFY(!mainForm.close());
        QCOMPARE(steps.remaining(), 0);
        QCOMPARE(seen, expectedSeen);
        QVERIFY(mainForm.isVisible());
        QCOMPARE(mainForm.documents().activeWindow(), child);
        QCOMPARE(child->editor()->text(), QStringLiteral("!ahoj\r\nsvete\r\n"));
    }
}

void TestApp::goToLine_data()
{
    // Each row gives the entry, how it gets into the box, whether OK or Cancel is pressed, the
    // text the box must then hold and the caret line expected afterwards.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("typed"); // typed key by key, otherwise set at once as if pasted
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("expectedLine");

    // The document has 11 lines; the caret starts on line 2, column 3.
    QTest::newRow("typed: only digits pass") << "a1b2" << true << true << "12" << 11;
    QTest::newRow("typed: space and dot refused") << "x 7." << true << true << "7" << 7;
    // Pasted text bypasses the key filter, so the box can hold letters or zero, and these rows
    // check where the caret goes for them.
    QTest::newRow("pasted 5") << "5" << false << true << "5" << 5;
    QTest::newRow("pasted 0 goes to line 1") << "0" << false << true << "0" << 1;
    QTest::newRow("pasted letters go to line 1") << "abc" << false << true << "abc" << 1;
    QTest::newRow("eleven digits go to line 1") << "12345678901" << false << true << "12345678901" << 1;
    QTest::newRow("past the end goes to the last line") << "99" << false << true << "99" << 11;
    // Cancel leaves the caret on its starting line, 2.
    QTest::newRow("cancel leaves the caret") << "5" << false << false << "5" << 2;
}

void TestApp::goToLine()
{
    QFETCH(QString, entry);
    QFETCH(bool, typed);
    QFETCH(bool, confirm);
    QFETCH(QString, boxText);
    QFETCH(int, expectedLine);

    SharedMainForm &shared = sharedMainForm();
    QVERIFY(shared.isReady());
    TMainForm &mainForm = shared.mainForm();
    TChildForm *child = shared.resetWithDocument();
    child->editor()->setCaretLine(2);
    child->editor()->setCaretColumn(3);

    // Filled in while the dialog is open, because its widgets are gone once it closes. The
    // defaults are chosen so that a dismissed or unexpected dialog fails every check below:
    // focusOnBox, okWithText, clearingDisablesOk and okAgain start false, and okAtStart starts
    // true.
    struct Seen
    {
        QString title;
        bool focusOnBox = false;
        bool okAtStart = true;
        QString text;
        bool okWithText = false;
        bool clearingDisablesOk = false;
        bool okAgain = false;
    } seen;
    auto answer = [&](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("Edit_LineNumber"));
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("OK_button"));
        auto *cancel = modal->findChild<QPushButton *>(QStringLiteral("Cancel_button"));
        seen.title = modal->windowTitle();
        if (modal->objectName() != QStringLiteral("TGoToLineNumberForm") || !edit || !ok || !cancel) {
            dismiss(modal);
            return;
        }
        seen.focusOnBox = modal->focusWidget() == edit;
        seen.okAtStart = ok->isEnabled();
        if (typed) {
            QTest::keyClicks(edit, entry);
            // After the entry, one more key is sent whose text is "č", a letter outside ASCII. No
            // row's expected text contains it, so the filter must refuse it.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("č"), Qt::NoModifier);
        } else {
            edit->setText(entry);
        }
        seen.text = edit->text();
        seen.okWithText = ok->isEnabled();
        // Emptied with Backspace (control keys pass the filter), then filled again.
        edit->end(false);
        for (int i = 0; i < seen.text.size(); ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        seen.clearingDisablesOk = edit->text().isEmpty() && !ok->isEnabled();
        // Set at once rather than typed, to check that OK comes back for text that did not pass
        // through the key filter.
        edit->setText(seen.text);
        seen.okAgain = ok->isEnabled();
        (confirm ? ok : cancel)->click();
    };
    {
        ModalSteps steps({answer});
        QAction *goTo = mainForm.action(QStringLiteral("JdiNaRadek"));
        QVERIFY(goTo);
        goTo->trigger();
        QCOMPARE(steps.remaining(), 0);
    }
    QCOMPARE(seen.title, QString::fromUtf8("Jdi na číslo řádku"));
    QVERIFY(seen.focusOnBox);
    QVERIFY(!seen.okAtStart);
    QCOMPARE(seen.text, boxText);
    QVERIFY(seen.okWithText);
    QVERIFY(seen.clearingDisablesOk);
    QVERIFY(seen.okAgain);

    QCOMPARE(child->editor()->caret().line, expectedLine);
    // Only the line changes; the column stays at 3, where the caret started.
    QCOMPARE(child->editor()->caret().column, 3);
}

// The options of matching tags reach every document window, open ones and new ones, and are kept
// in setup/znacky.ini; setup.ini stays byte for byte.
void TestApp::tagOptionsKeptApartFromSettings()
{
    SharedMainForm &shared = sharedMainForm();
    QVERIFY(shared.isReady());
    shared.reset();
    TMainForm &mainForm = shared.mainForm();
    // The bytes of the main settings file are saved before anything is toggled, to check at the
    // end that they are unchanged.
    const QString settingsPath = ProgramFolder::file(ProgramFile::SettingsFile);
    const QByteArray settingsBefore = readFile(settingsPath);
    TChildForm *first = childForm(mainForm.documents().createDocument());
    QVERIFY(first && !first->editor()->tagClosing() && !first->editor()->elementFolding());

    mainForm.action(QStringLiteral("UzaviratTagy"))->trigger();
    QVERIFY(first->editor()->tagClosing());
    QVERIFY(mainForm.action(QStringLiteral("UzaviratTagy"))->isChecked());
    // A window opened after the toggle must take tag closing on from the start, while element
    // folding stays off.
    TChildForm *second = childForm(mainForm.documents().createDocument());
    QVERIFY(second && second->editor()->tagClosing() && !second->editor()->elementFolding());
    const IniFile options(ProgramFolder::file(ProgramFile::TagOptionsFile));
    // The two reads use opposite defaults, false here and true below, so neither assertion can
    // pass just because the key is missing.
    QVERIFY(options.readBool(QStringLiteral("Znacky"), QStringLiteral("UzaviratTagy"), false));

    mainForm.action(QStringLiteral("UzaviratTagy"))->trigger();
    QVERIFY(!first->editor()->tagClosing() && !second->editor()->tagClosing());
    QVERIFY(!mainForm.action(QStringLiteral("UzaviratTagy"))->isChecked());
    QVERIFY(!options.readBool(QStringLiteral("Znacky"), QStringLiteral("UzaviratTagy"), true));
    QCOMPARE(readFile(settingsPath), settingsBefore);
}

// ---- ruler --------------------------------------------------------------------------------------

void TestApp::rulerTicks()
{
    // Scrolled so that column 23 is the first visible one; 8 px characters, text from x = 40.
    const std::vector<RulerTick> ticks = ::rulerTicks(40, 8.0, 23, 20);
    QCOMPARE(int(ticks.size()), 21);
    QCOMPARE(ticks.front().n, 22);
    QCOMPARE(ticks.front().x, 40);
    QVERIFY(!ticks.front().numbered);
    QCOMPARE(ticks.front().length, 2);
    // Multiples of five get the long tick (length 5), but only multiples of ten are numbered, so
    // 25 is long and unnumbered while 30 is both.
    QCOMPARE(ticks[3].n, 25);
    QCOMPARE(ticks[3].length, 5);
    QVERIFY(!ticks[3].numbered);
    QCOMPARE(ticks[8].n, 30);
    // Tick n stands at left + (n − 22) × width: (30 − 22) × 8 = 64, so tick 30 is at 40 + 64.
    QCOMPARE(ticks[8].x, 40 + 8 * 8);
    QVERIFY(ticks[8].numbered);
    QCOMPARE(ticks[8].length, 5);
    QCOMPARE(ticks.back().n, 42);

    // A width that is not whole does not add up rounding errors: tick 30 of an unscrolled line
    // with 7.8 px characters stands at 234 px, not at 30 * 7.
    const std::vector<RulerTick> fractional = ::rulerTicks(4, 7.8, 1, 40);
    // Unscrolled (first visible column 1), the first tick is column 0, and it is numbered.
    QCOMPARE(fractional.front().n, 0);
    QVERIFY(fractional.front().numbered);
    QCOMPARE(fractional[30].n, 30);
    QCOMPARE(fractional[30].x, 4 + 234);

    // Labels are centred, the half width rounded toward zero.
    QCOMPARE(rulerLabelLeft(100, 13), 94);
    QCOMPARE(rulerLabelLeft(100, 14), 93);

    // A click on tick 31 gives margin 30. Both 1 and −4 give 1, so the margin never drops below 1.
    QCOMPARE(rightMarginForClick(31), 30);
    QCOMPARE(rightMarginForClick(1), 1);
    QCOMPARE(rightMarginForClick(-4), 1);
}

void TestApp::rulerOnDocumentWindow_data()
{
    // Each row gives the first visible column, whether the line-number gutter is shown, the tick
    // clicked and the right margin the click must set.
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<bool>("gutter");
    QTest::addColumn<int>("tick"); // -1: left of the first tick
    QTest::addColumn<int>("margin");
    // A click left of every tick must still give margin 1.
    QTest::newRow("left of the first tick") << 1 << true << -1 << 1;
    QTest::newRow("tick 30") << 1 << true << 30 << 30;
    QTest::newRow("tick 30 scrolled to column 23") << 23 << true << 30 << 30;
    QTest::newRow("tick 25 without a gutter") << 1 << false << 25 << 25;
    QTest::newRow("tick 7 scrolled, without a gutter") << 5 << false << 7 << 7;
}

void TestApp::rulerOnDocumentWindow()
{
    QFETCH(int, firstColumn);
    QFETCH(bool, gutter);
    QFETCH(int, tick);
    QFETCH(int, margin);

    SharedMainForm &shared = sharedMainForm();
    QVERIFY(shared.isReady());
    TChildForm *child = shared.resetWithDocument();
    SyntaxEdit *editor = child->editor();
    Ruler *ruler = child->ruler();
    QVERIFY(ruler->isVisible());
    // A 17 px ruler, aligned with the editor's left edge; the editor starts with a right margin of
    // 80.
    QCOMPARE(ruler->height(), 17);
    QCOMPARE(ruler->x(), editor->x());
    QCOMPARE(editor->rightMargin(), 80);

    // One line of 300 characters, so the view can be scrolled far enough to bring column 23 to the
    // left edge.
    editor->setText(QString(300, QLatin1Char('m')) + QStringLiteral("\r\n"));
    // Measured while the gutter is still shown, so the no-gutter rows can check that hiding it
    // moves the text left.
    const int textLeftWithGutter = ruler->textLeft();
    editor->setGutterVisible(gutter);
    const int textLeft = ruler->textLeft();
    if (gutter) {
        QVERIFY(editor->gutterWidth() > 0);
        // The text starts 2 px after the viewport's left edge, plus the gutter's width when the
        // gutter is shown.
        QCOMPARE(textLeft, editor->viewport()->x() + 2 + editor->gutterWidth());
    } else {
        QCOMPARE(editor->gutterWidth(), 0);
        QCOMPARE(textLeft, editor->viewport()->x() + 2);
        QVERIFY(textLeftWithGutter > textLeft);
    }

    const double w = editor->characterWidth();
    // A wide scroll width keeps the x offset below from being clamped before it reaches the wanted
    // column.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 5000UL);
    // An offset of (firstColumn − 1) × character width puts firstColumn at the left edge, e.g. 22
    // × 8 = 176 px for column 23 with 8 px characters.
    editor->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, static_cast<unsigned long>(std::lround((firstColumn - 1) * w)));
    QCOMPARE(editor->firstVisibleColumn(), firstColumn);

    // The ruler's left edge of a column is where the component draws that column's first character.
    const long lineStart = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 0UL);
    // Scintilla's x is relative to the viewport, so the viewport's own x is added before it is
    // compared with the ruler's textLeft. A difference of at most 1 px is allowed for rounding.
    const int drawnX = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                                 lineStart + firstColumn - 1));
    QVERIFY2(qAbs(editor->viewport()->x() + drawnX - textLeft) <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(editor->viewport()->x() + drawnX).arg(textLeft)));

    // Without a tick, the click lands 5 px left of the text.
    int x = textLeft - 5;
    if (tick >= 0) {
        // For tick 30 with first column 23 and 8 px characters: textLeft + (30 − 22) × 8 =
        // textLeft + 64.
        x = textLeft + int(std::lround((tick - (firstColumn - 1)) * w));
        // The tick stands on the boundary after character `tick` as drawn by the component.
        const int boundary = editor->viewport()->x()
                             + int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, lineStart + tick));
        QVERIFY2(qAbs(boundary - x) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(boundary).arg(x)));

        // Drawn: 5 px on multiples of five, 2 px otherwise, up to one pixel above the bottom edge.
        ruler->repaint();
        const QImage image = ruler->grab().toImage();
        const int bottom = ruler->height() - 1;
        // Every tick is dark one and two pixels above the bottom row, but the bottom row itself
        // stays light. Only a 5 px tick reaches four pixels up, so that pixel is dark exactly for
        // multiples of five.
        QVERIFY(isDark(image, x, bottom - 1));
        QVERIFY(isDark(image, x, bottom - 2));
        QVERIFY(!isDark(image, x, bottom));
        QCOMPARE(isDark(image, x, bottom - 4), tick % 5 == 0);
    }
    // Clicked near the top of the ruler, at the tick's x.
    QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(x, 5));
    QCOMPARE(editor->rightMargin(), margin);
}

// ---- tag completion -----------------------------------------------------------------------------

void TestApp::completionList()
{
    // Columns are one-based. In "  <ta" the 't' is column 4 and the caret at column 6 sits just
    // after the 'a', so the typed word is "ta".
    const CompletionRequest request = completionRequest(QStringLiteral("  <ta"), 6);
    QCOMPARE(request.typed, QStringLiteral("ta"));
    QCOMPARE(request.wordStartColumn, 4);
    // A caret right after a dot starts an empty word at the caret's own column. So does a caret
    // past the end of the line, such as column 5 of a three-character line.
    const CompletionRequest afterDot = completionRequest(QStringLiteral("a.b"), 3);
    QCOMPARE(afterDot.typed, QString());
    QCOMPARE(afterDot.wordStartColumn, 3);
    const CompletionRequest pastTheEnd = completionRequest(QStringLiteral("<ta"), 5);
    QCOMPARE(pastTheEnd.typed, QString());
    QCOMPARE(pastTheEnd.wordStartColumn, 5);

    // The "<" typed before the word goes too when the chosen entry writes one.
    QCOMPARE(completionReplaceStart(QStringLiteral("  <ta"), 6, QStringLiteral("<table >")), 3);
    QCOMPARE(completionReplaceStart(QStringLiteral("  ta"), 5, QStringLiteral("<table >")), 3);
    QCOMPARE(completionReplaceStart(QStringLiteral("a.ta"), 5, QStringLiteral("<table >")), 3);
    // "č" counts as one column, so the "<" is at column 2.
    QCOMPARE(completionReplaceStart(QString::fromUtf8("č<ta"), 5, QStringLiteral("<table >")), 2);

    // Each row is tab-separated, and its last field is the tag name. Every row for "ta" must have
    // a name starting with "ta", so no row may end in "\tb".
    const QStringList rows = completionRows(QStringLiteral("ta"));
    QString openTable;
    bool tab = false;
    for (const QString &row : rows) {
        QVERIFY2(!row.endsWith(QStringLiteral("\tb")), qPrintable(row));
        QVERIFY2(row.section(QLatin1Char('\t'), -1).startsWith(QStringLiteral("ta")), qPrintable(row));
        if (row.endsWith(QStringLiteral("\ttable")) && row.startsWith(QString::fromUtf8("začátek:")))
            openTable = row;
        tab = tab || row.endsWith(QStringLiteral("\ttab"));
    }
    QVERIFY(!openTable.isEmpty());
    QVERIFY(tab);
    QCOMPARE(completionInsertText(openTable).value_or(QString()), QStringLiteral("<table >"));
    // An empty prefix lists every row: 219 of them.
    QCOMPARE(completionRows(QString()).size(), 219);

    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    TChildForm *child = childForm(mainForm.documents().createDocument());
    SyntaxEdit *editor = child->editor();
    editor->setText(QStringLiteral("<ta\r\n"));
    editor->setCaretColumn(4);
    // Counts the signal to tell whether the list opened right away or later.
    QSignalSpy shown(child, &TChildForm::completionListShown);
    child->showCompletionList();
    QCOMPARE(shown.count(), 1);
    QVERIFY(child->completionPopup() && child->completionPopup()->isVisible());

    // Choosing a row replaces the typed word, as one undo step.
    emit child->completionPopup()->chosen(openTable);
    QCOMPARE(editor->line(0), QStringLiteral("<table >"));
    // "<table >" is 8 characters, so a one-based caret just after it is at column 9.
    QCOMPARE(editor->caret().column, 9);
    editor->undo();
    QCOMPARE(editor->line(0), QStringLiteral("<ta"));

    // A typed "." opens the list by itself a moment later.
    child->completionPopup()->hide();
    shown.clear();
    // The caret is put back after "<ta" before typing the dot.
    editor->setCaretColumn(4);
    QTest::keyClick(editor, Qt::Key_Period);
    // Nothing is shown at the moment of the keystroke; QTRY_COMPARE then waits for the delayed
    // opening.
    QCOMPARE(shown.count(), 0);
    QTRY_COMPARE(shown.count(), 1);
}

// ---- settings applied to a shown window ---------------------------------------------------------

void TestApp::viewSettingsAppliedWhenShown_data()
{
    QTest::addColumn<QString>("item");
    // Each row gives an action name and which of the three views that action switches.
    QTest::addColumn<int>("view"); // 0 ruler, 1 non-printable characters, 2 line numbers
    QTest::newRow("P&ravítko") << "Pravitko" << 0;
    QTest::newRow("Netisknutelné znaky") << "NetisknutelneZnaky" << 1;
    QTest::newRow("Číslování řádků") << "CislaRadku" << 2;
}

void TestApp::viewSettingsAppliedWhenShown()
{
    QFETCH(QString, item);
    QFETCH(int, view);

    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    // The settings switch off the ruler, non-printable characters and line numbers before the
    // window starts.
    QVERIFY(folder.writeSetup("[CheckBox_Pravitko]\r\nChecked=0\r\n[CheckBox_NetZnaky]\r\nChecked=0\r\n"
                              "[CheckBox_Cislovani]\r\nChecked=0\r\n"));
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    for (const char *name : {"Pravitko", "NetisknutelneZnaky", "CislaRadku"})
        QVERIFY2(!mainForm.action(QString::fromLatin1(name))->isChecked(), name);
    // With no document open a click changes nothing, the check mark included.
    mainForm.action(item)->trigger();
    QVERIFY(!mainForm.action(item)->isChecked());

    TChildForm *child = childForm(mainForm.documents().createDocument());
    // Reads the state of a view from the document itself, not from the action's check mark.
    auto isOn = [child](int which) {
        switch (which) {
        case 0: return child->ruler()->isVisible();
        case 1: return child->editor()->nonPrintableVisible();
        default: return child->editor()->lineNumbersVisible();
        }
    };
    QVERIFY(!child->ruler()->isVisible());
    QVERIFY(!child->editor()->nonPrintableVisible());
    // Off must also mean invisible whitespace and a symbol margin in place of line numbers in
    // margin 0, not merely a hidden flag.
    QCOMPARE(child->editor()->whitespaceVisibility(), QsciScintilla::WsInvisible);
    QVERIFY(!child->editor()->lineNumbersVisible());
    QCOMPARE(child->editor()->marginType(0), QsciScintilla::SymbolMargin);

    QAction *action = mainForm.action(item);
    action->trigger();
    QVERIFY(isOn(view));
    QVERIFY(action->isChecked());
    // Switching one view must leave the other two off.
    for (int other = 0; other < 3; ++other)
        if (other != view)
            QVERIFY(!isOn(other));
    action->trigger();
    QVERIFY(!isOn(view));
    QVERIFY(!action->isChecked());

    // The mark shows the active document: switched on in a second window, off again back in the
    // first, and kept as it was once no document is open.
    TChildForm *second = childForm(mainForm.documents().createDocument());
    QCOMPARE(mainForm.documents().activeWindow(), second);
    action->trigger();
    QVERIFY(action->isChecked());
    // The sub-window is the child form's parent. Activation runs through events, so the active
    // document is polled.
    mainForm.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(child->parentWidget()));
    QTRY_COMPARE(mainForm.documents().activeWindow(), child);
    QVERIFY(!action->isChecked());
    mainForm.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
    QTRY_VERIFY(action->isChecked());
    // Marked as confirmed so that closing them asks nothing and no modal step is needed.
    for (TChildForm *window : {child, second})
        window->setCloseConfirmed();
    mainForm.mdiArea()->closeAllSubWindows();
    // Cast so that both sides of QTRY_COMPARE have the same pointer type.
    QTRY_COMPARE(mainForm.documents().activeWindow(), static_cast<DocumentWindow *>(nullptr));
    QVERIFY(action->isChecked());
}

void TestApp::htmlColoursFromDefaultSettings()
{
    ScratchProgramFolder folder;
    QVERIFY(folder.isValid());
    TMainForm mainForm;
    QVERIFY(showMainForm(mainForm));
    TChildForm *child = childForm(mainForm.documents().createDocument());
    // The HTML lexer is read without switching the document's highlighter, so these are the
    // colours loaded from default settings. Style numbers index the lexer's styles.
    QsciLexer *html = child->editor()->highlighterLexer(Highlighter::Html);
    QVERIFY(html);

    // Text between tags: black on black by default; the background is left to the highlighter so
    // the text stays readable.
    QCOMPARE(html->color(0), QColor(Qt::black));
    QVERIFY(html->paper(0) != QColor(Qt::black));
    // Known tags #8000FF, unknown tags red on black, entities #00FF00, attribute values #0080FF,
    // ASP blocks on yellow.
    QCOMPARE(html->color(1), QColor(0x80, 0x00, 0xFF));
    QCOMPARE(html->color(2), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(html->paper(2), QColor(Qt::black));
    QCOMPARE(html->color(10), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(html->color(6), QColor(0x00, 0x80, 0xFF));
    QCOMPARE(html->paper(15), QColor(0xFF, 0xFF, 0x00));
    // Comments and attribute names are "none": the editor's black on white, not the highlighter's own.
    for (int style : {3, 9}) {
        QCOMPARE(html->color(style), QColor(Qt::black));
        QCOMPARE(html->paper(style), QColor(Qt::white));
    }
}

// QTEST_MAIN creates the application object and runs every test slot. The included .moc file is
// needed because TestApp declares Q_OBJECT inside this source file.
QTEST_MAIN(TestApp)
#include "test_app.moc"
