/*
 * Checks the two text documents, the plain LineBuffer model and the SyntaxEdit widget built on
 * QScintilla, both through the shared TextDocument interface and through the widget's own keys,
 * files, colours and view. Many data-driven cases run once for each kind through makeDocument, so
 * both must give the same lines, caret and undo results. The long-line tests apply one Edit to
 * both and compare, with LineBuffer as the whole-line reference. Widget tests drive SyntaxEdit
 * with key clicks, the clipboard and raw SendScintilla messages, and several need a shown window
 * or event processing before they check. TextPosition lines and columns start at 1; Scintilla
 * positions are 0-based byte offsets.
 */
#include "contract_cases.h"

#include "app/startup_document.h"
#include "base/velinor_error.h"
#include "editor/edit.h"
#include "editor/insertion.h"
#include "editor/line_buffer.h"
#include "editor/syntax_edit.h"
#include "editor/utf8_count.h"

#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>

// Registers TextPosition and Edit as metatypes so they can be QTest data columns and be read back
// with QFETCH; without it, addColumn<TextPosition> and addColumn<Edit> do not compile.
Q_DECLARE_METATYPE(TextPosition)
Q_DECLARE_METATYPE(Edit)

namespace {

// Selects which TextDocument implementation a data row tests; rows store it as an int column and
// cast it back with Kind(kind).
enum class Kind { Buffer, Editor };

// Returns the document as an owning pointer to the shared base, so each test body is written once
// for both kinds; any value other than Buffer gives a SyntaxEdit.
std::unique_ptr<TextDocument> makeDocument(Kind kind)
{
    if (kind == Kind::Buffer)
        return std::make_unique<LineBuffer>();
    return std::make_unique<SyntaxEdit>();
}

// Ends every line with CRLF, the last one too: {"a", "b"} gives "a\r\nb\r\n", and an empty list
// gives an empty string. The contract test reads the lines back unchanged, so a final CRLF must
// not add an empty line.
QString joined(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields a marker instead of an empty array, so it can never
    // match an expected empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that QTest feeds, one at a
// time, to the slot of the same name without the suffix.
class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    void contract_data();
    void contract();
    void statusLength_data();
    void statusLength();
    void modifiedFlag_data();
    void modifiedFlag();
    void failingEditKeepsItsSteps_data();
    void failingEditKeepsItsSteps();
    void selectAllAndSelectedText_data();
    void selectAllAndSelectedText();

    void editorFileRoundTrip();
    void editorTypingAtTheStartKeepsTheMark();
    void editorLoadFailureKeepsText();
    void editorKeepsCharactersThatNeedUtf8();
    void editorPasteSplitsLines();
    void editorHighlighters();
    void editorViewGeometry();
    void jumpPaintsBeforeStylingTheTextAbove_data();
    void jumpPaintsBeforeStylingTheTextAbove();
    void editorInsertKeyTogglesOverwrite();
    void badInputNeverCrashes();
    void accessibleTextUsesCharacterOffsets();
    void typingCountsAsAChange();
    void editorKeys_data();
    void editorKeys();
    void editorKeysThatMove();
    void pasteAndTypingTrimTrailingSpaces_data();
    void pasteAndTypingTrimTrailingSpaces();
    void utf8Counting_data();
    void utf8Counting();
    void columnsOnALineEditedInTheMiddle();
    void editsOnAVeryLongLine_data();
    void editsOnAVeryLongLine();
    void randomEditsOnAVeryLongLine();
    void matchingTagsMarkedJumpedAndSelected();
    void typedStartTagClosed_data();
    void typedStartTagClosed();
    void elementFoldingMargin();
};

void TestEditor::contract_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    const auto cases = contractCases();
    // Every contract case gives two rows, one per kind, so both implementations must satisfy each
    // case; a row carries only the case's index, and the test looks the case up again.
    for (int i = 0; i < int(cases.size()); ++i) {
        QTest::addRow("line buffer: %s", cases[i].name) << int(Kind::Buffer) << i;
        QTest::addRow("editor: %s", cases[i].name) << int(Kind::Editor) << i;
    }
}

void TestEditor::contract()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    const ContractCase c = contractCases().at(index);
    auto doc = makeDocument(Kind(kind));
    // Loading the joined text and comparing it with the initial lines checks that setText splits
    // at the CRLFs before any edit runs.
    doc->setText(joined(c.initial));
    QCOMPARE(doc->lines(), c.initial);
    // The line is set before the column; the comparison then shows that the requested position was
    // taken as given.
    doc->setCaretLine(c.caret.line);
    doc->setCaretColumn(c.caret.column);
    QCOMPARE(doc->caret(), c.caret);
    if (c.selection)
        doc->select(c.selection->first, c.selection->second);

    // The edit's steps run on the document; afterwards no selection may remain, whatever selection
    // the case set up first.
    apply(c.edit, *doc);
    QCOMPARE(doc->lines(), c.expected);
    QCOMPARE(doc->caret(), c.expectedCaret);
    QVERIFY(!doc->hasSelection());

    // Undo returns to the case's afterUndo lines when it gives some, otherwise to the initial
    // lines; redo must then rebuild exactly the edited result.
    doc->undo();
    QCOMPARE(doc->lines(), c.afterUndo.value_or(c.initial));
    doc->redo();
    QCOMPARE(doc->lines(), c.expected);
}

void TestEditor::statusLength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<qint64>("length");
    // The status length counts characters, with each CRLF as two: "abc\r\nde\r\n" is 3+2+2+2 = 9,
    // and "žluť\r\n" is 4+2 = 6, although those letters take more than one byte in UTF-8. Empty
    // text has no lines, "\r\n" has one empty line, and "a\r\n\r\n" has two.
    for (Kind kind : {Kind::Buffer, Kind::Editor}) {
        const char *prefix = kind == Kind::Buffer ? "line buffer" : "editor";
        QTest::addRow("%s: no lines", prefix) << int(kind) << "" << 0 << qint64(0);
        QTest::addRow("%s: one empty line", prefix) << int(kind) << "\r\n" << 1 << qint64(2);
        QTest::addRow("%s: two lines", prefix) << int(kind) << "abc\r\nde\r\n" << 2 << qint64(9);
        QTest::addRow("%s: Czech letters count one", prefix) << int(kind) << QString::fromUtf8("žluť\r\n") << 1 << qint64(6);
        QTest::addRow("%s: last line empty", prefix) << int(kind) << "a\r\n\r\n" << 2 << qint64(5);
    }
}

void TestEditor::statusLength()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(qint64, length);
    auto doc = makeDocument(Kind(kind));
    doc->setText(text);
    QCOMPARE(doc->lineCount(), lines);
    QCOMPARE(doc->statusLength(), length);
    // text() must give back the input exactly, the final CRLF included.
    QCOMPARE(doc->text(), text);
}

void TestEditor::modifiedFlag_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("line buffer") << int(Kind::Buffer);
    QTest::newRow("editor") << int(Kind::Editor);
}

