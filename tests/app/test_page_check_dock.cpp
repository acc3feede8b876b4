// The page check as the user meets it: F9 on a page with unsaved edits, the list in its dock, the
// marks in the gutter, a double-click that takes the caret to a finding, and the switches.

#include "app/main_form.h"
#include "app/page_check_dock.h"
#include "core/document_window.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "support/ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {

constexpr int kCheckMarker = 11;

// The page: a bold text left open on line 3, a picture named in other letter case on line 5, an anchor
// with no target on line 6.
const QByteArray kPage = "<!DOCTYPE html>\n"
                         "<html><head><title>Zkouška</title></head><body>\n"
                         "<p>Tučný <b>text</p>\n"
                         "<h1 id=\"nahore\">Nadpis</h1>\n"
                         "<img src=\"obr/foto.png\" alt=\"\">\n"
                         "<a href=\"#kontakt\">Kontakt</a>\n"
                         "</body></html>\n";

bool marked(SyntaxEdit *editor, int line)
{
    return editor->SendScintilla(QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(line - 1))
           & (1 << kCheckMarker);
}

QStringList rows(QTreeView *list)
{
    QStringList found;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        found << QStringLiteral("%1:%2 %3").arg(model->index(row, 0).data().toString(),
                                                model->index(row, 1).data().toString(),
                                                model->index(row, 3).data().toString());
    return found;
}

int rowOfKind(QTreeView *list, const QString &kind)
{
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 3).data().toString() == kind)
            return row;
    return -1;
}

void doubleClickRow(QTreeView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 2);
    list->scrollTo(index);
    const QPoint centre = list->visualRect(index).center();
    // As the platform delivers it: press, release, double click, release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class TestPageCheckDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkListsMarksAndGoesToFindings();
    void switchesAreKeptApartFromTheSettings();

private:
    SyntaxEdit *openPage();
    PageCheckDock *runCheck();

    std::unique_ptr<SharedMainForm> m_shared;
    QString m_pagePath;
};

void TestPageCheckDock::initTestCase()
{
    m_shared = std::make_unique<SharedMainForm>();
    QVERIFY(m_shared->isReady());
    const QString folder = m_shared->folder().filePath(QStringLiteral("web"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/obr")));
    QVERIFY(writeFile(folder + QStringLiteral("/obr/Foto.png"), "png"));
    m_pagePath = folder + QStringLiteral("/stranka.html");
}

SyntaxEdit *TestPageCheckDock::openPage()
{
    m_shared->reset();
    if (!writeFile(m_pagePath, kPage))
        return nullptr;
    DocumentWindow *window = m_shared->mainForm().documents().openDocument(m_pagePath, m_pagePath, DocumentLanguage::Html);
    return window ? window->editor() : nullptr;
}

PageCheckDock *TestPageCheckDock::runCheck()
{
    TMainForm &mainForm = m_shared->mainForm();
    mainForm.action(QStringLiteral("ZkontrolovatStranku"))->trigger();
    PageCheckDock *dock = mainForm.pageCheck();
    if (!QTest::qWaitFor([dock] { return !dock->isChecking(); }, 10000))
        return nullptr;
    return dock;
}

void TestPageCheckDock::checkListsMarksAndGoesToFindings()
{
    SyntaxEdit *editor = openPage();
    QVERIFY(editor);
    // An unsaved edit names a missing file: the check reads the editor, not the file.
    editor->select({7, 1}, {7, 1});
    editor->insert(QStringLiteral("<img src=\"chybi.png\" alt=\"\">"));
    const QString text = editor->text();

    PageCheckDock *dock = runCheck();
    QVERIFY(dock);
    QVERIFY(dock->isVisible());
    QTreeView *list = dock->findingList();
    // Tidy carries the bold text on into the next elements: warnings on lines 4 and 5 too.
    QCOMPARE(rows(list), (QStringList{QStringLiteral("3:10 Varování"), QStringLiteral("4:17 Varování"),
                                      QStringLiteral("5:1 Varování"), QStringLiteral("5:11 Velikost písmen"),
                                      QStringLiteral("6:10 Chybějící kotva"), QStringLiteral("7:11 Chybějící soubor")}));
    // Nothing changed: the text, the file on disk.
    QCOMPARE(editor->text(), text);
    QCOMPARE(readFile(m_pagePath), kPage);

    for (int line = 1; line <= 7; ++line)
        QCOMPARE(marked(editor, line), line > 2);
    QVERIFY(editor->gutterWidth() > 0);

    // A double-click takes the caret to the finding.
    doubleClickRow(list, rowOfKind(list, QStringLiteral("Velikost písmen")));
    QCOMPARE(editor->caret(), (TextPosition{5, 11}));
    QVERIFY(editor->hasFocus());

    // Typing on a marked line takes its mark away; the others stay.
    editor->insert(QStringLiteral(" "));
    QVERIFY(!marked(editor, 5));
    QVERIFY(marked(editor, 3) && marked(editor, 4) && marked(editor, 6));

    // A line added above: the mark moves with its line, and so does the way to its finding.
    editor->select({2, 1}, {2, 1});
    editor->insert(QStringLiteral("<!-- nový řádek -->\n"));
    QVERIFY(marked(editor, 7) && !marked(editor, 6));
    doubleClickRow(list, rowOfKind(list, QStringLiteral("Chybějící kotva")));
    QCOMPARE(editor->caret(), (TextPosition{7, 10}));

    // Shift+F9: the next finding after the one chosen.
    m_shared->mainForm().action(QStringLiteral("DalsiNalezKontroly"))->trigger();
    QCOMPARE(editor->caret().line, 8);

    // The next check takes the old marks away and marks what it finds now.
    editor->select({4, 17}, {4, 17}); // before the paragraph's "</p>", on line 4 now
    editor->insert(QStringLiteral("</b>"));
    QVERIFY(runCheck());
    QVERIFY(!marked(editor, 4));
    QVERIFY(marked(editor, 7));
    QVERIFY(rowOfKind(list, QStringLiteral("Varování")) < 0);
}

void TestPageCheckDock::switchesAreKeptApartFromTheSettings()
{
    SyntaxEdit *editor = openPage();
    QVERIFY(editor);
    PageCheckDock *dock = m_shared->mainForm().pageCheck();
    const QByteArray settings = readFile(m_shared->folder().setupPath());
    auto *links = control<QCheckBox>(dock, "KontrolaOdkazu_CheckBox");
    auto *markup = control<QCheckBox>(dock, "KontrolaZnacek_CheckBox");

    links->setChecked(false);
    QVERIFY(runCheck());
    QCOMPARE(rows(dock->findingList()), (QStringList{QStringLiteral("3:10 Varování"), QStringLiteral("4:17 Varování"),
                                                     QStringLiteral("5:1 Varování")}));
    QCOMPARE(readFile(m_shared->folder().filePath(QStringLiteral("setup/kontrola_stranky.ini"))),
             QByteArray("[Kontrola]\r\nZnacky=1\r\nOdkazy=0\r\n"));

    markup->setChecked(false);
    QVERIFY(runCheck());
    QCOMPARE(dock->findingList()->model()->rowCount(), 0);
    QVERIFY(!marked(editor, 3));
    QCOMPARE(dock->summary(), QStringLiteral("Obě kontroly jsou vypnuté."));
    QCOMPARE(readFile(m_shared->folder().setupPath()), settings);
    links->setChecked(true);
    markup->setChecked(true);
}

QTEST_MAIN(TestPageCheckDock)
#include "test_page_check_dock.moc"
