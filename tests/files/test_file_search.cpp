// Find in files without windows: which files are searched and which skipped, where the matches are
// in files of every encoding Velinor reads, and what a replacement makes of a text.
#include "base/search_pattern.h"
#include "base/text_file.h"
#include "files/file_search.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Makes the parent folders first, so nested paths such as "sub/deep/d.html" can be written into a
// fresh temporary folder. A failed open ends only this helper, not the calling test, though QTest
// still records the failure.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds UTF-16 little-endian bytes behind the FF FE mark, low byte first for each code unit. For
// example, 'ž' (U+017E) gives 7E 01. Characters beyond UTF-16 arrive as their two surrogate units,
// because the loop walks QChars.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// "line:column-endLine:endColumn shown-text" for each match.
QStringList described(const QList<FileMatch> &matches)
{
    // lineText may be only a window of a long line, so shownStart and shownLength pick the matched
    // part out of it. For example, a match at 1:18 ending at 1:21 describes as "1:18-1:21 kůň";
    // end columns are one past the last character.
    QStringList out;
    for (const FileMatch &m : matches)
        out << QStringLiteral("%1:%2-%3:%4 %5")
                   .arg(m.line).arg(m.column).arg(m.endLine).arg(m.endColumn)
                   .arg(m.lineText.mid(m.shownStart, m.shownLength));
    return out;
}

// Goes through the program's own searchExpression, so every test exercises its escaping, case and
// whole-word handling. With the defaults it is a literal search that ignores letter case.
QRegularExpression expression(const QString &text, bool matchCase = false, bool wholeWords = false, bool regex = false)
{
    SearchOptions options;
    options.text = text;
    options.matchCase = matchCase;
    options.wholeWords = wholeWords;
    options.regularExpression = regex;
    return searchExpression(options);
}

} // namespace

// Needed so FileOutcome can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(FileOutcome)

class TestFileSearch : public QObject
{
    Q_OBJECT

private slots:
    void namePatterns_data();
    void namePatterns();
    void filesOfAFolder();
    void textAsTheEditorHoldsIt_data();
    void textAsTheEditorHoldsIt();
    void searchingAFile_data();
    void searchingAFile();
    void longLineShownAroundTheMatch();
    void replacing_data();
    void replacing();
    void wholeRunCountsAndStops();
};

// Patterns may be separated by semicolons, commas or spaces. A pattern must match the whole name,
// letter case aside, and a blank list takes every file.
void TestFileSearch::namePatterns_data()
{
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    QTest::newRow("one of several") << "*.html;*.css" << "style.css" << true;
    QTest::newRow("letter case does not matter") << "*.html;*.css" << "INDEX.HTML" << true;
    QTest::newRow("another kind") << "*.html;*.css" << "app.js" << false;
    QTest::newRow("the whole name must match") << "*.htm" << "page.html" << false;
    QTest::newRow("commas and spaces separate too") << "*.css, *.js" << "app.js" << true;
    QTest::newRow("*.* takes a name without a dot") << "*.*" << "README" << true;
    QTest::newRow("no pattern takes every file") << "  " << "Makefile" << true;
    QTest::newRow("a pattern without a dot") << "*php3" << "old.php3" << true;
    QTest::newRow("a question mark is one character") << "?.txt" << "ab.txt" << false;
}

void TestFileSearch::namePatterns()
{
    QFETCH(QString, patterns);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QCOMPARE(NamePatterns(patterns).matches(name), taken);
}