void TestEditor::modifiedFlag()
{
    QFETCH(int, kind);
    auto doc = makeDocument(Kind(kind));
    // Loading a whole text does not set the modified flag; only edits do.
    doc->setText(joined(startupDocumentLines()));
    QVERIFY(!doc->isModified());
    doc->setCaretLine(9);
    QVERIFY(!doc->isModified()); // a caret move is no change
    doc->insert(QStringLiteral("<p>"));
    QVERIFY(doc->isModified());
    // Undo back to the loaded text does not clear the flag; only clearModified does.
    doc->undo();
    QVERIFY(doc->isModified()); // stays set until cleared
    doc->clearModified();
    QVERIFY(!doc->isModified());
    doc->setText(QStringLiteral("x"));
    QVERIFY(!doc->isModified()); // replacing the whole text leaves the flag alone
    QCOMPARE(doc->lines(), QStringList{QStringLiteral("x")});
}

void TestEditor::failingEditKeepsItsSteps_data()
{
    modifiedFlag_data();
}

void TestEditor::failingEditKeepsItsSteps()
{
    QFETCH(int, kind);
    auto doc = makeDocument(Kind(kind));
    // Two inserts followed by a failing step; the lone CR in the second insert breaks the line, so
    // those steps alone give two lines.
    const Edit edit = Edit().insert(QStringLiteral("<table>")).insert(QStringLiteral("\r<tr>")).fail(QStringLiteral("'x' is not a valid integer value"));
    // apply must raise the fail step's VelinorError with its exact message; reaching QFAIL means
    // it returned normally.
    try {
        apply(edit, *doc);
        QFAIL("the edit's error was not raised");
    } catch (const VelinorError &e) {
        QCOMPARE(e.message(), QStringLiteral("'x' is not a valid integer value"));
    }
    // The steps done before the failure stay in the document.
    QCOMPARE(doc->lines(), QStringList({QStringLiteral("<table>"), QStringLiteral("<tr>")}));
    doc->undo();
    // One undo takes back both inserts together. More than one line maps to a non-empty string and
    // fails; no lines or one empty line both pass.
    QCOMPARE(doc->lineCount() <= 1 ? doc->line(0) : QStringLiteral("more"), QString());
}

void TestEditor::selectAllAndSelectedText_data()
{
    modifiedFlag_data();
}

void TestEditor::selectAllAndSelectedText()
{
    QFETCH(int, kind);
    auto doc = makeDocument(Kind(kind));
    doc->setText(QStringLiteral("ab\r\ncd\r\n"));
    // Select all takes the text without the final line break and puts the caret at the end of the
    // last line, column 3 after "cd".
    doc->selectAll();
    QCOMPARE(doc->selectedText(), QStringLiteral("ab\r\ncd"));
    QCOMPARE(doc->caret(), (TextPosition{2, 3}));
    doc->select({1, 2}, {2, 2});
    QCOMPARE(doc->selectedText(), QStringLiteral("b\r\nc"));
}

void TestEditor::editorFileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    // The file's lines end in lone CRs; the expected lines below fix how loadFile decodes these
    // bytes, and saving must bring back the same bytes.
    const QByteArray bytes("<p>\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd</p>\r<br>\r\x81\x83\r");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SyntaxEdit editor;
    editor.loadFile(path);
    QCOMPARE(editor.lines(), QStringList({QString::fromUtf8("<p>žluťoučký</p>"), QStringLiteral("<br>"),
                                          QString(QChar(0x81)) + QChar(0x83)}));
    // The line break style is taken from the file, here CR.
    QCOMPARE(editor.lineBreak(), LineBreak::CR);
    QVERIFY(!editor.isModified());
    // The loaded text is still coloured and still UTF-8 inside the component.
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLEXER), long(QsciScintillaBase::SCLEX_HTML));
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), long(QsciScintillaBase::SC_CP_UTF8));
    // A loaded document resets the component's layout keeping; a long line relies on it.
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE), long(QsciScintillaBase::SC_CACHE_PAGE));
    QCOMPARE(editor.caret(), (TextPosition{1, 1}));

    editor.setCaretLine(2);
    editor.setCaretColumn(5);
    editor.insert(QStringLiteral("\rč"));
    const QString saved = dir.filePath(QStringLiteral("saved.htm"));
    // saveFile gives false here and true when a file had to be written as UTF-8 instead: this text
    // fits the loaded encoding.
    QVERIFY(!editor.saveFile(saved));
    // The saved bytes keep the loaded encoding and the CR breaks, with the new line written in
    // that same encoding.
    QCOMPARE(readAll(saved), QByteArray("<p>\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd</p>\r<br>\r\xe8\r\x81\x83\r"));
    QVERIFY(editor.isModified()); // saving leaves the flag to the caller
}

// A file's UTF-8 byte-order mark is no character of the text: what is typed at line 1, column 1
// is saved after it, and the file stays UTF-8 with its mark.
void TestEditor::editorTypingAtTheStartKeepsTheMark()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF<p>\r\n");
    }
    SyntaxEdit editor;
    editor.loadFile(path);
    QCOMPARE(editor.caret(), (TextPosition{1, 1}));
    QTest::keyClicks(&editor, "x");
    QCOMPARE(editor.lines(), QStringList{QStringLiteral("x<p>")});
    // The file is already UTF-8, so saving it needs no switch and gives false.
    QVERIFY(!editor.saveFile(path));
    // The saved file keeps the mark, the typed text follows it, and the CRLF break read from the
    // file is kept.
    QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF" "x<p>\r\n"));
}

void TestEditor::editorLoadFailureKeepsText()
{
    // A failed load must throw before anything of the current text is replaced.
    SyntaxEdit editor;
    editor.setText(QStringLiteral("keep\r\n"));
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nope.html"));
    try {
        editor.loadFile(missing);
        QFAIL("no error for a missing file");
    } catch (const VelinorError &e) {
        // The message names the full path that could not be opened.
        QCOMPARE(e.message(), QStringLiteral("Cannot open file %1").arg(missing));
    }
    QCOMPARE(editor.lines(), QStringList{QStringLiteral("keep")});
}

