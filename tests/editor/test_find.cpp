// The search of a document: the engine on UTF-8 text, the searcher on a real editor (matches kept
// through edits, marks only around the view, replace all as one undo step, search in a selection,
// the wrap notice), and the find bar driven with key events.

#include "base/search_pattern.h"
#include "editor/document_searcher.h"
#include "editor/search_marks.h"
#include "editor/syntax_edit.h"
#include "editor/text_search.h"
#include "support/ui_test_support.h"
#include "widgets/find_bar.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Sci = QsciScintillaBase;

// The matched pieces of the text, joined by "|".
QString matchedPieces(const QByteArray &text, const std::vector<TextMatch> &matches)
{
    // Each match is a byte range of the UTF-8 text, from start up to but not including end, so
    // each piece is cut from the bytes before decoding. An empty vector gives an empty string.
    QStringList pieces;
    for (const TextMatch &match : matches)
        pieces << QString::fromUtf8(text.mid(match.start, match.end - match.start));
    return pieces.join(u'|');
}

// Rebuilds the text with each replacement spliced in. The bytes from the end of the previous match
// up to this match's start are copied, then the replacement text. This relies on the replacements
// coming in ascending order without overlap, because at only moves forward.
QByteArray replaced(const QByteArray &text, const std::vector<TextReplacement> &replacements)
{
    QByteArray out;
    qint64 at = 0;
    for (const TextReplacement &replacement : replacements) {
        out += text.mid(at, replacement.match.start - at) + replacement.text;
        at = replacement.match.end;
    }
    // The tail after the last match. With no replacements, this is the whole text.
    return out + text.mid(at);
}

// SCI_INDICATORVALUEAT gives the value of the indicator at a byte position, and zero where the
// indicator is not set.
bool hasIndicator(SyntaxEdit &editor, int indicator, qint64 position)
{
    return editor.SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, position) != 0;
}

// The bytes of the editor's contents, so that positions compare directly with TextMatch offsets.
QByteArray editorText(SyntaxEdit &editor)
{
    return editor.utf8Text();
}

} // namespace

// Qt Test runs each private slot as one test. A slot ending in _data supplies rows that the slot
// of the same name reads with QFETCH.
class TestFind : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatTheOptionsSay_data();
    void findsWhatTheOptionsSay();
    void replacementsExpandGroups_data();
    void replacementsExpandGroups();
    void replaceAllIsOneUndoStep();
    void searchInSelectionWrapsWithNotice();
    void matchesFollowEdits();
    void marksOnlyAroundTheView();
    void runawayPatternDoesNotBlock();
    void findBarByKeys();

private:
    testsupport::ScratchProgramFolder m_folder; // the bar remembers its text in setup/
};

