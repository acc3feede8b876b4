// Spell checking in a document window: the marks, where they are made, the pop-up menu's
// corrections, the word lists, the switch, a missing dictionary and the dictionaries loaded on a
// thread of their own. A list of words stands in for the dictionary, except where the real Czech
// dictionary is the point.

#include "app/child_form.h"
#include "base/background_work.h"
#include "core/command_registry.h"
#include "editor/spell_marker.h"
#include "editor/spelling.h"
#include "editor/syntax_edit.h"
#include "support/ui_test_support.h"

#include <QMenu>
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Sci = QsciScintillaBase;
using namespace testsupport;

// Knows the words of a list; suggests the list's words of the same length.
class WordListSpeller : public Speller
{
public:
    explicit WordListSpeller(QStringList words) : m_words(std::move(words)) {}
    bool isCorrect(const QString &word) override { return m_words.contains(word); }
    QStringList suggestions(const QString &word) override
    {
        QStringList list;
        for (const QString &known : m_words)
            if (known.size() == word.size())
                list.append(known);
        return list;
    }

private:
    QStringList m_words;
};

const QStringList kKnownWords{"Dobrý", "den", "chybné", "slovo", "Chybné", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};

// The languages a factory was asked for: written on the loading thread, read by the test.
class AskedLanguages
{
public:
    void add(const QString &language)
    {
        QMutexLocker hold(&m_mutex);
        m_languages.append(language);
    }
    QStringList list() const
    {
        QMutexLocker hold(&m_mutex);
        return m_languages;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_languages;
};

// Holds a factory back until the test lets it go (ten seconds at most, so that a failing test
// cannot hang the run).
class Gate
{
public:
    void open()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> hold(m_mutex);
        m_opened.wait_for(hold, std::chrono::seconds(10), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// Spellers of kKnownWords; the factory owns what it uses, as it runs on the loading thread.
Spelling::SpellerFactory wordListFactory(std::shared_ptr<AskedLanguages> asked = {}, std::shared_ptr<Gate> gate = {})
{
    return [asked, gate](const QString &language) {
        if (asked)
            asked->add(language);
        if (gate)
            gate->pass();
        return std::make_unique<WordListSpeller>(kKnownWords);
    };
}

// The marked words of the editor's text, in order.
QStringList markedWords(SyntaxEdit *editor)
{
    QStringList words;
    const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
    const auto indicator = static_cast<unsigned long>(SpellMarker::kIndicator);
    long at = 0;
    while (at < length) {
        if (editor->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, at)) {
            const long end = editor->SendScintilla(Sci::SCI_INDICATOREND, indicator, at);
            words.append(QString::fromUtf8(editor->utf8Text().mid(at, end - at)));
            at = end;
        } else {
            const long next = editor->SendScintilla(Sci::SCI_INDICATOREND, indicator, at);
            if (next <= at)
                break;
            at = next;
        }
    }
    return words;
}

bool markedAt(SyntaxEdit *editor, long position)
{
    return editor->SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(SpellMarker::kIndicator), position);
}

} // namespace

class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marksWhatAReaderSees();
    void checksTheScreenOnly();
    void longLineCheckedWhereShown();
    void markingComesToRest();
    void popupMenuCorrectsAsOneUndoStep();
    void addedAndIgnoredWords();
    void languageFromThePageOrChosen();
    void switchRememberedInItsOwnFile();
    void nextAndPreviousMisspelt();
    void missingDictionaryToldOnce();
    void realCzechDictionaryInBothEncodings();
    void marksComeWhenTheDictionaryHasLoaded();
    void nothingLoadedWithoutAWordToCheck();
    void nextMisspeltWaitsForTheDictionary();
    void destroyedWhileLoading();

private:
    TChildForm *openWindow(const QString &text);

    std::unique_ptr<testsupport::ScratchProgramFolder> m_folder;
    CommandRegistry m_commands;
    std::unique_ptr<TChildForm> m_window;
    std::shared_ptr<AskedLanguages> m_asked;
};