void TestEditor::editorKeepsCharactersThatNeedUtf8()
{
    SyntaxEdit editor;
    // A fresh editor with no loaded file, given text containing an emoji.
    editor.insert(QString::fromUtf8("čaj 😀"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.html"));
    QVERIFY(editor.saveFile(path)); // told: the file had to be written as UTF-8
    // The file is UTF-8 with no byte-order mark, and it ends in a CRLF although none was inserted.
    QCOMPARE(readAll(path), QString::fromUtf8("čaj 😀\r\n").toUtf8());
    // After such a save the document's encoding is UTF-8.
    QCOMPARE(editor.encoding(), TextEncoding::Utf8);
}

void TestEditor::editorPasteSplitsLines()
{
    SyntaxEdit editor;
    editor.setText(QStringLiteral("XY\r\n"));
    // Column 2 is between "X" and "Y".
    editor.setCaretColumn(2);
    // The clipboard text uses a lone CR, a CRLF and a lone LF; each one splits a line, so the
    // paste gives four pieces, with the first joined to "X" and the last to "Y".
    QApplication::clipboard()->setText(QStringLiteral("a\rb\r\nc\nd"));
    editor.paste();
    QCOMPARE(editor.lines(), QStringList({"Xa", "b", "c", "dY"}));
    // A single undo removes the whole paste.
    editor.undo();
    QCOMPARE(editor.lines(), QStringList{"XY"});
}

void TestEditor::editorHighlighters()
{
    SyntaxEdit editor;
    QCOMPARE(editor.highlighter(), Highlighter::Html);
    // lexer() is the same object that highlighterLexer gives for the current highlighter.
    QCOMPARE(editor.lexer(), editor.highlighterLexer(Highlighter::Html));
    const char *languages[] = {"HTML", "CSS", "JavaScript", "PHP", "SQL", "XML"};
    // Highlighter values 0 to kHighlighterCount - 1 map, in order, to the language names in the
    // array.
    for (int i = 0; i < kHighlighterCount; ++i) {
        editor.setHighlighter(Highlighter(i));
        QCOMPARE(QString::fromLatin1(editor.lexer()->language()), QString::fromLatin1(languages[i]));
    }
    // The PHP highlighter's lexer reports itself as "phpscript".
    QCOMPARE(QString::fromLatin1(editor.highlighterLexer(Highlighter::Php)->lexer()), QStringLiteral("phpscript"));

    // A colour of its own, then "none" lets the editor's black on white show, not the colour the
    // highlighter would give tags by itself (navy).
    QsciLexer *html = editor.highlighterLexer(Highlighter::Html);
    // The first colour is the background and the second the text colour: red paper and purple text
    // land on the Tag style, which HtmlTokenClass::Key maps to.
    editor.setHtmlTokenColours(HtmlTokenClass::Key, Rgb{0xFF, 0, 0}, Rgb{0x80, 0, 0xFF});
    QCOMPARE(html->color(QsciLexerHTML::Tag), QColor(0x80, 0, 0xFF));
    QCOMPARE(html->paper(QsciLexerHTML::Tag), QColor(0xFF, 0, 0));
    // With both colours cleared, the Tag style shows black on white, not the lexer's own default,
    // which the next check proves differs from black.
    editor.setHtmlTokenColours(HtmlTokenClass::Key, std::nullopt, std::nullopt);
    QCOMPARE(html->color(QsciLexerHTML::Tag), QColor(Qt::black));
    QCOMPARE(html->paper(QsciLexerHTML::Tag), QColor(Qt::white));
    QVERIFY(html->defaultColor(QsciLexerHTML::Tag) != QColor(Qt::black));
    // The Value class maps to double-quoted strings; a text colour can be set with no paper.
    editor.setHtmlTokenColours(HtmlTokenClass::Value, std::nullopt, Rgb{0, 0x80, 0xFF});
    QCOMPARE(html->color(QsciLexerHTML::HTMLDoubleQuotedString), QColor(0, 0x80, 0xFF));
}

void TestEditor::jumpPaintsBeforeStylingTheTextAbove_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("rightAtOnce"); // the lines on screen get their final colours at once
    QTest::newRow("page text") << QString() << true;
    // A comment left open at the top reaches the lines on screen: they are corrected once the
    // styling in idle time arrives.
    QTest::newRow("a comment open from the top") << QStringLiteral("<!--") << false;
}

// Jumping to the end of a text of some 30000 lines must paint the visible lines styled before
// idle-time styling reaches them, and must end up with the same styles that styling the whole text
// gives.
void TestEditor::jumpPaintsBeforeStylingTheTextAbove()
{
    QFETCH(QString, opening);
    QFETCH(bool, rightAtOnce);
    // The opening goes before the first tag, so "<!--" leaves a comment open from the very start
    // to the end of the text.
    QString text = opening + QStringLiteral("<html>\n<body>\n");
    for (int row = 0; row < 30000; ++row)
        text += QStringLiteral("  <p class=\"r%1\">Příliš žluťoučký kůň &amp; %1</p>\n").arg(row);
    text += QStringLiteral("</body>\n</html>\n");
    // Collects one style byte for each byte position in [from, to), so two editors holding the
    // same text can be compared range by range.
    const auto stylesOf = [](SyntaxEdit &editor, long from, long to) {
        QByteArray styles;
        for (long position = from; position < to; ++position)
            styles += char(editor.SendScintilla(SyntaxEdit::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
        return styles;
    };
    SyntaxEdit reference;
    reference.setText(text);
    // An end of -1 styles up to the end of the text, so the reference has every position in its
    // final style.
    reference.SendScintilla(SyntaxEdit::SCI_COLOURISE, 0UL, -1L);

    SyntaxEdit editor;
    editor.resize(600, 300);
    editor.setText(text);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setCaretLine(editor.lineCount()); // as Ctrl+End does
    // repaint() paints at once, unlike update(), so any styling done for painting happens before
    // the checks and before idle-time styling can run.
    editor.viewport()->repaint();
    // The byte position where the first visible line starts; the jump must have scrolled past half
    // of the text.
    const long firstShown = editor.SendScintilla(SyntaxEdit::SCI_POSITIONFROMLINE,
                                                 static_cast<unsigned long>(editor.SendScintilla(SyntaxEdit::SCI_GETFIRSTVISIBLELINE)));
    const long length = editor.SendScintilla(SyntaxEdit::SCI_GETLENGTH);
    QVERIFY2(firstShown > length / 2, "the jump shows the end");
    // Painted with the text above not yet styled...
    QVERIFY(editor.SendScintilla(SyntaxEdit::SCI_GETENDSTYLED) < length / 2);
    // ...the lines on screen are styled: as the whole text styled gives them, or at least not plain.
    const QByteArray shownAtOnce = stylesOf(editor, firstShown, length);
    const QByteArray expected = stylesOf(reference, firstShown, length);
    // A comment open from the top changes the visible lines' final styles, so at first they may
    // only differ from the reference while not being all zero, the style of text that has not been
    // styled.
    if (rightAtOnce)
        QCOMPARE(shownAtOnce, expected);
    else
        QVERIFY(shownAtOnce != expected && shownAtOnce != QByteArray(shownAtOnce.size(), '\0'));
    // Idle time styles the rest, and the lines on screen end as the whole text styled gives them.
    QTRY_VERIFY_WITH_TIMEOUT(editor.SendScintilla(SyntaxEdit::SCI_GETENDSTYLED) >= length, 20000);
    QCOMPARE(stylesOf(editor, firstShown, length), expected);
}

void TestEditor::editorViewGeometry()
{
    SyntaxEdit editor;
    editor.resize(600, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // The default font's character width in pixels must fall in a plausible range, between 4 and
    // 20.
    const double width = editor.characterWidth();
    QVERIFY(width > 4 && width < 20);
    const int gutter = editor.gutterWidth();
    QVERIFY(gutter > 0);
    // Hiding the line numbers narrows the gutter, and hiding the gutter makes it 0; showing both
    // again must restore the first width exactly.
    editor.setLineNumbersVisible(false);
    QVERIFY(editor.gutterWidth() < gutter);
    editor.setGutterVisible(false);
    QCOMPARE(editor.gutterWidth(), 0);
    editor.setGutterVisible(true);
    editor.setLineNumbersVisible(true);
    QCOMPARE(editor.gutterWidth(), gutter);

    QCOMPARE(editor.firstVisibleColumn(), 1);
    const int columns = editor.visibleColumns();
    QVERIFY(columns > 20);
    // x at gutter plus kTextMargin is column 1, and ten character widths further is column 11; an
    // x inside the gutter, such as 0, still gives column 1.
    QCOMPARE(editor.columnAtX(gutter + SyntaxEdit::kTextMargin), 1);
    QCOMPARE(editor.columnAtX(gutter + SyntaxEdit::kTextMargin + int(10 * width)), 11);
    QCOMPARE(editor.columnAtX(0), 1);

    // A bigger font: wider characters, fewer columns.
    QFont big = editor.editorFont();
    // A 20-point font must make characters over 1.5 times wider, so fewer columns fit.
    big.setPointSize(20);
    editor.setEditorFont(big);
    QVERIFY(editor.characterWidth() > width * 1.5);
    QVERIFY(editor.visibleColumns() < columns);

    // Scrolled right: the first visible column follows.
    editor.setText(QString(300, QLatin1Char('x')) + QStringLiteral("\r\n"));
    // Scrolling 22 character widths, rounded to whole pixels, makes column 23 the first visible
    // one, since columns start at 1.
    editor.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, static_cast<unsigned long>(std::lround(22 * editor.characterWidth())));
    QCOMPARE(editor.firstVisibleColumn(), 23);

    editor.setRightMargin(30);
    QCOMPARE(editor.rightMargin(), 30);
    // Showing non-printable characters also sets the whitespace visibility to WsVisible.
    editor.setNonPrintableVisible(true);
    QVERIFY(editor.nonPrintableVisible());
    QCOMPARE(editor.whitespaceVisibility(), QsciScintilla::WsVisible);
}

void TestEditor::editorInsertKeyTogglesOverwrite()
{
    SyntaxEdit editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    int keys = 0;
    // Counts Insert presses reported through keyPressed; the final count of 2 shows the key is
    // still reported while it also toggles the mode.
    connect(&editor, &SyntaxEdit::keyPressed, this, [&](QKeyEvent *e) { keys += e->key() == Qt::Key_Insert; });
    QVERIFY(!editor.isOverwriteMode());
    QTest::keyClick(&editor, Qt::Key_Insert);
    QVERIFY(editor.isOverwriteMode());
    // In overwrite mode, "ab" on an empty line appends; after Home, "X" replaces the "a", giving
    // "Xb".
    QTest::keyClicks(&editor, "ab");
    QTest::keyClick(&editor, Qt::Key_Home);
    QTest::keyClicks(&editor, "X");
    QCOMPARE(editor.lines(), QStringList{"Xb"});
    QTest::keyClick(&editor, Qt::Key_Insert);
    QVERIFY(!editor.isOverwriteMode());
    QCOMPARE(keys, 2);
}

void TestEditor::badInputNeverCrashes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("binary.bin"));
    QByteArray bytes;
    quint32 seed = 7;
    // Each byte is the top byte of a linear congruential step from a fixed seed, so the same bytes
    // come every run.
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes.append(char(seed >> 24));
    }
    // No line break follows the run of 'x' bytes, so the last line is at least 1 << 20 characters
    // long.
    bytes.append(QByteArray(1 << 20, 'x')); // and a 1 MB line
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SyntaxEdit editor;
    editor.loadFile(path);
    QVERIFY(editor.lineCount() > 100);
    // maxLineWidth must cover that longest line.
    QVERIFY(editor.maxLineWidth() >= (1 << 20));
    editor.setCaretLine(editor.lineCount());
    // The column just after the last character of the last line, so the insert appends to it.
    editor.setCaretColumn(characterCount(editor.line(editor.lineCount() - 1)) + 1);
    editor.insert(QStringLiteral("<end>"));
    QVERIFY(editor.line(editor.lineCount() - 1).endsWith(QStringLiteral("x<end>")));
    // Saving this document gives false: no switch to UTF-8 is reported.
    QVERIFY(!editor.saveFile(dir.filePath(QStringLiteral("out.bin"))));
}