// Each row holds the search text and its three options, the UTF-8 subject, a byte range whose
// negative end means the end of the subject, and the expected matches joined by "|".
void TestFind::findsWhatTheOptionsSay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("regularExpression");
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<qint64>("rangeStart");
    QTest::addColumn<qint64>("rangeEnd");
    QTest::addColumn<QString>("expected");

    // With case ignored, the first three words match. "koňský" differs from "kůň" in its second
    // letter, so it never matches.
    const QByteArray horse = "Kůň kůň KŮŇ koňský";
    QTest::newRow("any case, Czech letters") << "kůň" << false << false << false << horse << 0LL << -1LL << "Kůň|kůň|KŮŇ";
    QTest::newRow("match case") << "kůň" << true << false << false << horse << 0LL << -1LL << "kůň";
    QTest::newRow("plain text is literal") << "a.c" << false << false << false << QByteArray("abc a.c") << 0LL << -1LL << "a.c";
    // "concat" and "cat_x" do not count, because an underscore is a word character. A dot or a
    // bracket bounds a word, which gives three matches.
    QTest::newRow("whole words") << "cat" << false << true << false << QByteArray("cat concat cat_x cat. (cat)") << 0LL << -1LL
                                 << "cat|cat|cat";
    // ň and č are word characters, so "koň" and "kočka" hold no whole word "ko".
    QTest::newRow("whole words, Czech word characters") << "ko" << false << true << false << QByteArray("ko koň kočka ko") << 0LL
                                                        << -1LL << "ko|ko";
    // \w must take Czech letters for the whole words to be matched. Case is ignored, so ž also
    // matches Ž. "Příliš" fails because it does not start with ž.
    QTest::newRow("expression with letters of any script") << "\\bž\\w+" << false << false << true
                                                           << QByteArray("Příliš žluťoučký kůň Žába") << 0LL << -1LL
                                                           << "žluťoučký|Žába";
    // a* matches an empty string at "b", "c" and the space. Only non-empty matches are kept, which
    // leaves "aaa" and "a".
    QTest::newRow("no empty matches") << "a*" << false << false << true << QByteArray("baaac a") << 0LL << -1LL << "aaa|a";
    QTest::newRow("across a line break") << "a\\nb" << false << false << true << QByteArray("a\nb a b") << 0LL << -1LL << "a\nb";
    // ^ matches after each line break. So the "<p>" starting the third line counts, but the one
    // after a space does not.
    QTest::newRow("line anchors") << "^<p>" << false << false << true << QByteArray("<p>x\n <p>\n<p>") << 0LL << -1LL << "<p>|<p>";
    // \xff and the lone trailing \xc3 are not valid UTF-8. They are stepped over, and the x on
    // either side still matches.
    QTest::newRow("bytes that form no character are skipped") << "x" << false << false << false << QByteArray("x\xff" "x\xc3") << 0LL
                                                              << -1LL << "x|x";
    // Range 3..8 takes the matches at bytes 3 and 6. Those at 0 and 9 lie outside.
    QTest::newRow("in a range") << "ab" << false << false << false << QByteArray("ab ab ab ab") << 3LL << 8LL << "ab|ab";
    // The subject is cut at byte 5, so $ matches there and the "b" at byte 4 counts. The last "b",
    // at byte 7, is outside.
    QTest::newRow("a range ends the subject") << "b$" << false << false << true << QByteArray("ab ab ab") << 0LL << 5LL << "b";
    // The range starts at byte 1, but the look-behind still sees the "a" at byte 0. So the "b" at
    // byte 1 matches, as does the one at byte 3.
    QTest::newRow("look-behind sees before the range") << "(?<=a)b" << false << false << true << QByteArray("abab") << 1LL << -1LL
                                                       << "b|b";
    // An expression that fails to compile gives no matches rather than an error.
    QTest::newRow("invalid expression finds nothing") << "a(" << false << false << true << QByteArray("a(") << 0LL << -1LL << "";
}

void TestFind::findsWhatTheOptionsSay()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(bool, regularExpression);
    QFETCH(QByteArray, subject);
    QFETCH(qint64, rangeStart);
    QFETCH(qint64, rangeEnd);
    QFETCH(QString, expected);
    // The options become one expression, which is then run over the byte subject within the given
    // range.
    const QRegularExpression expression = searchExpression({text, matchCase, wholeWords, regularExpression});
    const std::vector<TextMatch> matches = findMatches(subject, expression, {rangeStart, rangeEnd});
    QCOMPARE(matchedPieces(subject, matches), expected);
    // The UTF-16 search of the same options agrees on the whole text.
    if (expression.isValid() && rangeStart == 0 && rangeEnd < 0 && QString::fromUtf8(subject).toUtf8() == subject) {
        // Qt's own UTF-16 matching is run as a cross-check. It needs a valid expression, the whole
        // subject, and bytes that survive a UTF-8 round trip unchanged, so the invalid-byte row
        // and the range rows are left out.
        QStringList pieces;
        auto all = expression.globalMatch(QString::fromUtf8(subject));
        while (all.hasNext()) {
            const QString piece = all.next().captured();
            // globalMatch also yields empty matches, as a* does. The byte search drops those, so
            // they are dropped here too.
            if (!piece.isEmpty())
                pieces << piece;
        }
        QCOMPARE(pieces.join(u'|'), expected);
    }
}

// Each row holds the search text, whether it is an expression, the subject, the replacement
// template and the expected result. Case and whole words are always off here.
void TestFind::replacementsExpandGroups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("regularExpression");
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("expected");

    // Plain search ignores case, so "Kůň" is replaced as well.
    QTest::newRow("plain") << "kůň" << false << QByteArray("kůň a Kůň") << "kůň" << QByteArray("kůň a kůň");
    // Without the expression option, $1 and \1 are copied as written.
    QTest::newRow("plain takes $1 as it stands") << "x" << false << QByteArray("x") << "$1\\1" << QByteArray("$1\\1");
    // \2 and $1 both name groups, so "jan@seznam" becomes "seznam – jan".
    QTest::newRow("back-references") << "(\\w+)@(\\w+)" << true << QByteArray("jan@seznam, eva@post") << "\\2 – $1"
                                     << QByteArray("seznam – jan, post – eva");
    // ${tag} is the named group and $0 the whole match, so "b>" becomes "b" followed by "b>".
    QTest::newRow("named group and whole match") << "(?<tag>b|i)>" << true << QByteArray("<b>x</i>") << "${tag}$0"
                                                 << QByteArray("<bb>x</ii>");
    // The escape \n in the replacement becomes a real line break.
    QTest::newRow("line break in the replacement") << "; " << true << QByteArray("a; b") << ";\\n" << QByteArray("a;\nb");
    // The "<" the look-behind needs lies outside the match, so the search must see the match's
    // surroundings. \U gives a plain U: "p" becomes "Up", not "P".
    QTest::newRow("look-behind in the match's surroundings") << "(?<=<)(\\w+)" << true << QByteArray("<p> p <div>")
                                                            << "\\U$1" << QByteArray("<Up> p <Udiv>");
    // The "o" comes after two-byte letters (ž, ť), so the group offsets must be right in bytes.
    // "ou" is swapped to "uo".
    QTest::newRow("after Czech letters") << "(o)(\\w)" << true << QByteArray("žluťoučký") << "$2$1"
                                         << QByteArray("žluťuočký");
}