void TestSpelling::init()
{
    m_folder = std::make_unique<testsupport::ScratchProgramFolder>();
    m_asked = std::make_shared<AskedLanguages>();
    Spelling::shared().setSpellerFactory(wordListFactory(m_asked));
}

void TestSpelling::cleanup()
{
    m_window.reset();
    Spelling::shared().setSpellerFactory({});
    m_folder.reset();
}

TChildForm *TestSpelling::openWindow(const QString &text)
{
    m_window = std::make_unique<TChildForm>(m_commands, QList<QKeySequence>());
    m_window->resize(600, 300);
    m_window->editor()->setText(text);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

void TestSpelling::marksWhatAReaderSees()
{
    TChildForm *window = openWindow(QStringLiteral(
        "<html><body class=\"chbne\">\n<p title=\"chbné\">Dobrý den, chbyné slovo</p>\n"
        "<script>chbne()</script><!-- chbne --><img alt=\"Chybné\" src=\"chbne.png\">\n</body></html>\n"));
    QVERIFY(window);
    QTRY_COMPARE(markedWords(window->editor()), (QStringList{"chbné", "chbyné"}));
}

void TestSpelling::checksTheScreenOnly()
{
    QString page;
    for (int line = 0; line < 3000; ++line)
        page += QStringLiteral("<p>chbyné slovo</p>\n");
    TChildForm *window = openWindow(page);
    QVERIFY(window);
    SyntaxEdit *editor = window->editor();
    QTRY_VERIFY(markedAt(editor, 3));
    const long far = editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, 2500UL) + 3;
    QVERIFY(!markedAt(editor, far));
    editor->setCaretLine(2500);
    QTRY_VERIFY(markedAt(editor, far));
}

void TestSpelling::longLineCheckedWhereShown()
{
    QString line;
    while (line.size() < 1000000)
        line += QStringLiteral("<b title=\"chbyné\">slovo chbyné</b> ");
    TChildForm *window = openWindow(line);
    QVERIFY(window);
    SyntaxEdit *editor = window->editor();
    QTRY_VERIFY(markedAt(editor, 11));
    QCOMPARE(markedWords(editor).size() < 200, true); // not the whole line
    QVERIFY(!markedAt(editor, editor->SendScintilla(Sci::SCI_GETLENGTH) - 20));
    editor->SendScintilla(Sci::SCI_DOCUMENTEND);
    const long nearEnd = editor->SendScintilla(Sci::SCI_GETLENGTH) - 10; // inside the last "chbyné"
    QTRY_VERIFY(markedAt(editor, nearEnd));
}

void TestSpelling::markingComesToRest()
{
    // Marks that change make the component report a change: the check after it must find nothing
    // to change, or the program never goes idle.
    TChildForm *window = openWindow(QStringLiteral("<p>Dobrý den, chbyné slovo</p>\n"));
    QVERIFY(window);
    SyntaxEdit *editor = window->editor();
    QTRY_VERIFY(!markedWords(editor).isEmpty());
    QSignalSpy updates(editor, &QsciScintillaBase::SCN_UPDATEUI);
    QTest::keyClick(editor, Qt::Key_X);
    QTRY_VERIFY(updates.count() > 0); // the key's own report
    // The key may bring a few more reports (its paint, the marks made anew), but they must stop: a
    // quiet window of 300 ms comes within a few seconds. A check that kept changing marks would
    // report forever. (No fixed time can be avoided for "nothing happens".)
    bool cameToRest = false;
    for (int window = 0; window < 10 && !cameToRest; ++window) {
        updates.clear();
        QTest::qWait(300);
        cameToRest = updates.isEmpty();
    }
    QVERIFY(cameToRest);
}