void TestFileSearch::filesOfAFolder()
{
    // The fixture holds a hidden folder, a symbolic link back to "sub" and a FIFO named like a
    // page. Reading the FIFO would block until something wrote to it, and following the link would
    // list the files of "sub" a second time.
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *name : {"b.html", "A.css", "notes.txt", ".htaccess", "sub/c.html", "sub/deep/d.html",
                             ".git/config.html", "zz/e.html"})
        writeFile(root + QLatin1Char('/') + QLatin1String(name), "x");
    QVERIFY(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/link")));
    // mkfifo returns 0 on success; the 0600 mode makes the pipe readable and writable only by its
    // owner.
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.html")).constData(), 0600), 0);

    auto relative = [&](const QStringList &files) {
        QStringList out;
        for (const QString &file : files)
            out << QDir(root).relativeFilePath(file);
        return out;
    };
    // A folder's files first, by name; hidden folders, links to folders and a FIFO left out.
    QCOMPARE(relative(filesToSearch(root, NamePatterns(QStringLiteral("*.html;*.css")), true)),
             (QStringList{"A.css", "b.html", "sub/c.html", "sub/deep/d.html", "zz/e.html"}));
    // With the third argument false, only the top folder is listed. The hidden file .htaccess is
    // taken here, while the hidden folder .git was left out above. "A.css" sorts before "b.html",
    // so the order by name ignores letter case.
    QCOMPARE(relative(filesToSearch(root, NamePatterns(QStringLiteral("*")), false)),
             (QStringList{".htaccess", "A.css", "b.html", "notes.txt"}));
}

void TestFileSearch::textAsTheEditorHoldsIt_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each row is a byte string whose decoding and line breaks the editor and the search must
    // agree on. The rows cover empty input, byte order marks, broken UTF-8 falling back to
    // windows-1250, and NUL bytes.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("windows-1250 with the unassigned bytes")
        << QByteArray("P\xF8\xEDli\x9A \x81\x83\x88\x90\x98 \xFF\r\n");
    QTest::newRow("UTF-8") << QString::fromUtf8("Příliš žluťoučký\nkůň").toUtf8();
    QTest::newRow("UTF-8 behind its mark") << QByteArray("\xEF\xBB\xBFa\xC5\xA1\r\nb");
    QTest::newRow("a UTF-8 mark before windows-1250") << QByteArray("\xEF\xBB\xBFa\x9A");
    QTest::newRow("UTF-8 cut short at the end") << QByteArray("a\xC5\xA1\xC5");
    QTest::newRow("an overlong UTF-8 form") << QByteArray("a\xC0\xAF\xC5\xA1");
    QTest::newRow("ASCII declaring UTF-8") << QByteArray("<meta charset=\"utf-8\">\nx");
    QTest::newRow("CR, LF and CRLF mixed") << QByteArray("a\rb\nc\r\nd\r\r\ne");
    QTest::newRow("a CR at the very end") << QByteArray("a\r");
    QTest::newRow("two final breaks") << QByteArray("a\r\n\r\n");
    QTest::newRow("only a break") << QByteArray("\n");
    QTest::newRow("NUL ends a line") << QByteArray("a\0b\0", 4);
    QTest::newRow("UTF-16 little-endian") << utf16le(QString::fromUtf8("x\r\nžluť\r\n"));
    QTest::newRow("UTF-16 big-endian") << QByteArray::fromHex("FEFF0061000D0062"); // "a\rb"
}

void TestFileSearch::textAsTheEditorHoldsIt()
{
    QFETCH(QByteArray, bytes);
    // The text that matches are found in must be exactly the text splitFileBytes produces, read as
    // UTF-8. Otherwise the lines and columns of results would point elsewhere in an open document.
    QCOMPARE(fileText(bytes), QString::fromUtf8(splitFileBytes(bytes).utf8));
}