void TestFind::replacementsExpandGroups()
{
    QFETCH(QString, text);
    QFETCH(bool, regularExpression);
    QFETCH(QByteArray, subject);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, expected);
    const QRegularExpression expression = searchExpression({text, false, false, regularExpression});
    QCOMPARE(replaced(subject, findReplacements(subject, expression, replacement, regularExpression)), expected);
}

void TestFind::replaceAllIsOneUndoStep()
{
    SyntaxEdit editor;
    QByteArray original;
    for (int i = 0; i < 2000; ++i)
        original += "<p class=\"r" + QByteArray::number(i) + "\">kůň</p>\n";
    editor.setText(QString::fromUtf8(original));
    // The modified flag is reset so that the later isModified check shows the replacement set it.
    editor.clearModified();
    original = editorText(editor); // the component keeps no break after the last line
    DocumentSearcher searcher(&editor);
    QSignalSpy replaced(&searcher, &DocumentSearcher::replacedAll);
    // Group 1 is the number and group 2 the word. The template turns r0">kůň into kůň-0">kůň.
    searcher.search({QStringLiteral("r(\\d+)\">(\\w+)"), false, false, true});
    searcher.replaceAll(QStringLiteral("$2-$1\">$2"));
    // replaceAll finishes later and reports through replacedAll. The signal's first argument is
    // the count of replacements made.
    QVERIFY(replaced.wait(10000));
    QCOMPARE(replaced.first().first().toInt(), 2000);
    QVERIFY(editorText(editor).startsWith("<p class=\"kůň-0\">kůň</p>\n<p class=\"kůň-1\">"));
    QVERIFY(editor.isModified());
    // The text changed, so the matches are read only once searching has stopped.
    QTRY_VERIFY(!searcher.isSearching());
    QCOMPARE(searcher.matches().size(), size_t(0)); // what was replaced is gone
    // A single undo brings back the whole original, so all 2000 replacements made one undo step.
    editor.undo();
    QCOMPARE(editorText(editor), original);
    editor.redo();
    QVERIFY(editorText(editor).startsWith("<p class=\"kůň-0\">"));
}

void TestFind::searchInSelectionWrapsWithNotice()
{
    SyntaxEdit editor;
    editor.setText(QStringLiteral("ab\nab ab\nab ab\nab\n"));
    DocumentSearcher searcher(&editor);
    QSignalSpy steps(&searcher, &DocumentSearcher::stepped);
    // Lines 2 and 3 only: bytes 3..14.
    searcher.search({QStringLiteral("ab"), false, false, false}, SearchRange{3, 14});
    QTRY_VERIFY(!searcher.isSearching());
    // The four matches sit at bytes 3, 6, 9 and 12. The first and last lines lie outside the
    // range.
    QCOMPARE(searcher.matches().size(), size_t(4));
    // The caret is put at byte 3, where the first match starts, so the first forward step lands on
    // that match.
    editor.SendScintilla(Sci::SCI_SETEMPTYSELECTION, 3UL);
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        searcher.findNext(DocumentSearcher::Direction::Forward);
        // Each entry is the selection start and the one-based match number.
        visited << QString::number(editor.SendScintilla(Sci::SCI_GETSELECTIONSTART)) + QLatin1Char(':')
                       + QString::number(searcher.currentIndex() + 1);
    }
    // The fifth step passes the last match and comes back to the first match of the range, not to
    // byte 0.
    QCOMPARE(visited.join(u' '), QStringLiteral("3:1 6:2 9:3 12:4 3:1"));
    QCOMPARE(steps.size(), 5);
    QCOMPARE(steps.at(3).first().value<DocumentSearcher::Step>(), DocumentSearcher::Step::Found);
    // Only the step that goes round reports Wrapped. The earlier ones report Found.
    QCOMPARE(steps.at(4).first().value<DocumentSearcher::Step>(), DocumentSearcher::Step::Wrapped);
    // Backwards from the first match wraps to the last one in the selection.
    searcher.findNext(DocumentSearcher::Direction::Backward);
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETSELECTIONSTART), 12L);
    QCOMPARE(steps.last().first().value<DocumentSearcher::Step>(), DocumentSearcher::Step::Wrapped);

    // Replace all stays in the selection too.
    QSignalSpy replaced(&searcher, &DocumentSearcher::replacedAll);
    searcher.replaceAll(QStringLiteral("X"));
    QVERIFY(replaced.wait(5000));
    // Only the four matches inside the range are replaced. The lines outside it keep their "ab".
    QCOMPARE(editorText(editor), QByteArray("ab\nX X\nX X\nab"));
}