void TestSpelling::popupMenuCorrectsAsOneUndoStep()
{
    TChildForm *window = openWindow(QStringLiteral("<p>Dobrý den, chbyné slovo</p>\n"));
    QVERIFY(window);
    SyntaxEdit *editor = window->editor();
    const long wordStart = editor->utf8Text().indexOf("chbyné");
    QTRY_VERIFY(markedAt(editor, wordStart));
    const QPoint onWord(int(editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, wordStart + 2)),
                        int(editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, wordStart + 2)) + 3);
    emit editor->customContextMenuRequested(onWord);
    QMenu *menu = window->popupMenu();
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction *> items = menu->actions();
    QCOMPARE(items.at(0)->text(), QStringLiteral("chybné")); // the suggestions come first
    QCOMPARE(items.at(1)->text(), QStringLiteral("Chybné"));
    QCOMPARE(items.at(3)->text(), QStringLiteral("Přidat do slovníku"));
    QCOMPARE(items.at(4)->text(), QStringLiteral("Ignorovat vše"));
    menu->hide();
    items.at(0)->trigger();
    QCOMPARE(editor->text(), QStringLiteral("<p>Dobrý den, chybné slovo</p>\r\n"));
    QTRY_VERIFY(markedWords(editor).isEmpty());
    editor->undo();
    QCOMPARE(editor->text(), QStringLiteral("<p>Dobrý den, chbyné slovo</p>\r\n"));

    // Off a misspelt word the menu is as it always was.
    emit editor->customContextMenuRequested(QPoint(2, 3));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().at(0)->objectName(), QStringLiteral("NahledHtmlStranky_PopUpMenu"));
    menu->hide();
}

void TestSpelling::addedAndIgnoredWords()
{
    TChildForm *window = openWindow(QStringLiteral("<p>chbyné slovo, jiné chbne</p>\n"));
    QVERIFY(window);
    SyntaxEdit *editor = window->editor();
    QTRY_COMPARE(markedWords(editor), (QStringList{"chbyné", "jiné", "chbne"}));
    window->spellMarker()->ignoreEverywhere(QStringLiteral("jiné"));
    QTRY_COMPARE(markedWords(editor), (QStringList{"chbyné", "chbne"}));
    window->spellMarker()->addToPersonalList(QStringLiteral("chbyné"));
    QTRY_COMPARE(markedWords(editor), (QStringList{"chbne"}));
    QCOMPARE(readFile(m_folder->filePath(QStringLiteral("setup/pravopis_slovnik.txt"))), QByteArray("chbyné\n"));

    // The personal list holds for every document and the next run; ignoring, for its document only.
    Spelling::shared().setSpellerFactory(wordListFactory());
    TChildForm *other = openWindow(QStringLiteral("<p>chbyné jiné</p>\n"));
    QTRY_COMPARE(markedWords(other->editor()), (QStringList{"jiné"}));
}

void TestSpelling::languageFromThePageOrChosen()
{
    TChildForm *window = openWindow(QStringLiteral("<html lang=\"en-GB\">\n<p>chbyné</p>\n"));
    QVERIFY(window);
    QTRY_COMPARE(m_asked->list(), QStringList{"en-GB"});
    window->setSpellLanguage(SpellLanguageChoice::Czech);
    QTRY_COMPARE(m_asked->list(), (QStringList{"en-GB", "cs"}));
    QVERIFY(window->findChild<QAction *>(QStringLiteral("PravopisCestina_PopUpMenu"))->isChecked());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("PravopisPodleStranky_PopUpMenu"))->isChecked());

    // Without <html lang>, Czech.
    m_asked = std::make_shared<AskedLanguages>();
    Spelling::shared().setSpellerFactory(wordListFactory(m_asked));
    openWindow(QStringLiteral("<html><p>chbyné</p>\n"));
    QTRY_COMPARE(m_asked->list(), QStringList{"cs"});
}