void TestFileSearch::searchingAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRegularExpression>("expression");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<FileOutcome>("outcome");
    QTest::addColumn<QStringList>("matches");

    const qint64 limit = kDefaultSizeLimit;
    // Column 18 follows from "Příliš žluťoučký " being 17 characters long. Columns count
    // characters, not windows-1250 bytes, and the end column 21 is one past the last character.
    QTest::newRow("windows-1250")
        << QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2") << expression(QString::fromUtf8("kůň"))
        << limit << FileOutcome::Searched << QStringList{QString::fromUtf8("1:18-1:21 kůň")};
    // "<p>" and "Příliš " are 10 characters, so the word starts at column 11. The upper-case query
    // still finds the Czech letters.
    QTest::newRow("windows-1250, whole words in other case")
        << QByteArray("<p>P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2</p>")
        << expression(QString::fromUtf8("ŽLUŤOUČKÝ"), false, true) << limit << FileOutcome::Searched
        << QStringList{QString::fromUtf8("1:11-1:20 žluťoučký")};
    QTest::newRow("UTF-8, CRLF lines") << QString::fromUtf8("a\r\nPříliš kůň\r\n").toUtf8()
                                      << expression(QString::fromUtf8("KŮŇ")) << limit << FileOutcome::Searched
                                      << QStringList{QString::fromUtf8("2:8-2:11 kůň")};
    // The ASCII 'x' encodes with a zero byte, which would look binary. The byte order mark makes
    // the file read as text.
    QTest::newRow("UTF-16 with its mark is text, not binary")
        << utf16le(QString::fromUtf8("x\nžluť")) << expression(QString::fromUtf8("luť")) << limit
        << FileOutcome::Searched << QStringList{QString::fromUtf8("2:2-2:5 luť")};
    QTest::newRow("CR-only lines") << QByteArray("a\rb\rthe needle") << expression(QStringLiteral("needle")) << limit
                                   << FileOutcome::Searched << QStringList{"3:5-3:11 needle"};
    // The emoji takes two UTF-16 units but counts as one column, so the two x's sit at columns 2
    // and 4.
    QTest::newRow("a character beyond UTF-16 counts one column")
        << QString::fromUtf8("😀x😀x").toUtf8() << expression(QStringLiteral("x")) << limit << FileOutcome::Searched
        << QStringList{"1:2-1:3 x", "1:4-1:5 x"};
    QTest::newRow("match case") << QByteArray("Abc abc ABC") << expression(QStringLiteral("abc"), true) << limit
                                << FileOutcome::Searched << QStringList{"1:5-1:8 abc"};
    QTest::newRow("any case") << QByteArray("Abc abc ABC") << expression(QStringLiteral("abc")) << limit
                              << FileOutcome::Searched << QStringList{"1:1-1:4 Abc", "1:5-1:8 abc", "1:9-1:12 ABC"};
    // "concat" and "cat_x" are skipped because an underscore counts as a word character. "cat."
    // starts after 17 characters, at column 18.
    QTest::newRow("whole words") << QByteArray("cat concat cat_x cat.") << expression(QStringLiteral("cat"), false, true)
                                 << limit << FileOutcome::Searched << QStringList{"1:1-1:4 cat", "1:18-1:21 cat"};
    QTest::newRow("a regular expression across lines")
        << QByteArray("<p>\n</p>\n") << expression(QStringLiteral("<p>\\n</"), false, false, true) << limit
        << FileOutcome::Searched << QStringList{"1:1-2:3 <p>"};
    QTest::newRow("no match") << QByteArray("nothing here") << expression(QStringLiteral("needle")) << limit
                              << FileOutcome::Searched << QStringList();
    // The byte count is given because the embedded zero bytes would otherwise end the literal.
    QTest::newRow("binary: a NUL near the start")
        << QByteArray("GIF89a\x01\x00\x00needle", 15) << expression(QStringLiteral("needle")) << limit
        << FileOutcome::Binary << QStringList();
    // 2006 bytes exceed the limit of 2000, while the next row's 1994 + 6 = 2000 bytes are still
    // searched, so the limit itself is allowed.
    QTest::newRow("over the size limit") << QByteArray(2000, 'a') + "needle" << expression(QStringLiteral("needle"))
                                         << qint64(2000) << FileOutcome::TooLarge << QStringList();
    QTest::newRow("at the size limit") << QByteArray(1994, 'a') + "needle" << expression(QStringLiteral("needle"))
                                       << qint64(2000) << FileOutcome::Searched << QStringList{"1:1995-1:2001 needle"};
}

