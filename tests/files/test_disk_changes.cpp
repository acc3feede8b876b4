// Files changed or removed on disk by other programs while their documents are open.
#include "app/child_form.h"
#include "app/main_form.h"
#include "base/program_folder.h"
#include "editor/syntax_edit.h"
#include "files/disk_watch.h"
#include "files/document_manager.h"
#include "support/ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The question's buttons, by their object names; a step that finds none closes the window.
ModalSteps::Step press(const char *button)
{
    return [button](QWidget *modal) {
        if (auto *found = modal->findChild<QPushButton *>(QString::fromLatin1(button)))
            found->click();
        else
            dismiss(modal);
    };
}

ModalSteps::Step pressStandard(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->button(button))
            box->button(button)->click();
        else
            dismiss(modal);
    };
}

// What another program does to a file: writes it in place, or writes a new file that takes its
// place (as a version-control checkout or an editor saving atomically does).
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    return writeFile(path, bytes);
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".new");
    return writeFile(fresh, bytes) && ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
}

// The text as the editor keeps it: lines joined by "\n".
QString editorText(const SyntaxEdit *editor)
{
    return QString::fromUtf8(editor->utf8Text());
}

} // namespace

class TestDiskChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void changedFileIsOfferedAgain_data();
    void changedFileIsOfferedAgain();
    void burstGivesOneQuestion();
    void saveOverAnotherProgramsChangeAsks_data();
    void saveOverAnotherProgramsChangeAsks();
    void removedFileIsShownAndWrittenAgain();
    void ownSavesAndSameBytesRaiseNothing();
    void reloadKeepsFormatCaretAndUndo_data();
    void reloadKeepsFormatCaretAndUndo();

private:
    // Opens the file as "&Otevřít ..." does.
    DocumentWindow *open(const QString &path);
    DiskWatch &watch() { return m_main->mainForm().documents().diskWatch(); }
    QString file(const QString &name) const { return m_files.filePath(name); }
    // Waits long enough for a burst of changes to have settled and any question to have come.
    static void waitPastSettling() { QTest::qWait(DiskWatch::kSettleMs * 3); }

    std::unique_ptr<SharedMainForm> m_main;
    QTemporaryDir m_files;
};

void TestDiskChanges::initTestCase()
{
    muteOffscreenPlatformWarnings();
    m_main = std::make_unique<SharedMainForm>();
    QVERIFY(m_main->isReady());
    QVERIFY(m_files.isValid());
}

void TestDiskChanges::init()
{
    m_main->reset();
    QFile::remove(ProgramFolder::file(ProgramFile::DiskChangesFile));
    for (const QString &name : QDir(m_files.path()).entryList(QDir::Files))
        QFile::remove(file(name));
    // Questions come only while the user is at Velinor.
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
}

DocumentWindow *TestDiskChanges::open(const QString &path)
{
    return m_main->mainForm().documents().openDocument(path, path, DocumentLanguage::Html);
}

// Another program changes the file: the watch notices it by itself. An unmodified document asks,
// or reads the file unasked once "always" was chosen; a modified one always asks, and "always" is
// not offered for it.
void TestDiskChanges::changedFileIsOfferedAgain_data()
{
    QTest::addColumn<int>("edits"); // 0 none, 1 unsaved, 2 saved
    QTest::addColumn<bool>("alwaysBefore");
    QTest::addColumn<QString>("button"); // empty: no question expected
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<bool>("alwaysAfter");

    QTest::newRow("unmodified, read again") << 0 << false << "Reload_Button" << true << false;
    QTest::newRow("unmodified, kept") << 0 << false << "Keep_Button" << false << false;
    QTest::newRow("unmodified, always") << 0 << false << "ReloadAlways_Button" << true << true;
    QTest::newRow("unmodified, always chosen before") << 0 << true << "" << true << true;
    QTest::newRow("edited and saved, always chosen before") << 2 << true << "" << true << true;
    QTest::newRow("modified, kept") << 1 << false << "Keep_Button" << false << false;
    QTest::newRow("modified, always chosen before still asks") << 1 << true << "Keep_Button" << false << true;
    QTest::newRow("modified, read again") << 1 << false << "Reload_Button" << true << false;
}