void TestSpelling::switchRememberedInItsOwnFile()
{
    QVERIFY(m_folder->writeSetup("[Zobrazit]\r\nPravitko=1\r\n"));
    const QByteArray setupBefore = readFile(m_folder->setupPath());
    TChildForm *window = openWindow(QStringLiteral("<p>chbyné</p>\n"));
    QVERIFY(window);
    QTRY_COMPARE(markedWords(window->editor()), QStringList{"chbyné"});
    Spelling::shared().setEnabled(false);
    QTRY_VERIFY(markedWords(window->editor()).isEmpty());
    QCOMPARE(readFile(m_folder->setupPath()), setupBefore);
    // The next run reads the switch back.
    Spelling::shared().setSpellerFactory(wordListFactory());
    QVERIFY(!Spelling::shared().enabled());
    Spelling::shared().setEnabled(true);
    QTRY_COMPARE(markedWords(window->editor()), QStringList{"chbyné"});
    QVERIFY(readFile(m_folder->filePath(QStringLiteral("setup/pravopis.ini"))).contains("Kontrolovat=1"));
}

void TestSpelling::nextAndPreviousMisspelt()
{
    QString page = QStringLiteral("<p>prvni</p>\n");
    for (int line = 0; line < 2000; ++line)
        page += QStringLiteral("<p>slovo</p>\n");
    page += QStringLiteral("<p>druhe tretí</p>\n");
    TChildForm *window = openWindow(page);
    QVERIFY(window);
    SpellMarker *marker = window->spellMarker();
    SyntaxEdit *editor = window->editor();
    QVERIFY(marker->goToMisspelt(true));
    QCOMPARE(editor->selectedText(), QStringLiteral("prvni"));
    QVERIFY(marker->goToMisspelt(true)); // far below the screen
    QCOMPARE(editor->selectedText(), QStringLiteral("druhe"));
    QVERIFY(marker->goToMisspelt(true));
    QCOMPARE(editor->selectedText(), QStringLiteral("tretí"));
    QVERIFY(!marker->goToMisspelt(true));
    QVERIFY(marker->goToMisspelt(false));
    QCOMPARE(editor->selectedText(), QStringLiteral("druhe"));
    QVERIFY(marker->goToMisspelt(false));
    QCOMPARE(editor->selectedText(), QStringLiteral("prvni"));
    QVERIFY(!marker->goToMisspelt(false));
}

void TestSpelling::missingDictionaryToldOnce()
{
    QTemporaryDir noDictionaries;
    qputenv("VELINOR_DICTIONARY_FOLDER", noDictionaries.path().toLocal8Bit());
    Spelling::shared().setSpellerFactory({});
    QSignalSpy notices(&Spelling::shared(), &Spelling::notice);
    TChildForm *window = openWindow(QStringLiteral("<p>chbyné</p>\n<p>jiné</p>\n"));
    QVERIFY(window);
    QTRY_COMPARE(notices.count(), 1);
    window->spellMarker()->refresh();
    QTest::qWait(50);
    qunsetenv("VELINOR_DICTIONARY_FOLDER");
    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.at(0).at(0).toString().contains(QStringLiteral("„cs“")));
    QVERIFY(markedWords(window->editor()).isEmpty());
}

void TestSpelling::realCzechDictionaryInBothEncodings()
{
    Spelling::shared().setSpellerFactory({});
    QVERIFY2(Spelling::shared().waitForSpeller(QStringLiteral("cs")), "the Czech dictionary (hunspell-cs) is installed");
    const QString page = QStringLiteral("<p>Kůň skáče přes plot. Koňe skáčou.</p>\r\n");
    QStringList marks;
    for (const QByteArray &bytes : {page.toUtf8(), [&page] {
             QByteArray cp1250; // the same page in windows-1250
             for (QChar c : page)
                 cp1250 += c == QChar(0x016F) ? '\xf9' : c == QChar(0x0148) ? '\xf2' : c == QChar(0x00E1) ? '\xe1'
                         : c == QChar(0x010D) ? '\xe8' : c == QChar(0x0159) ? '\xf8' : char(c.unicode());
             return cp1250;
         }()}) {
        const QString path = m_folder->filePath(QStringLiteral("stranka.html"));
        QVERIFY(writeFile(path, bytes));
        TChildForm *window = openWindow(QString());
        window->editor()->loadFile(path);
        QTRY_VERIFY(!markedWords(window->editor()).isEmpty());
        marks.append(markedWords(window->editor()).join(QLatin1Char(',')));
    }
    QCOMPARE(marks, (QStringList{"Koňe", "Koňe"}));
}