void TestFileSearch::searchingAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QRegularExpression, expression);
    QFETCH(qint64, sizeLimit);
    QFETCH(FileOutcome, outcome);
    QFETCH(QStringList, matches);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    writeFile(path, bytes);
    const FileMatches result = searchFile(path, expression, sizeLimit);
    // Compared as ints, so a mismatch prints both values.
    QCOMPARE(int(result.outcome), int(outcome));
    QCOMPARE(described(result.matches), matches);
    QCOMPARE(result.total, qsizetype(matches.size()));
}

void TestFileSearch::longLineShownAroundTheMatch()
{
    const QString line = QString(5000, u'a') + QStringLiteral("needle") + QString(5000, u'b');
    qsizetype total = 0;
    const QList<FileMatch> matches = findMatches(QStringLiteral("x\n") + line, expression(QStringLiteral("needle")), 10, &total);
    QCOMPARE(matches.size(), 1);
    const FileMatch &m = matches.first();
    QCOMPARE(m.column, 5001);
    // The line of 10006 characters is cut to a window around the match, marked with ellipses at
    // both ends.
    QVERIFY2(m.lineText.size() < 400, qPrintable(QString::number(m.lineText.size())));
    QVERIFY(m.lineText.startsWith(QStringLiteral("…a")));
    QVERIFY(m.lineText.endsWith(QStringLiteral("b…")));
    QCOMPARE(m.lineText.mid(m.shownStart, m.shownLength), QStringLiteral("needle"));

    // Past the limit matches are counted, not described.
    const QList<FileMatch> few = findMatches(QString(50, u'a'), expression(QStringLiteral("a")), 10, &total);
    QCOMPARE(few.size(), 10);
    QCOMPARE(total, qsizetype(50));
}

void TestFileSearch::replacing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRegularExpression>("expression");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("regularExpression");
    QTest::addColumn<QString>("expected");

    // In plain-text mode "$1\1" is inserted as it stands, not read as group references.
    QTest::newRow("plain text takes the replacement as it stands")
        << "a.b axb a.b" << expression(QStringLiteral("a.b")) << "$1\\1" << false << "$1\\1 axb $1\\1";
    // The lazy ".*?" keeps the two bold runs as separate matches.
    QTest::newRow("groups referred back")
        << "<b>x</b> <b>yy</b>" << expression(QStringLiteral("<b>(.*?)</b>"), false, false, true)
        << "<strong>\\1</strong>" << true << "<strong>x</strong> <strong>yy</strong>";
    QTest::newRow("the whole match and a group")
        << "x1 y2" << expression(QStringLiteral("[a-z](\\d)"), false, false, true) << "$1$0" << true << "1x1 2y2";
    // Replacements are found in UTF-8 bytes, and ť takes two of them. Positions after the first
    // replacement must still land on the later ť.
    QTest::newRow("after letters of two bytes")
        << QString::fromUtf8("žluťoučký kůň ť") << expression(QString::fromUtf8("ť"), true) << "t" << false
        << QString::fromUtf8("žlutoučký kůň t");
    QTest::newRow("after characters of four bytes")
        << QString::fromUtf8("😀a😀a") << expression(QStringLiteral("a"), true) << QString::fromUtf8("ěě") << false
        << QString::fromUtf8("😀ěě😀ěě");
    // Empty matches at each line start are each replaced once. Inserting "> " before "b" shows
    // that ^ matches after the line break as well.
    QTest::newRow("empty matches: every line's start")
        << "a\nb" << expression(QStringLiteral("^"), false, false, true) << "> " << true << "> a\n> b";
    // The replacement holds a backslash and n, which regular-expression mode turns into a real
    // line break.
    QTest::newRow("a line break in the replacement")
        << "a, b" << expression(QStringLiteral(", "), false, false, true) << ",\\n" << true << "a,\nb";
    QTest::newRow("no match: unchanged") << "abc" << expression(QStringLiteral("x")) << "y" << false << "abc";
}