void TestEditor::accessibleTextUsesCharacterOffsets()
{
    SyntaxEdit editor;
    editor.setText(QString::fromUtf8("žluťoučký\r\nkůň 😀 x\r\n"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&editor);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QVERIFY(accessible->editableTextInterface());
    // Offsets count characters, not UTF-16 units: "žluťoučký" is 9, the break 1, and "kůň 😀 x" 7,
    // with the emoji counted once.
    QCOMPARE(text->characterCount(), 9 + 1 + 7); // "\n" between the lines counts one
    // Offset 10 is the start of the second line, so offsets 10 to 12 are "kůň", 13 is the space,
    // and 14 is the emoji.
    QCOMPARE(text->text(10, 13), QString::fromUtf8("kůň"));
    QCOMPARE(text->text(14, 15), QString::fromUtf8("😀"));
    editor.setCaretLine(2);
    editor.setCaretColumn(4);
    QCOMPARE(text->cursorPosition(), 13);
    text->setCursorPosition(3);
    QCOMPARE(editor.caret(), (TextPosition{1, 4}));
    text->setSelection(0, 10, 13);
    QCOMPARE(editor.selectedText(), QString::fromUtf8("kůň"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 10);
    QCOMPARE(end, 13);
    // Replacing offsets 10 to 13 changes only "kůň" and keeps the rest of the line.
    accessible->editableTextInterface()->replaceText(10, 13, QStringLiteral("pes"));
    QCOMPARE(editor.line(1), QString::fromUtf8("pes 😀 x"));
}

void TestEditor::typingCountsAsAChange()
{
    SyntaxEdit editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // An empty text has no lines at all, not one empty line.
    editor.setText(QString());
    QCOMPARE(editor.lineCount(), 0);
    int statusChanges = 0;
    // Typing must emit statusChanged at least once, not only change the text.
    connect(&editor, &SyntaxEdit::statusChanged, this, [&] { ++statusChanges; });
    QTest::keyClicks(&editor, "ab");
    QVERIFY(editor.isModified());
    QVERIFY(statusChanges > 0);
    QCOMPARE(editor.lines(), QStringList{"ab"});
    editor.clearModified();
    QVERIFY(!editor.isModified());
    QTest::keyClick(&editor, Qt::Key_Backspace); // any change, deletions too
    QVERIFY(editor.isModified());
    editor.clearModified();
    // Undo after clearModified sets the flag again, as an edit would.
    editor.undo(); // undo is a change as well
    QVERIFY(editor.isModified());
    // A line typed longer than the caret's range widens it.
    editor.setText(QString());
    QTest::keyClicks(&editor, QByteArray(1100, 'x').constData());
    // Typing 1100 characters raises maxLineWidth to 1101, one past the line's length, so the caret
    // can stand after its last character; the value updates only when the component next updates
    // its view.
    QTRY_COMPARE(editor.maxLineWidth(), 1101); // noticed when the component next updates its view
}

// The editor's own keys, as a table: what each does to a small text. Keys the table does not give
// to an editing action change nothing.
void TestEditor::editorKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextPosition>("caretAt");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TextPosition>("caretAfter");

    // The two modifier sets are stored as ints because the modifiers column is an int.
    const int ctrl = Qt::ControlModifier, shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    const QString three = QStringLiteral("ab\r\ncd\r\nef\r\n");
    QTest::newRow("Ctrl+Y deletes the line") << three << TextPosition{2, 2} << false << int(Qt::Key_Y) << ctrl
                                             << QStringList{"ab", "ef"} << TextPosition{2, 1};
    QTest::newRow("Shift+Ctrl+Y deletes to the line end") << three << TextPosition{2, 2} << false << int(Qt::Key_Y)
                                                          << shiftCtrl << QStringList{"ab", "c", "ef"} << TextPosition{2, 2};
    QTest::newRow("Ctrl+T deletes a word") << QStringLiteral("foo bar\r\n") << TextPosition{1, 1} << false
                                           << int(Qt::Key_T) << ctrl << QStringList{"bar"} << TextPosition{1, 1};
    // From column 8, after "bar", the word goes; the space left at the line's end is trimmed too,
    // while the caret stays at column 5, where the word began.
    QTest::newRow("Ctrl+Backspace deletes the last word, not the space") << QStringLiteral("foo bar\r\n") << TextPosition{1, 8} << false
                                                          << int(Qt::Key_Backspace) << ctrl << QStringList{"foo"}
                                                          << TextPosition{1, 5};
    // Ctrl+N splits the line at the caret, as Enter does, but the caret stays on the first part at
    // column 2.
    QTest::newRow("Ctrl+N inserts a line, the caret stays") << QStringLiteral("ab\r\n") << TextPosition{1, 2} << false
                                                            << int(Qt::Key_N) << ctrl << QStringList{"a", "b"}
                                                            << TextPosition{1, 2};
    QTest::newRow("Ctrl+M breaks the line") << QStringLiteral("ab\r\n") << TextPosition{1, 2} << false << int(Qt::Key_M)
                                            << ctrl << QStringList{"a", "b"} << TextPosition{2, 1};
    QTest::newRow("Shift+Ctrl+I indents the block") << QStringLiteral("a\r\nb\r\n") << TextPosition{1, 1} << true
                                                    << int(Qt::Key_I) << shiftCtrl << QStringList{"  a", "  b"}
                                                    << TextPosition{2, 4};
    // Two spaces come off "    a", and "b", having none, stays as it is.
    QTest::newRow("Shift+Ctrl+U unindents, never upper-cases") << QStringLiteral("    a\r\nb\r\n") << TextPosition{1, 1}
                                                               << true << int(Qt::Key_U) << shiftCtrl
                                                               << QStringList{"  a", "b"} << TextPosition{2, 2};
    QTest::newRow("Shift+Ctrl+L selects lines, deletes nothing") << three << TextPosition{2, 1} << false << int(Qt::Key_L)
                                                                 << shiftCtrl << QStringList{"ab", "cd", "ef"}
                                                                 << TextPosition{2, 1};
    // Keys that write a line leave no spaces at its end.
    QTest::newRow("Backspace leaves no space at the end") << QStringLiteral("abc d\r\n") << TextPosition{1, 6} << false
                                                          << int(Qt::Key_Backspace) << 0 << QStringList{"abc"}
                                                          << TextPosition{1, 5};
    QTest::newRow("Enter after a space") << QStringLiteral("ab cd\r\n") << TextPosition{1, 4} << false
                                         << int(Qt::Key_Return) << 0 << QStringList{"ab", "cd"} << TextPosition{2, 1};
    // The new line after "  ab" holds no spaces, yet the caret waits at column 3, under the
    // indent.
    QTest::newRow("Enter indents in the free space") << QStringLiteral("  ab\r\n") << TextPosition{1, 5} << false
                                                     << int(Qt::Key_Return) << 0 << QStringList{"  ab", ""}
                                                     << TextPosition{2, 3};
    // Column 3 jumps to column 9, the next tab stop eight columns on, without writing anything at
    // the line's end.
    QTest::newRow("Tab at the end moves the caret only") << QStringLiteral("ab\r\n") << TextPosition{1, 3} << false
                                                         << int(Qt::Key_Tab) << 0 << QStringList{"ab"}
                                                         << TextPosition{1, 9};
    // At column 1, Tab inserts eight spaces before "ab", so the caret lands at column 9.
    QTest::newRow("Tab inside the line") << QStringLiteral("ab\r\n") << TextPosition{1, 1} << false << int(Qt::Key_Tab)
                                         << 0 << QStringList{"        ab"} << TextPosition{1, 9};
    QTest::newRow("Delete at the end joins the lines") << QStringLiteral("ab\r\ncd\r\n") << TextPosition{1, 3} << false
                                                       << int(Qt::Key_Delete) << 0 << QStringList{"abcd"}
                                                       << TextPosition{1, 3};
    QTest::newRow("Shift+Ctrl+I leaves empty lines empty") << QStringLiteral("a\r\n\r\nb\r\n") << TextPosition{1, 1} << true
                                                           << int(Qt::Key_I) << shiftCtrl << QStringList{"  a", "", "  b"}
                                                           << TextPosition{3, 4};
    QTest::newRow("Ctrl+1 types nothing") << three << TextPosition{1, 1} << false << int(Qt::Key_1) << ctrl
                                          << QStringList{"ab", "cd", "ef"} << TextPosition{1, 1};
    // The component's own keys that would change the text.
    for (int key : {int(Qt::Key_L), int(Qt::Key_D), int(Qt::Key_U), int(Qt::Key_Delete)})
        QTest::addRow("Ctrl+%s changes nothing", qPrintable(QKeySequence(key).toString()))
            << three << TextPosition{2, 2} << true << key << ctrl << QStringList{"ab", "cd", "ef"} << TextPosition{3, 3};
    // Without a selection, these Shift+Ctrl keys change nothing either.
    for (int key : {int(Qt::Key_T), int(Qt::Key_Delete), int(Qt::Key_Backspace)})
        QTest::addRow("Shift+Ctrl+%s changes nothing", qPrintable(QKeySequence(key).toString()))
            << three << TextPosition{2, 2} << false << key << shiftCtrl << QStringList{"ab", "cd", "ef"} << TextPosition{2, 2};
}

void TestEditor::editorKeys()
{
    QFETCH(QString, text);
    QFETCH(TextPosition, caretAt);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, lines);
    QFETCH(TextPosition, caretAfter);
    SyntaxEdit editor;
    editor.setText(text);
    editor.setCaretLine(caretAt.line);
    editor.setCaretColumn(caretAt.column);
    // Select all comes after the caret is placed, so it replaces that position with a selection.
    if (selectAll)
        editor.selectAll();
    QTest::keyClick(&editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(editor.lines(), lines);
    QCOMPARE(editor.caret(), caretAfter);
}

// Bookmarks, selection modes, the matching bracket and undo on Alt+Backspace.
void TestEditor::editorKeysThatMove()
{
    SyntaxEdit editor;
    editor.setText(QStringLiteral("(ab)\r\ncd\r\nef\r\n"));
    const int gutter = editor.gutterWidth();
    editor.setCaretLine(3);
    // Shift+Ctrl+3 sets bookmark 3 on the caret's line and widens the gutter to show it; Ctrl+3
    // then jumps back to that line.
    QTest::keyClick(&editor, Qt::Key_3, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(editor.gutterWidth() > gutter); // the bookmark shows in the gutter
    editor.setCaretLine(1);
    QTest::keyClick(&editor, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(editor.caret().line, 3);
    // Setting the bookmark again on its own line removes it; the gutter shrinks back and Ctrl+3 no
    // longer moves the caret.
    QTest::keyClick(&editor, Qt::Key_3, Qt::ShiftModifier | Qt::ControlModifier); // set again on its line: removed
    QCOMPARE(editor.gutterWidth(), gutter);
    editor.setCaretLine(1);
    QTest::keyClick(&editor, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(editor.caret().line, 1);

    editor.setCaretColumn(1);
    // From column 1, before "(", the matching-bracket key puts the caret at column 4, before ")".
    QTest::keyClick(&editor, Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(editor.caret(), (TextPosition{1, 4}));

    // Shift+Ctrl+C switches to rectangular selection, and Shift+Ctrl+N back to stream selection.
    QTest::keyClick(&editor, Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE), long(QsciScintillaBase::SC_SEL_RECTANGLE));
    QTest::keyClick(&editor, Qt::Key_N, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE), long(QsciScintillaBase::SC_SEL_STREAM));

    editor.setCaretLine(2);
    editor.setCaretColumn(3);
    QTest::keyClicks(&editor, "xy");
    QCOMPARE(editor.line(1), QStringLiteral("cdxy"));
    // Alt+Backspace undoes the typed "xy" in one step, and Shift+Alt+Backspace redoes it.
    QTest::keyClick(&editor, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(editor.line(1), QStringLiteral("cd"));
    QTest::keyClick(&editor, Qt::Key_Backspace, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(editor.line(1), QStringLiteral("cdxy"));
}

// Pasted and typed text follow the trailing-space rule: spaces that would end a line are not kept.
void TestEditor::pasteAndTypingTrimTrailingSpaces_data()
{
    QTest::addColumn<QString>("pasted"); // empty: typed instead
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caretColumn");
    // Column 10 is past the end of "abc". A pasted lone space would only end the line, so nothing
    // is kept, and the caret goes back to column 4, the line's end.
    QTest::newRow("one space pasted at column 10") << " " << QByteArray() << 10 << "abc" << 4;
    // The trailing spaces of the paste are dropped, so the caret ends just after "X".
    QTest::newRow("X and two spaces pasted at the end") << "X  " << QByteArray() << 4 << "abcX" << 5;
    QTest::newRow("pasted text keeps inner spaces") << "x y" << QByteArray() << 4 << "abcx y" << 7;
    // Typed spaces at the end are not kept in the line either, but the caret still moves on, to
    // column 6, unlike after a paste.
    QTest::newRow("spaces typed at the end") << QString() << QByteArray("  ") << 4 << "abc" << 6;
    QTest::newRow("a space typed between words stays") << QString() << QByteArray(" d") << 4 << "abc d" << 6;
    QTest::newRow("a space typed inside the line stays") << QString() << QByteArray(" ") << 2 << "a bc" << 3;
}

void TestEditor::pasteAndTypingTrimTrailingSpaces()
{
    QFETCH(QString, pasted);
    QFETCH(QByteArray, typed);
    QFETCH(int, column);
    QFETCH(QString, line);
    QFETCH(int, caretColumn);
    SyntaxEdit editor;
    editor.setText(QStringLiteral("abc\r\n"));
    editor.setCaretColumn(column);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        editor.paste();
    } else {
        QTest::keyClicks(&editor, typed.constData());
    }
    QCOMPARE(editor.lines(), QStringList{line});
    QCOMPARE(editor.caret(), (TextPosition{1, caretColumn}));
    // A paste is undone in a single step, back to "abc".
    if (!pasted.isEmpty()) {
        editor.undo(); // one step
        QCOMPARE(editor.lines(), QStringList{"abc"});
    }
}

namespace {

// The ranges indicator 10 (the matching tags) covers, as "start-end" pairs.
QStringList tagMarks(SyntaxEdit &editor)
{
    QStringList marks;
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (long at = 0; at < length;) {
        const long end = editor.SendScintilla(QsciScintillaBase::SCI_INDICATOREND, 10UL, at);
        if (editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 10UL, at))
            marks << QStringLiteral("%1-%2").arg(at).arg(end);
        if (end <= at)
            break;
        at = end;
    }
    return marks;
}

void placeAt(SyntaxEdit &editor, long position)
{
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
    QCoreApplication::processEvents(); // the component reports the caret move
}

} // namespace

// The caret's pair of tags is marked; the jump goes to the partner and back, the selection takes
// the element and then its parent. A CSS document has no tags. (The keys are the menu's, test_app.)
void TestEditor::matchingTagsMarkedJumpedAndSelected()
{
    SyntaxEdit editor;
    editor.resize(400, 200);
    editor.show();
    const QByteArray text = "<div>\n<p>one<p>two</p>\n<br>\n</div>\n";
    editor.setText(QString::fromUtf8(text));
    // These offsets are byte positions; the text is ASCII, and the component keeps its LF breaks,
    // so they match Scintilla positions.
    const long div = text.indexOf("<div>"), divEnd = text.indexOf("</div>");
    const long second = text.indexOf("<p>two"), pEnd = text.indexOf("</p>");

    // With the caret inside "<div>", both tags are marked: five bytes for "<div>" and six for
    // "</div>".
    placeAt(editor, div + 2);
    QCOMPARE(tagMarks(editor), (QStringList{QStringLiteral("%1-%2").arg(div).arg(div + 5),
                                            QStringLiteral("%1-%2").arg(divEnd).arg(divEnd + 6)}));
    placeAt(editor, text.indexOf("<p>one") + 1);
    QCOMPARE(tagMarks(editor), QStringList()); // closed by the next <p>: no partner
    // A void element such as "<br>" has no partner to mark.
    placeAt(editor, text.indexOf("<br>") + 1);
    QCOMPARE(tagMarks(editor), QStringList());

    // From just after "<" of the second "<p>", the jump lands at the same place inside "</p>", two
    // bytes in, and a second jump returns, with no selection made.
    placeAt(editor, second + 1);
    QVERIFY(editor.goToMatchingTag());
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), pEnd + 2);
    QVERIFY(editor.goToMatchingTag());
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), second + 1);
    QCOMPARE(editor.selectedText(), QString());

    // The first call selects the element around the caret; the next one widens to its parent, both
    // tags included. selectedText gives CRLF breaks, so the expected text turns each LF into CRLF.
    placeAt(editor, second + 4);
    QVERIFY(editor.selectElement());
    QCOMPARE(editor.selectedText(), QStringLiteral("<p>two</p>"));
    QVERIFY(editor.selectElement());
    QCOMPARE(editor.selectedText(), QString::fromUtf8(text.mid(div, divEnd + 6 - div)).replace("\n", "\r\n"));

    // Under the CSS highlighter, no tags are marked, and the failed jump leaves the caret where it
    // was.
    editor.setHighlighter(Highlighter::Css);
    placeAt(editor, div + 2);
    QCOMPARE(tagMarks(editor), QStringList());
    QVERIFY(!editor.goToMatchingTag());
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), div + 2);
}