void TestDiskChanges::changedFileIsOfferedAgain()
{
    QFETCH(int, edits);
    QFETCH(bool, alwaysBefore);
    QFETCH(QString, button);
    QFETCH(bool, reloaded);
    QFETCH(bool, alwaysAfter);

    const QString path = file(QStringLiteral("page.html"));
    QVERIFY(writeFile(path, "<p>one</p>\r\n"));
    DiskWatch::setReloadsUnasked(alwaysBefore);
    DocumentWindow *document = open(path);
    SyntaxEdit *editor = document->editor();
    const bool edited = edits == 1;
    if (edits > 0)
        editor->insert(QStringLiteral("mine "));
    if (edits == 2)
        QVERIFY(m_main->mainForm().documents().save(document));
    const QString before = editorText(editor);

    const QByteArray buttonName = button.toLatin1();
    QStringList asked;
    {
        ModalSteps steps(button.isEmpty() ? std::vector<ModalSteps::Step>{}
                                          : std::vector<ModalSteps::Step>{press(buttonName.constData())},
                         ModalSteps::Others::Dismiss);
        QVERIFY(writeInPlace(path, "<p>one</p>\r\n<p>two</p>\r\n<p>three</p>\r\n"));
        if (button.isEmpty())
            QTRY_COMPARE(editorText(editor), QStringLiteral("<p>one</p>\n<p>two</p>\n<p>three</p>"));
        else
            QTRY_COMPARE(steps.remaining(), 0);
        waitPastSettling();
        asked = steps.seen();
        QCOMPARE(steps.unexpected(), 0);
    }
    QCOMPARE(asked.size(), button.isEmpty() ? 0 : 1);
    if (!button.isEmpty()) {
        QVERIFY2(asked.first().contains(path), qPrintable(asked.first()));
        QCOMPARE(asked.first().endsWith(QLatin1String("|2")), edited); // no "always" beside unsaved work
    }
    QCOMPARE(editorText(editor), reloaded ? QStringLiteral("<p>one</p>\n<p>two</p>\n<p>three</p>") : before);
    QCOMPARE(editor->differsFromFile(), edited && !reloaded);
    QCOMPARE(DiskWatch::reloadsUnasked(), alwaysAfter);

    // An answer holds for that change: looking again asks nothing more.
    {
        auto steps = ModalSteps::dismissAll();
        watch().checkNow();
        QVERIFY(steps->seen().isEmpty());
    }
}

// Several writes in a row give one question, and looking again while it shows stacks none on it.
void TestDiskChanges::burstGivesOneQuestion()
{
    const QString path = file(QStringLiteral("burst.html"));
    QVERIFY(writeFile(path, "start\n"));
    SyntaxEdit *editor = open(path)->editor();

    int nestedQuestions = -1;
    {
        ModalSteps steps({[&](QWidget *modal) {
                             const int before = int(QApplication::topLevelWidgets().size());
                             watch().checkNow(); // as when the window is activated meanwhile
                             nestedQuestions = int(QApplication::topLevelWidgets().size()) - before;
                             press("Reload_Button")(modal);
                         }},
                         ModalSteps::Others::Dismiss);
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(writeInPlace(path, QByteArray("start\n") + QByteArray(i, 'x') + "\n"));
            QTest::qWait(20);
        }
        QVERIFY(replaceFile(path, "start\nxxxxxx\n"));
        QTRY_COMPARE(steps.remaining(), 0);
        waitPastSettling();
        QCOMPARE(steps.seen().size(), 1);
        QCOMPARE(steps.unexpected(), 0);
    }
    QCOMPARE(nestedQuestions, 0);
    QCOMPARE(editorText(editor), QStringLiteral("start\nxxxxxx"));
}