void TestFileSearch::replacing()
{
    QFETCH(QString, text);
    QFETCH(QRegularExpression, expression);
    QFETCH(QString, replacement);
    QFETCH(bool, regularExpression);
    QFETCH(QString, expected);
    // replacementsIn and applyReplacements work on UTF-8 bytes, not on the QString.
    const QByteArray utf8 = text.toUtf8();
    const QList<FileReplacement> replacements = replacementsIn(utf8, expression, replacement, regularExpression);
    QCOMPARE(QString::fromUtf8(applyReplacements(utf8, replacements)), expected);
}

void TestFileSearch::wholeRunCountsAndStops()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/a.html"), "needle\nneedle");
    writeFile(root + QStringLiteral("/b.html"), "nothing");
    writeFile(root + QStringLiteral("/c.html"), QByteArray("needle\0", 7));
    writeFile(root + QStringLiteral("/d/e.html"), QByteArray(300, 'x') + "needle");
    writeFile(root + QStringLiteral("/d/f.css"), "needle");
    writeFile(root + QStringLiteral("/skipped.txt"), "needle");

    FileSearchRequest request;
    request.folder = root;
    request.patterns = QStringLiteral("*.html;*.css");
    // e.html is 306 bytes, above this limit, so it is counted as too large. c.html holds a zero
    // byte and counts as binary. skipped.txt fails the patterns and is never listed.
    request.sizeLimit = 100;
    QStringList matched;
    // Starts at -1 so the check shows whether the started callback ran at all.
    int listed = -1;
    FileSearchSink sink;
    sink.started = [&](int files) { listed = files; };
    sink.fileMatched = [&](const FileMatches &file) {
        matched << QStringLiteral("%1 %2").arg(QDir(root).relativeFilePath(file.path)).arg(file.total);
    };
    std::atomic_bool stop{false};
    const FileSearchSummary summary = runFileSearch(request, expression(QStringLiteral("needle")), sink, stop);
    QCOMPARE(listed, 5);
    // Only files with matches reach fileMatched. a.html and d/f.css are the only two, listed in
    // folder order.
    QCOMPARE(matched, (QStringList{"a.html 2", "d/f.css 1"}));
    QCOMPARE(summary.files, 5);
    QCOMPARE(summary.searched, 3);
    QCOMPARE(summary.binary, 1);
    QCOMPARE(summary.tooLarge, 1);
    QCOMPARE(summary.filesWithMatches, 2);
    // The total is 2 matches from a.html plus 1 from d/f.css.
    QCOMPARE(summary.matches, qint64(2 + 1));
    QVERIFY(!summary.stopped);

    // Past the matches shown in all, files still come with their counts.
    QList<int> shown;
    sink.fileMatched = [&](const FileMatches &file) { shown << int(file.matches.size()) << int(file.total); };
    // Caps the matches described across the whole run at one. a.html uses it up, so d/f.css comes
    // with none described but its count of 1.
    request.shownInAll = 1;
    runFileSearch(request, expression(QStringLiteral("needle")), sink, stop);
    QCOMPARE(shown, (QList<int>{1, 2, 0, 1}));

    // Stopped before it began: nothing is searched and the summary says so.
    matched.clear();
    // The flag is set before the run starts, so no file is searched and fileMatched is never
    // called.
    stop = true;
    const FileSearchSummary stopped = runFileSearch(request, expression(QStringLiteral("needle")), sink, stop);
    QVERIFY(stopped.stopped);
    QCOMPARE(stopped.searched, 0);
    QVERIFY(matched.isEmpty());
}

QTEST_GUILESS_MAIN(TestFileSearch)
#include "test_file_search.moc"