void TestFind::matchesFollowEdits()
{
    SyntaxEdit editor;
    editor.setText(QStringLiteral("one two one two one\n"));
    DocumentSearcher searcher(&editor);
    searcher.search({QStringLiteral("one"), false, false, false});
    QTRY_VERIFY(!searcher.isSearching());
    QCOMPARE(searcher.matches().size(), size_t(3));
    // Text typed before the matches moves them; an edit inside one drops it until the next search.
    editor.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "ňň ");
    // Byte 14 falls inside the second match (13..16), which breaks it.
    editor.SendScintilla(Sci::SCI_INSERTTEXT, 14UL, "X"); // "ňň one two oXne ..."
    const QByteArray text = editorText(editor);
    QCOMPARE(matchedPieces(text, searcher.matches()), QStringLiteral("one|one"));
    // The first match has moved by the 5 bytes of "ňň ".
    QCOMPARE(searcher.matches().front().start, qint64(5));
    // Once typing pauses the text is searched again.
    editor.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "one ");
    QTRY_COMPARE(matchedPieces(editorText(editor), searcher.matches()), QStringLiteral("one|one|one"));
}

void TestFind::marksOnlyAroundTheView()
{
    SyntaxEdit editor;
    QString text;
    // 5000 lines, each with one match, far more than a view 300 pixels high shows.
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("line %1 kůň\n").arg(i);
    editor.setText(text);
    editor.resize(600, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    DocumentSearcher searcher(&editor);
    SearchMarks marks(&searcher);
    searcher.search({QStringLiteral("kůň"), false, false, false});
    QTRY_VERIFY(!searcher.isSearching());
    QCOMPARE(searcher.matches().size(), size_t(5000));
    const TextMatch first = searcher.matches().front();
    const TextMatch last = searcher.matches().back();
    // Only matches near the view get the match indicator: the first line is shown and the last is
    // not.
    QVERIFY(hasIndicator(editor, DocumentSearcher::kMatchIndicator, first.start));
    QVERIFY(!hasIndicator(editor, DocumentSearcher::kMatchIndicator, last.start));
    // Every match has its mark beside the scroll bar: they fill the track from top to bottom.
    QVERIFY(!marks.rows().empty());
    QVERIFY(marks.rows().front());
    QVERIFY(marks.rows().back());
    // The current match is marked apart; the view at the end marks what is there.
    searcher.findNext(DocumentSearcher::Direction::Backward);
    QCOMPARE(searcher.currentIndex(), 4999);
    QTRY_VERIFY(hasIndicator(editor, DocumentSearcher::kMatchIndicator, last.start));
    QVERIFY(hasIndicator(editor, DocumentSearcher::kCurrentIndicator, last.start));
    // The marks near the old view are taken away once the view has moved.
    QVERIFY(!hasIndicator(editor, DocumentSearcher::kMatchIndicator, first.start));
    // clear() removes both indicators.
    searcher.clear();
    QVERIFY(!hasIndicator(editor, DocumentSearcher::kMatchIndicator, last.start));
    QVERIFY(!hasIndicator(editor, DocumentSearcher::kCurrentIndicator, last.start));
}

void TestFind::runawayPatternDoesNotBlock()
{
    SyntaxEdit editor;
    // (a+)+$ on 200000 a's followed by "!" never matches and can backtrack for a very long time.
    editor.setText(QString(200000, u'a') + QStringLiteral("!\n"));
    DocumentSearcher searcher(&editor);
    QElapsedTimer clock;
    clock.start();
    searcher.search({QStringLiteral("(a+)+$"), false, false, true});
    QVERIFY(clock.elapsed() < 500); // the search itself runs on a worker
    // The program keeps handling events meanwhile, and a newer search replaces the runaway one.
    bool ticked = false;
    // The timer firing shows that the event loop keeps running while the worker is busy.
    QTimer::singleShot(10, this, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    // The new search must take over. As plain text, "a!" has exactly one match, at the end.
    searcher.search({QStringLiteral("a!"), false, false, false});
    QTRY_VERIFY_WITH_TIMEOUT(!searcher.isSearching(), 30000);
    QCOMPARE(searcher.matches().size(), size_t(1));
}

void TestFind::findBarByKeys()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new SyntaxEdit(&window);
    editor->setText(QStringLiteral("kůň\nKůň a kůňský kůň\nkoňský kůň\n"));
    layout->addWidget(editor);
    auto *bar = new FindBar(editor, &window);
    layout->addWidget(bar);
    window.resize(700, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    // The caret starts at byte 0, so the first match counted from the caret is the one at byte 0.
    editor->SendScintilla(Sci::SCI_SETEMPTYSELECTION, 0UL);

    bar->open(FindBar::Mode::Replace);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->findField()->hasFocus());
    // As-you-type: the first match from the caret is selected and counted.
    QTest::keyClicks(bar->findField(), QStringLiteral("k"));
    // ů and ň are sent as key events that carry the letter as text, with no key code.
    for (const QString &letter : {QStringLiteral("ů"), QStringLiteral("ň")})
        QTest::sendKeyEvent(QTest::Click, bar->findField(), Qt::Key_unknown, letter, Qt::NoModifier);
    QCOMPARE(bar->findField()->text(), QStringLiteral("kůň"));
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("1 z 5"));
    QCOMPARE(editor->selectedText(), QStringLiteral("kůň"));
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETSELECTIONSTART), 0L);
    QVERIFY(bar->findField()->hasFocus());

    // Whole words and match case narrow it; Enter steps on, and round the end with a notice.
    bar->findChild<QCheckBox *>(QStringLiteral("CelaSlova_CheckBox"))->setChecked(true);
    bar->findChild<QCheckBox *>(QStringLiteral("VelikostPismen_CheckBox"))->setChecked(true);
    // Whole words drops kůňský and match case drops Kůň, which leaves 3.
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("1 z 3"));
    QTest::keyClick(bar->findField(), Qt::Key_Return);
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("2 z 3"));
    QTest::keyClick(bar->findField(), Qt::Key_Return);
    QTest::keyClick(bar->findField(), Qt::Key_Return);
    // Two more presses of Enter go from 2 to 3, then round to 1, and the notice appears.
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("1 z 3"));
    QVERIFY(bar->noticeLabel()->isVisible());
    QVERIFY(bar->noticeLabel()->text().contains(QStringLiteral("od začátku")));
    // Shift+Enter goes backwards, round from 1 to 3.
    QTest::keyClick(bar->findField(), Qt::Key_Return, Qt::ShiftModifier);
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("3 z 3"));

    // Replace by Enter in the replacement field: the selected match, then on to the next.
    bar->replaceField()->setFocus();
    bar->replaceField()->clear();
    QTest::keyClicks(bar->replaceField(), QStringLiteral("HORSE"));
    // The selected third match, on the last line, is replaced. With one match fewer, the next step
    // wraps to 1 of 2.
    QTest::keyClick(bar->replaceField(), Qt::Key_Return);
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("1 z 2"));
    QCOMPARE(editorText(*editor), QByteArray("kůň\nKůň a kůňský kůň\nkoňský HORSE"));

    // A regular expression that does not compile says why, in place.
    bar->findChild<QCheckBox *>(QStringLiteral("RegularniVyraz_CheckBox"))->setChecked(true);
    bar->findField()->setFocus();
    // The field held "kůň", so it now reads "kůň(", which does not compile.
    QTest::keyClicks(bar->findField(), QStringLiteral("("));
    QTRY_VERIFY(bar->noticeLabel()->text().startsWith(QStringLiteral("Chybný regulární výraz")));
    // No count is shown while the expression is invalid.
    QVERIFY(bar->countLabel()->text().isEmpty());

    // Escape closes the bar, takes the marks away and returns to the text; the options are remembered.
    QTest::keyClick(bar->findField(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QTRY_VERIFY(editor->hasFocus());
    QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("setup/hledani.json"))));
    // A new bar on the same editor reads back the expression option and the last replacement.
    FindBar second(editor);
    QVERIFY(second.findChild<QCheckBox *>(QStringLiteral("RegularniVyraz_CheckBox"))->isChecked());
    QCOMPARE(second.replaceField()->text(), QStringLiteral("HORSE"));
}

QTEST_MAIN(TestFind)
#include "test_find.moc"