void TestSpelling::marksComeWhenTheDictionaryHasLoaded()
{
    auto gate = std::make_shared<Gate>();
    Spelling &spelling = Spelling::shared();
    spelling.setSpellerFactory(wordListFactory(m_asked, gate));
    QSignalSpy changes(&spelling, &Spelling::changed);
    TChildForm *window = openWindow(QStringLiteral("<p>Dobrý den, chbyné slovo</p>\n"));
    QVERIFY(window);
    QTRY_VERIFY(spelling.loading(QStringLiteral("cs"))); // its words were checked: the load began
    QVERIFY(markedWords(window->editor()).isEmpty());
    // A second document of the same language asks while the dictionary loads.
    SyntaxEdit other;
    new SpellMarker(&other, spelling);
    other.setText(QStringLiteral("<p>jiné slovo</p>\n"));
    other.resize(400, 200);
    other.show();
    QVERIFY(spelling.isCorrect(QStringLiteral("cs"), QStringLiteral("chbyné")));
    QVERIFY(spelling.suggestions(QStringLiteral("cs"), QStringLiteral("chbyné"), 8).isEmpty());

    gate->open();
    // No edit: the dictionary's arrival alone makes the marks, in every document.
    QTRY_COMPARE(markedWords(window->editor()), QStringList{"chbyné"});
    QTRY_COMPARE(markedWords(&other), QStringList{"jiné"});
    QCOMPARE(changes.count(), 1);
    QVERIFY(!spelling.isCorrect(QStringLiteral("cs"), QStringLiteral("chbyné"))); // not remembered as correct
    QCOMPARE(m_asked->list(), QStringList{"cs"}); // one load for both
}

void TestSpelling::nothingLoadedWithoutAWordToCheck()
{
    TChildForm *window = openWindow(QString());
    QVERIFY(window);
    SyntaxEdit *editor = window->editor();
    editor->setText(QStringLiteral("<html><head><meta charset=\"utf-8\"></head>\n<body><img src=\"obrazek.png\">"
                                   "<script>nactiObrazky()</script></body></html>\n"));
    QTest::qWait(100); // a window in which no check may ask for a dictionary
    QVERIFY(m_asked->list().isEmpty());
    editor->setText(editor->text() + QStringLiteral("<p>slovo</p>\n"));
    QTRY_COMPARE(m_asked->list(), QStringList{"cs"});
}

void TestSpelling::nextMisspeltWaitsForTheDictionary()
{
    auto gate = std::make_shared<Gate>();
    Spelling::shared().setSpellerFactory(wordListFactory(m_asked, gate));
    TChildForm *window = openWindow(QStringLiteral("<p>slovo</p>\n<p>prvni</p>\n"));
    QVERIFY(window);
    QTRY_VERIFY(Spelling::shared().loading(QStringLiteral("cs")));
    // The command blocks the GUI thread: the dictionary is let through from another one.
    std::thread opener([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate->open();
    });
    const bool found = window->spellMarker()->goToMisspelt(true);
    opener.join();
    QVERIFY(found);
    QCOMPARE(window->editor()->selectedText(), QStringLiteral("prvni"));
}

void TestSpelling::destroyedWhileLoading()
{
    auto gate = std::make_shared<Gate>();
    auto spelling = std::make_unique<Spelling>();
    spelling->setSpellerFactory(wordListFactory(m_asked, gate));
    QVERIFY(spelling->isCorrect(QStringLiteral("cs"), QStringLiteral("chbyné")));
    QTRY_COMPARE(m_asked->list(), QStringList{"cs"}); // the factory runs
    spelling.reset();
    gate->open();
    // The load ends and its hand-over runs, finding its receiver gone.
    QTRY_VERIFY(!backgroundWorkRunning());
    QTRY_COMPARE(gate.use_count(), 1L); // the loading thread let go of its copy of the factory
}

QTEST_MAIN(TestSpelling)
#include "test_spelling.moc"