// Saving over a change another program made asks first, whether the change was seen and kept
// or the save comes before the watch noticed it; "No" leaves the other program's file alone.
void TestDiskChanges::saveOverAnotherProgramsChangeAsks_data()
{
    QTest::addColumn<bool>("seenFirst");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("seen and kept, then overwritten") << true << true;
    QTest::newRow("seen and kept, save refused") << true << false;
    QTest::newRow("saved before it was seen, refused") << false << false;
    QTest::newRow("saved before it was seen, overwritten") << false << true;
}

void TestDiskChanges::saveOverAnotherProgramsChangeAsks()
{
    QFETCH(bool, seenFirst);
    QFETCH(bool, overwrite);
    const QString path = file(QStringLiteral("shared.html"));
    QVERIFY(writeFile(path, "ours\n"));
    DocumentWindow *document = open(path);
    document->editor()->insert(QStringLiteral("edited "));
    const QByteArray theirs = "theirs, longer\n";
    QVERIFY(writeInPlace(path, theirs));
    if (seenFirst) {
        ModalSteps steps({press("Keep_Button")}, ModalSteps::Others::Dismiss);
        watch().checkNow();
        QCOMPARE(steps.remaining(), 0);
    }

    QStringList warned;
    bool saved = false;
    {
        ModalSteps steps({pressStandard(overwrite ? QMessageBox::Yes : QMessageBox::No)}, ModalSteps::Others::Dismiss);
        saved = m_main->mainForm().documents().save(document);
        warned = steps.seen();
        QCOMPARE(steps.unexpected(), 0);
    }
    QCOMPARE(warned.size(), 1);
    QVERIFY2(warned.first().startsWith(QString::number(int(QMessageBox::Warning)) + QLatin1Char('|')), qPrintable(warned.first()));
    QCOMPARE(saved, overwrite);
    QCOMPARE(readFile(path), overwrite ? QByteArray("edited ours\n") : theirs);
    QCOMPARE(document->editor()->differsFromFile(), !overwrite);

    // A refused save is no answer to the change: the document still asks about it.
    if (!overwrite && !seenFirst) {
        ModalSteps steps({press("Keep_Button")}, ModalSteps::Others::Dismiss);
        QTRY_COMPARE(steps.remaining(), 0);
    }
    // Once written, the file is Velinor's again: the next save asks nothing.
    if (overwrite) {
        auto steps = ModalSteps::dismissAll();
        QVERIFY(m_main->mainForm().documents().save(document));
        QVERIFY(steps->seen().isEmpty());
    }
}

// A removed file: the window says so without a question, and saving writes the file again. A file
// that comes back with the same bytes takes the notice away, again without a question.
void TestDiskChanges::removedFileIsShownAndWrittenAgain()
{
    const QString path = file(QStringLiteral("gone.html"));
    QVERIFY(writeFile(path, "kept\n"));
    DocumentWindow *document = open(path);
    auto *notice = control<QLabel>(document, "FileNotice_Label");
    QVERIFY(notice->isHidden());

    auto steps = ModalSteps::dismissAll();
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(path), qPrintable(notice->text()));
    QCOMPARE(document->fileNotice(), notice->text());

    QVERIFY(writeFile(path, "kept\n")); // brought back as it was
    QTRY_VERIFY(notice->isHidden());

    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(notice->isVisible());
    document->editor()->insert(QStringLiteral("still "));
    QVERIFY(m_main->mainForm().documents().save(document));
    QCOMPARE(readFile(path), QByteArray("still kept\n"));
    QVERIFY(notice->isHidden());
    waitPastSettling();
    QVERIFY2(steps->seen().isEmpty(), qPrintable(steps->seen().join(QLatin1Char('\n'))));
}