void TestEditor::typedStartTagClosed_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QString>("before"); // the line before typing; the caret at its end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    QTest::newRow("closed") << true << QString() << "<div>" << "<div></div>";
    QTest::newRow("option off") << false << QString() << "<div>" << "<div>";
    QTest::newRow("void") << true << QString() << "<br>" << "<br>";
    QTest::newRow("in a comment") << true << "<!-- " << "<b>" << "<!-- <b>";
    QTest::newRow("in a script") << true << "<script>if (a " << "<b>" << "<script>if (a <b>";
    QTest::newRow("text") << true << "a " << ">" << "a >";
}

void TestEditor::typedStartTagClosed()
{
    QFETCH(bool, closing);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    SyntaxEdit editor;
    editor.setText(before);
    // The caret goes to the end of the line; before is ASCII, so its length plus one is that
    // column.
    editor.setCaretColumn(before.size() + 1);
    editor.setTagClosing(closing);
    QTest::keyClicks(&editor, typed);
    QCOMPARE(editor.line(0), after);
    // The caret stays just after the typed text, before any end tag that was added.
    QCOMPARE(editor.caret().column, before.size() + typed.size() + 1); // the caret stays before the end tag
    // Only when an end tag was added: one Ctrl+Z removes it together with the ">", so "<div>" goes
    // back to "<div".
    if (after.size() > before.size() + typed.size()) {
        // One undo takes back the ">" and the end tag together.
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.line(0), before + typed.chopped(1));
    }
}

