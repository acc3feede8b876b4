// "Hledat v souborech" in the main window: the dock opens from its menu item, a result opens its
// file at the match, and "Nahradit vše" leaves changed windows for review, the files untouched.
#include "app/main_form.h"
#include "core/document_window.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "files/file_commands.h"
#include "files/find_in_files_panel.h"
#include "support/ui_test_support.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace testsupport;

namespace {

// "Příliš žluťoučký kůň" in windows-1250.
const QByteArray kHorse("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2");

DocumentWindow *windowCaptioned(DocumentManager &documents, const QString &caption)
{
    for (DocumentWindow *window : documents.documents())
        if (window->windowTitle() == caption)
            return window;
    return nullptr;
}

} // namespace

class TestFindInFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resultOpensTheFileAtTheMatch();
    void replaceOpensChangedWindowsAndWritesNothing();

private:
    // Opens the dock by its menu item, fills the form and runs the search or the replacement.
    void run(const QString &text, const QString &replacement, bool replace);

    std::unique_ptr<ScratchProgramFolder> m_folder;
    std::unique_ptr<TMainForm> m_mainForm;
    FindInFilesPanel *m_panel = nullptr;
    QString m_web;
};

void TestFindInFiles::init()
{
    m_folder = std::make_unique<ScratchProgramFolder>();
    m_web = m_folder->filePath(QStringLiteral("web"));
    QVERIFY(QDir().mkpath(m_web + QStringLiteral("/css")));
    QVERIFY(writeFile(m_web + QStringLiteral("/a.html"), "<p>\r\n<b>\r\n" + kHorse + " a " + kHorse + "\r\n"));
    QVERIFY(writeFile(m_web + QStringLiteral("/css/b.css"), QString::fromUtf8("/* žlutý kůň */\n").toUtf8()));
    QVERIFY(writeFile(m_web + QStringLiteral("/notes.txt"), QString::fromUtf8("kůň").toUtf8()));
    m_mainForm = std::make_unique<TMainForm>();
    QVERIFY(showMainForm(*m_mainForm));
    m_panel = m_mainForm->findChild<FindInFilesPanel *>();
    QVERIFY(m_panel);
}

void TestFindInFiles::cleanup()
{
    for (DocumentWindow *window : m_mainForm->documents().documents())
        window->editor()->clearModified();
    m_mainForm.reset();
    m_folder.reset();
}

void TestFindInFiles::run(const QString &text, const QString &replacement, bool replace)
{
    QDockWidget *dock = m_mainForm->dock(QStringLiteral("TBToolbar_HledatVSouborech"));
    QVERIFY(dock && !dock->isVisible());
    QAction *item = m_mainForm->action(QStringLiteral("HledatVSouborech"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_E));
    item->trigger();
    QTRY_VERIFY(dock->isVisible());
    control<QLineEdit>(m_panel, "Hledat_Edit")->setText(text);
    control<QLineEdit>(m_panel, "Nahradit_Edit")->setText(replacement);
    control<QLineEdit>(m_panel, "Slozka_Edit")->setText(m_web);
    control<QLineEdit>(m_panel, "Soubory_Edit")->setText(QStringLiteral("*.html;*.css"));
    QSignalSpy finished(m_panel, &FindInFilesPanel::finished);
    control<QPushButton>(m_panel, replace ? "Nahradit_Button" : "Hledat_Button")->click();
    QTRY_COMPARE(finished.count(), 1);
}

void TestFindInFiles::resultOpensTheFileAtTheMatch()
{
    run(QString::fromUtf8("KŮŇ"), QString(), false);
    auto *results = control<QTreeWidget>(m_panel, "Vysledky_TreeWidget");
    // Grouped by file in the folder's order, each match with its line.
    QCOMPARE(results->topLevelItemCount(), 2);
    QTreeWidgetItem *page = results->topLevelItem(0);
    QCOMPARE(page->text(0), QStringLiteral("a.html (2)"));
    QCOMPARE(page->childCount(), 2);
    QCOMPARE(page->child(1)->text(0), QString::fromUtf8("3: Příliš žluťoučký kůň a Příliš žluťoučký kůň"));
    QVERIFY(results->topLevelItem(1)->text(0).startsWith(QStringLiteral("css/b.css")));

    // A double-click on the second match opens the file as the open dialog does, at that match.
    DocumentManager &documents = m_mainForm->documents();
    const int before = documents.documents().size();
    results->scrollToItem(page->child(1));
    const QRect row = results->visualItemRect(page->child(1));
    // As a user's double-click comes: a click, then the second press as a double-click.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, row.center());
    const QString path = m_web + QStringLiteral("/a.html");
    QTRY_VERIFY(windowCaptioned(documents, path));
    DocumentWindow *window = windowCaptioned(documents, path);
    QCOMPARE(documents.activeWindow(), window);
    QCOMPARE(window->editor()->selectedText(), QString::fromUtf8("kůň"));
    QCOMPARE(window->editor()->caret(), (TextPosition{3, 44}));
    QVERIFY(!window->editor()->isModified());

    // Enter on the first match: the open window comes forward, no second one opens.
    results->setCurrentItem(page->child(0));
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(documents.documents().size(), before + 1);
    QCOMPARE(window->editor()->caret(), (TextPosition{3, 21}));
}

void TestFindInFiles::replaceOpensChangedWindowsAndWritesNothing()
{
    // The style sheet is already open and changed: the replacement works on the window's text.
    DocumentManager &documents = m_mainForm->documents();
    const QString sheet = m_web + QStringLiteral("/css/b.css");
    openAsOpenDialog(documents, sheet);
    DocumentWindow *sheetWindow = windowCaptioned(documents, sheet);
    QVERIFY(sheetWindow);
    sheetWindow->editor()->insert(QStringLiteral("X"));

    const QString page = m_web + QStringLiteral("/a.html");
    const QByteArray pageBytes = readFile(page);
    const QByteArray sheetBytes = readFile(sheet);
    control<QCheckBox>(m_panel, "RegularniVyrazy_CheckBox")->setChecked(true);
    run(QString::fromUtf8("(ž\\w+) (kůň)"), QStringLiteral("\\2 $1"), true);

    // Nothing reached the disk.
    QCOMPARE(readFile(page), pageBytes);
    QCOMPARE(readFile(sheet), sheetBytes);
    QCOMPARE(readFile(m_web + QStringLiteral("/notes.txt")), QString::fromUtf8("kůň").toUtf8());

    DocumentWindow *pageWindow = windowCaptioned(documents, page);
    QVERIFY(pageWindow);
    QVERIFY(pageWindow->editor()->isModified());
    QCOMPARE(pageWindow->editor()->line(2), QString::fromUtf8("Příliš kůň žluťoučký a Příliš kůň žluťoučký"));
    QCOMPARE(pageWindow->editor()->encoding(), TextEncoding::Windows1250);
    // The window that was open keeps the user's change beside the replacement.
    QCOMPARE(sheetWindow->editor()->line(0), QString::fromUtf8("X/* kůň žlutý */"));
    // One undo step gives the file's text back.
    pageWindow->editor()->undo();
    QCOMPARE(pageWindow->editor()->line(2), QString::fromUtf8("Příliš žluťoučký kůň a Příliš žluťoučký kůň"));
}

QTEST_MAIN(TestFindInFiles)
#include "test_find_in_files.moc"