// Velinor's own saves (which put a new file in the old one's place) ask nothing, nor does a file
// written again with the bytes it held; and the file that replaced the old one is still watched.
void TestDiskChanges::ownSavesAndSameBytesRaiseNothing()
{
    const QString path = file(QStringLiteral("own.html"));
    QVERIFY(writeFile(path, "a\n"));
    DocumentWindow *document = open(path);
    {
        auto steps = ModalSteps::dismissAll();
        for (const char *typed : {"b", "c"}) {
            document->editor()->insert(QString::fromLatin1(typed));
            QVERIFY(m_main->mainForm().documents().save(document));
        }
        const QByteArray own = readFile(path);
        QVERIFY(replaceFile(path, own)); // a checkout writing what is there
        QVERIFY(writeInPlace(path, own));
        waitPastSettling();
        watch().checkNow();
        QVERIFY2(steps->seen().isEmpty(), qPrintable(steps->seen().join(QLatin1Char('\n'))));
    }
    ModalSteps steps({press("Reload_Button")}, ModalSteps::Others::Dismiss);
    QVERIFY(writeInPlace(path, "changed elsewhere\n"));
    QTRY_COMPARE(steps.remaining(), 0);
    QCOMPARE(editorText(document->editor()), QStringLiteral("changed elsewhere"));
}

// A reload takes the file's bytes as opening it would, keeps what the bytes leave open (a file
// without a line break, plain ASCII in a UTF-8 document), so that saving it untouched writes the
// other program's bytes back exactly; it keeps the caret's line and is one step of undo.
void TestDiskChanges::reloadKeepsFormatCaretAndUndo_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("afterText");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineBreak");

    const int cp1250 = int(TextEncoding::Windows1250), utf8 = int(TextEncoding::Utf8);
    QTest::newRow("windows-1250, CRLF")
        << QByteArray("a\r\nb\r\n\x9elu\x9didlo\r\nc\r\n") << QByteArray("a\r\nb\r\n\x9elu\x9dou\xe8k\xfd\r\nc\r\nd\r\n")
        << QStringLiteral("a\nb\nžluťoučký\nc\nd") << cp1250 << int(LineBreak::CRLF);
    QTest::newRow("UTF-8, LF") << QByteArray("a\nb\nč\n") << QByteArray("a\nb\nčř\nx\n")
                               << QStringLiteral("a\nb\nčř\nx") << utf8 << int(LineBreak::LF);
    QTest::newRow("UTF-8 document, now plain ASCII") << QByteArray("a\nb\nč\n") << QByteArray("a\nb\nc\nd\n")
                                                     << QStringLiteral("a\nb\nc\nd") << utf8 << int(LineBreak::LF);
    QTest::newRow("no line break left") << QByteArray("a\nb\nc\n") << QByteArray("one line")
                                        << QStringLiteral("one line") << cp1250 << int(LineBreak::LF);
}

void TestDiskChanges::reloadKeepsFormatCaretAndUndo()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, afterText);
    QFETCH(int, encoding);
    QFETCH(int, lineBreak);

    const QString path = file(QStringLiteral("format.html"));
    QVERIFY(writeFile(path, before));
    DiskWatch::setReloadsUnasked(true);
    SyntaxEdit *editor = open(path)->editor();
    const QString textBefore = editorText(editor);
    editor->setCaretLine(3);
    editor->setCaretColumn(2);

    QVERIFY(replaceFile(path, after));
    QTRY_COMPARE(editorText(editor), afterText);
    QCOMPARE(int(editor->encoding()), encoding);
    QCOMPARE(int(editor->lineBreak()), lineBreak);
    QVERIFY(!editor->isModified());
    const int lines = std::max(1, int(afterText.count(QLatin1Char('\n'))) + 1);
    QCOMPARE(editor->caret().line, std::min(3, lines));

    // Saved untouched, the file is what the other program wrote, byte for byte.
    QVERIFY(m_main->mainForm().documents().save(m_main->mainForm().documents().activeWindow()));
    QCOMPARE(readFile(path), after.endsWith('\n') ? after : after + "\n");

    // One undo brings the text before the reload back, as a change.
    editor->undo();
    QCOMPARE(editorText(editor), textBefore);
    QVERIFY(editor->isModified());
}

QTEST_MAIN(TestDiskChanges)
#include "test_disk_changes.moc"