// The fold margin is there only with the option on, in a language with tags; turned off, it opens
// what was folded.
void TestEditor::elementFoldingMargin()
{
    SyntaxEdit editor;
    editor.resize(400, 300);
    editor.show();
    editor.setText(QStringLiteral("<div>\r\n<span>a</span>\r\n</div>\r\n"));
    // Margin 2 is the fold margin here; a width of 0 means it is hidden.
    const auto foldMarginWidth = [&editor] { return editor.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2UL); };
    QCOMPARE(foldMarginWidth(), 0L);
    editor.setElementFolding(true);
    QVERIFY(foldMarginWidth() > 0);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    QVERIFY(editor.SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, 0UL) & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG);
    editor.SendScintilla(QsciScintillaBase::SCI_FOLDLINE, 0UL, static_cast<long>(QsciScintillaBase::SC_FOLDACTION_CONTRACT));
    QVERIFY(!editor.SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 1UL));
    // CSS has no tags, so the margin goes, and what was folded is opened again.
    editor.setHighlighter(Highlighter::Css);
    QCOMPARE(foldMarginWidth(), 0L);
    QVERIFY(editor.SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 1UL));
    editor.setHighlighter(Highlighter::Xml);
    QVERIFY(foldMarginWidth() > 0);
    editor.setElementFolding(false);
    QCOMPARE(foldMarginWidth(), 0L);
}

QTEST_MAIN(TestEditor)
void TestEditor::utf8Counting_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ASCII shorter than a word") << QByteArray("abc");
    QTest::newRow("ASCII over several words") << QByteArray("<p class=\"x\">Hello, world</p>");
    QTest::newRow("Czech letters across word boundaries") << QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy").toUtf8();
    QTest::newRow("three- and four-byte characters") << QString::fromUtf8("a€b😀c😀😀€€ddddddddd😀").toUtf8();
    QTest::newRow("only multi-byte") << QString::fromUtf8("ěščřžýáíéěščřžýáíé").toUtf8();
}

void TestEditor::utf8Counting()
{
    QFETCH(QByteArray, text);
    // Byte offsets where each character starts, from the code points' encoded lengths.
    std::vector<qsizetype> starts;
    qsizetype offset = 0;
    for (char32_t c : QString::fromUtf8(text).toUcs4()) {
        starts.push_back(offset);
        offset += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    QCOMPARE(countUtf8Characters(text.constData(), text.size()), qint64(QString::fromUtf8(text).toUcs4().size()));
    QCOMPARE(qint64(starts.size()), countUtf8Characters(text.constData(), text.size()));
    // utf8OffsetAfter must give character n's byte offset and, from the character count onward,
    // the full size; checking one past the count covers that. Empty text expects 0 for both n = 0
    // and n = 1.
    for (qint64 n = 0; n <= qint64(starts.size()) + 1; ++n)
        QCOMPARE(utf8OffsetAfter(text.constData(), text.size(), n), n < qint64(starts.size()) ? starts[size_t(n)] : text.size());
    // A piece that begins inside a character counts from the next one.
    if (starts.size() > 1 && starts[1] > 1) {
        QCOMPARE(utf8OffsetAfter(text.constData() + 1, text.size() - 1, 0), starts[1] - 1);
        QCOMPARE(countUtf8Characters(text.constData() + 1, text.size() - 1), qint64(starts.size()) - 1);
    }
}

void TestEditor::columnsOnALineEditedInTheMiddle()
{
    // The component keeps its text in two parts around the last edit; columns and lengths are counted
    // across that seam.
    const QString line = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy ").repeated(40);
    SyntaxEdit editor;
    LineBuffer model;
    std::vector<TextPosition> beyondTheEdit;
    for (TextDocument *doc : {static_cast<TextDocument *>(&editor), static_cast<TextDocument *>(&model)}) {
        doc->setText(line + QStringLiteral("\r\n") + line + QStringLiteral("\r\n"));
        doc->setCaretLine(1);
        doc->setCaretColumn(700);
        // After inserting at column 700, column 1500 lies past that edit; both documents must
        // report it unchanged, not moved by the insert.
        doc->insert(QString::fromUtf8("ž"));
        doc->setCaretColumn(1500);
        beyondTheEdit.push_back(doc->caret());
        doc->insert(QStringLiteral("x"));
        doc->setCaretLine(2);
        doc->setCaretColumn(900);
    }
    QCOMPARE(beyondTheEdit.at(0), (TextPosition{1, 1500}));
    QCOMPARE(beyondTheEdit.at(1), (TextPosition{1, 1500}));
    QCOMPARE(editor.lines(), model.lines());
    QCOMPARE(editor.caret(), model.caret());
    QCOMPARE(editor.caret(), (TextPosition{2, 900}));
    QCOMPARE(editor.statusLength(), model.statusLength());
    editor.setCaretLine(1);
    QCOMPARE(editor.caret(), (TextPosition{1, 900}));
    editor.insert(QStringLiteral("|"));
    // Column 900 is the 900th character, index 899 in the code points, so columns count
    // characters, not bytes.
    QCOMPARE(editor.line(0).toUcs4().mid(899, 1), QString(QStringLiteral("|")).toUcs4());
}

void TestEditor::editsOnAVeryLongLine_data()
{
    // A minified line of some 25 kB with two-, three- and four-byte characters, and a run of spaces
    // in its middle. Edits on such a line work on a piece of it around the caret; each case checks
    // the editor against the plain model, which always works on whole lines.
    const QString piece = QString::fromUtf8(".r{font:\"Žluťoučký 😀\";color:#f€0}");
    // Each piece has 33 characters in 42 UTF-8 bytes, so a half is 9900 characters; the line is
    // 20100 characters in some 25500 bytes.
    const QString half = piece.repeated(300);
    const QString line = half + QString(300, QLatin1Char(' ')) + half;
    const int length = int(line.toUcs4().size());
    // Column 10201 is just after the 300 spaces, which begin at column 9901.
    const int afterSpaces = int(half.toUcs4().size()) + 301;
    const QString endsInSpaces = line + QStringLiteral("   ");

    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TextPosition>("anchor");
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<Edit>("edit");
    // Column 6700, a third of the line.
    const TextPosition middle{1, length / 3};
    QTest::newRow("an entity in the middle") << QStringList{line} << middle << middle << Edit().insert(QStringLiteral("&nbsp;"));
    QTest::newRow("a tag pair at the start") << QStringList{line} << TextPosition{1, 1} << TextPosition{1, 1}
                                             << Edit().insert(QStringLiteral("<b></b>")).left(4);
    QTest::newRow("a tag pair at the end") << QStringList{line} << TextPosition{1, length + 1} << TextPosition{1, length + 1}
                                           << Edit().insert(QStringLiteral("<b></b>")).left(4);
    QTest::newRow("beyond the end, in virtual space") << QStringList{line} << TextPosition{1, length + 10}
                                                      << TextPosition{1, length + 10} << Edit().insert(QStringLiteral("x"));
    QTest::newRow("lines in the middle") << QStringList{line} << middle << middle
                                         << Edit().insert(QStringLiteral("a\r\n  b  \r\nc")).left(2);
    QTest::newRow("a line break after a run of spaces trims them")
        << QStringList{line} << TextPosition{1, afterSpaces} << TextPosition{1, afterSpaces} << Edit().insert(QStringLiteral("\r\n"));
    QTest::newRow("spaces inserted before a run of spaces")
        << QStringList{line} << TextPosition{1, afterSpaces - 300} << TextPosition{1, afterSpaces - 300}
        << Edit().insert(QStringLiteral("  \r\n "));
    QTest::newRow("a line ending in spaces loses them")
        << QStringList{endsInSpaces} << middle << middle << Edit().insert(QStringLiteral("x"));
    QTest::newRow("a selection replaced") << QStringList{line} << TextPosition{1, length / 2 - 150} << TextPosition{1, length / 2}
                                          << Edit().insert(QStringLiteral("y"));
    QTest::newRow("a selection made backwards replaced")
        << QStringList{line} << TextPosition{1, length / 2 + 150} << TextPosition{1, length / 2} << Edit().insert(QString());
    QTest::newRow("far to the left after inserting") << QStringList{line} << middle << middle
                                                     << Edit().insert(QStringLiteral("ab")).left(700);
    QTest::newRow("to the left only") << QStringList{line} << middle << middle << Edit().left(10);
    QTest::newRow("up to the line above") << QStringList{QStringLiteral("short"), line, QStringLiteral("after")}
                                          << TextPosition{2, 5000} << TextPosition{2, 5000}
                                          << Edit().insert(QStringLiteral("<br>\r\n")).up(1);
    QTest::newRow("between other lines") << QStringList{QStringLiteral("before"), line, QStringLiteral("after")}
                                         << TextPosition{2, length} << TextPosition{2, length}
                                         << Edit().insert(QString::fromUtf8("😀\r\n"));
}

void TestEditor::editsOnAVeryLongLine()
{
    QFETCH(QStringList, lines);
    QFETCH(TextPosition, anchor);
    QFETCH(TextPosition, caret);
    QFETCH(Edit, edit);
    SyntaxEdit editor;
    LineBuffer model;
    for (TextDocument *doc : {static_cast<TextDocument *>(&editor), static_cast<TextDocument *>(&model)}) {
        // The lines are joined with no final break.
        doc->setText(lines.join(QStringLiteral("\r\n")));
        // Equal anchor and caret make no selection, so the caret is then placed directly, which
        // also reaches columns past the line's end.
        doc->select(anchor, caret);
        if (!doc->hasSelection()) { // a caret in virtual space is placed, not selected
            doc->setCaretLine(caret.line);
            doc->setCaretColumn(caret.column);
        }
        apply(edit, *doc);
    }
    QCOMPARE(editor.lines(), model.lines());
    QCOMPARE(editor.caret(), model.caret());
    QCOMPARE(editor.statusLength(), model.statusLength());
    for (const QString &line : editor.lines())
        QVERIFY(editor.maxLineWidth() > characterCount(line)); // the caret may reach every line's end
    // One undo restores the original lines, even for edits with several steps.
    editor.undo();
    QCOMPARE(editor.lines(), lines);
}

void TestEditor::randomEditsOnAVeryLongLine()
{
    // Random insertions, selections and moves on a long line of letters, spaces and multi-byte
    // characters, each checked against the whole-line model; a fixed seed keeps failures repeatable.
    std::mt19937 random(20261211);
    // Gives a value from 0 to below - 1.
    auto pick = [&random](int below) { return int(random() % unsigned(below)); };
    const QStringList parts{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("   "), QString::fromUtf8("ž"),
                            QString::fromUtf8("€"), QString::fromUtf8("😀"), QStringLiteral("{x:y}")};
    QString line;
    // The line grows piece by piece until it reaches at least 9000 UTF-8 bytes.
    while (line.toUtf8().size() < 9000)
        line += parts.at(pick(int(parts.size())));
    SyntaxEdit editor;
    LineBuffer model;
    for (TextDocument *doc : {static_cast<TextDocument *>(&editor), static_cast<TextDocument *>(&model)})
        doc->setText(QStringLiteral("before\r\n") + line + QStringLiteral("\r\nafter"));
    for (int round = 0; round < 150; ++round) {
        const int length = int(model.line(1).toUcs4().size());
        // Up to two columns past the line's end, so some edits start in virtual space.
        const TextPosition caret{2, 1 + pick(length + 3)};
        // Short selections, so that the line stays long.
        const TextPosition anchor = pick(3) == 0 ? TextPosition{2, std::clamp(caret.column + pick(81) - 40, 1, length + 1)} : caret;
        QString text;
        // Zero to three pieces, each one a line break with a chance of one in five.
        for (int n = pick(4); n > 0; --n)
            text += pick(5) == 0 ? QStringLiteral("\r\n") : parts.at(pick(int(parts.size())));
        Edit edit;
        edit.insert(text);
        // Half the edits also move the caret left by 0 to 79 columns.
        if (pick(2) == 0)
            edit.left(pick(80));
        for (TextDocument *doc : {static_cast<TextDocument *>(&editor), static_cast<TextDocument *>(&model)}) {
            doc->select(anchor, caret);
            if (!doc->hasSelection()) {
                doc->setCaretLine(caret.line);
                doc->setCaretColumn(caret.column);
            }
            apply(edit, *doc);
        }
        QCOMPARE(editor.lines(), model.lines());
        QCOMPARE(editor.caret(), model.caret());
        // Keep one long line in play: the edit is undone in both when it split the line.
        if (model.lineCount() != 3)
            for (TextDocument *doc : {static_cast<TextDocument *>(&editor), static_cast<TextDocument *>(&model)})
                doc->undo();
        QCOMPARE(editor.lines(), model.lines());
    }
    QVERIFY(model.line(1).toUtf8().size() > 4096); // still a very long line at the end
}

#include "test_editor.moc"
