// The page check's pure parts: which values a page names and where, how each is judged against the
// files, and HTML Tidy's findings at the editor's lines and columns.

#include "tools/link_check.h"
#include "tools/page_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// QFETCH and the typed data columns below need LinkVerdict and PageSyntax registered as metatypes;
// without these two lines the rows holding them would not compile.
Q_DECLARE_METATYPE(LinkVerdict)
Q_DECLARE_METATYPE(PageSyntax)

class TestPageCheck : public QObject
{
    Q_OBJECT

private slots:
    void extraction_data();
    void extraction();
    void classification_data();
    void classification();
    void linkFindingsAtTheirPlaces();
    void tidyFindingsAtTheEditorsPlaces_data();
    void tidyFindingsAtTheEditorsPlaces();
    void cleanPageHasNoFindings();
    void switchedOffChecksFindNothing();

private:
    // One temporary root shared by every classification row; it lives as long as the test object,
    // and each row writes the same files into it again.
    QTemporaryDir m_root;
};

void TestPageCheck::extraction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PageSyntax>("syntax");
    QTest::addColumn<QStringList>("references"); // line:column:value
    // Anchors come back unordered, so the expected names are listed sorted and compared after
    // sorting.
    QTest::addColumn<QStringList>("anchors");

    // Columns are 1-based and point at the value's first character, after any quote: in the HREF
    // value, 'a' is character 10 after the opening quote at 9; the unquoted b.png starts at 27.
    // alt is not a reference and yields nothing.
    QTest::newRow("quoted, unquoted, any case of names")
        << QStringLiteral("<A HREF=\"a.html\"><img SRC=b.png alt='x'><td background='c.gif'>") << PageSyntax::Html
        << QStringList{"1:10:a.html", "1:27:b.png", "1:57:c.gif"} << QStringList{};
    QTest::newRow("CRLF, CR and LF end lines; a tab, a Czech letter and an emoji are one column each")
        << QStringLiteral("<p>\r\n<b>\r<i>\nčaj\t😀<img src=x.png>") << PageSyntax::Html
        << QStringList{"4:15:x.png"} << QStringList{};
    // Inside url( "a.png" ) the space and quote are skipped, so a.png starts at column 26; the
    // url() inside a CSS comment gives nothing, and upper-case URL( is still found.
    QTest::newRow("url() in a style element and a style attribute, quoted or not")
        << QStringLiteral("<style>\nbody { background: url( \"a.png\" ) }\n/* url(skryty.png) */\n"
                          "p { background: URL(b.png) }\n</style>\n<div style=\"background-image:url('c.png')\">")
        << PageSyntax::Html << QStringList{"2:26:a.png", "4:21:b.png", "6:35:c.png"} << QStringList{};
    // Only e.html survives, at 4:26. The url( inside the p element's text is not read as CSS.
    QTest::newRow("comments, PHP and scripts are skipped; url( in text is not CSS")
        << QStringLiteral("<!-- <img src=a.png> -->\n<?php echo '<a href=\"b.html\">'; ?>\n"
                          "<script>var s = \"<a href='c.html'>\";</script>\n<p>url(d.png)</p><a href=e.html>")
        << PageSyntax::Html << QStringList{"4:26:e.html"} << QStringList{};
    // Expected in sorted order; the input's name is not an anchor.
    QTest::newRow("anchors: every id, the name of an a, not the name of an input")
        << QStringLiteral("<h2 id=\"uvod\">Úvod</h2><a name=kontakt></a><input name=\"hledat\">") << PageSyntax::Html
        << QStringList{} << QStringList{"kontakt", "uvod"};
    // The value is decoded, but the column still points into the raw text, at 10.
    QTest::newRow("entities in a value are decoded")
        << QStringLiteral("<a href=\"a.php?x=1&amp;y=2\">") << PageSyntax::Html << QStringList{"1:10:a.php?x=1&y=2"}
        << QStringList{};
    // The img tag never gets its '>', yet both values are found, the second at column 27 right
    // after the unclosed tag.
    QTest::newRow("a tag left open ends at the next one")
        << QStringLiteral("<img src=\"a.png\" <a href=\"b.html\">") << PageSyntax::Html
        << QStringList{"1:11:a.png", "1:27:b.html"} << QStringList{};
    // With Stylesheet syntax the whole text is CSS. Here two spaces of indent put obr/a.png at
    // 2:19.
    QTest::newRow("a stylesheet: every url(), none in its comments")
        << QStringLiteral("body {\n  background: url(obr/a.png) no-repeat;\n}\n/* url(b.png) */\n@font-face { src: url('f.woff') }")
        << PageSyntax::Stylesheet << QStringList{"2:19:obr/a.png", "5:24:f.woff"} << QStringList{};
}

void TestPageCheck::extraction()
{
    QFETCH(QString, text);
    QFETCH(PageSyntax, syntax);
    QFETCH(QStringList, references);
    QFETCH(QStringList, anchors);

    // references keep text order; the joined line:column:value strings are compared with the
    // expected list item by item.
    const PageLinks links = extractLinks(text, syntax);
    QStringList found;
    for (const PageReference &reference : links.references)
        found << QStringLiteral("%1:%2:%3").arg(reference.line).arg(reference.column).arg(reference.value);
    QCOMPARE(found, references);
    QStringList foundAnchors = links.anchors.values();
    foundAnchors.sort();
    QCOMPARE(foundAnchors, anchors);
}

void TestPageCheck::classification_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<LinkVerdict>("verdict");
    QTest::addColumn<QString>("actualName");

    using V = LinkVerdict;
    // Layout built in classification(): web/stranky is the page's folder, holding obr/Foto.JPG,
    // a.html and "moje soubory/čaj.png"; styl.css sits beside it in web/css. actualName gives the
    // path as written but in the file's real letter case.
    QTest::newRow("existing file") << "obr/Foto.JPG" << V::Fine << "";
    QTest::newRow("file in other letter case") << "obr/foto.jpg" << V::LetterCase << "obr/Foto.JPG";
    QTest::newRow("folder in other letter case") << "OBR/Foto.JPG" << V::LetterCase << "obr/Foto.JPG";
    QTest::newRow("missing file") << "obr/chybi.png" << V::MissingFile << "";
    QTest::newRow("missing folder") << "neni/Foto.JPG" << V::MissingFile << "";
    // Resolved from web/stranky, ../css reaches web/css. Row 100 shows that a query and a fragment
    // do not affect the lookup.
    QTest::newRow("up a folder") << "../css/styl.css" << V::Fine << "";
    QTest::newRow("query and fragment stripped") << "../css/styl.css?v=3#x" << V::Fine << "";
    QTest::newRow("up a folder, other letter case") << "../CSS/styl.css" << V::LetterCase << "../css/styl.css";
    QTest::newRow("percent-encoded name") << "moje%20soubory/%C4%8Daj.png" << V::Fine << "";
    // The decoded value differs from the file only in letter case, and actualName is reported
    // decoded.
    QTest::newRow("percent-encoded, Czech capital") << "moje%20soubory/%C4%8CAJ.png" << V::LetterCase
                                                    << QStringLiteral("moje soubory/čaj.png");
    QTest::newRow("a fragment of another page") << "a.html#kdekoli" << V::Fine << "";
    QTest::newRow("the page itself with a query") << "?strana=2" << V::Fine << "";
    QTest::newRow("empty") << "" << V::Fine << "";
    QTest::newRow("file: address") << "file:///home/jan/web/a.png" << V::AbsolutePath << "";
    QTest::newRow("drive and backslashes") << "C:\\Web\\a.png" << V::AbsolutePath << "";
    QTest::newRow("drive and slashes") << "c:/web/a.png" << V::AbsolutePath << "";
    QTest::newRow("network share") << "\\\\server\\web\\a.png" << V::AbsolutePath << "";
    QTest::newRow("a home folder") << "/home/jan/web/a.png" << V::AbsolutePath << "";
    // @FOLDER@ is replaced with the real page folder before classifying; the file exists, but a
    // full path still counts as AbsolutePath.
    QTest::newRow("the page's own folder by its full path") << "@FOLDER@/obr/Foto.JPG" << V::AbsolutePath << "";
    // Compare "a home folder": /home/... is absolute only because "home" is passed to LocalFiles
    // as the machine's own, so any other rooted path is NotChecked.
    QTest::newRow("a site's root, unknown here") << "/css/styl.css" << V::NotChecked << "";
    QTest::newRow("anchor by id") << "#uvod" << V::Fine << "";
    QTest::newRow("anchor by a name") << "#kontakt" << V::Fine << "";
    QTest::newRow("percent-encoded anchor") << "#%C4%8Dl%C3%A1nek" << V::Fine << "";
    // Anchors match by exact case, unlike file names, which yield LetterCase.
    QTest::newRow("anchors differ in letter case") << "#Uvod" << V::MissingAnchor << "";
    QTest::newRow("missing anchor") << "#chybi" << V::MissingAnchor << "";
    // Neither "#" nor "#top" is in the anchor set, and both are still Fine.
    QTest::newRow("# alone") << "#" << V::Fine << "";
    QTest::newRow("#top") << "#top" << V::Fine << "";
    QTest::newRow("http") << "http://example.org/obr/chybi.png" << V::NotChecked << "";
    QTest::newRow("https") << "https://example.org/" << V::NotChecked << "";
    QTest::newRow("mailto") << "mailto:jan@example.org" << V::NotChecked << "";
    QTest::newRow("javascript") << "javascript:void(0)" << V::NotChecked << "";
    QTest::newRow("protocol-relative") << "//cdn.example.org/a.js" << V::NotChecked << "";
    // A value containing PHP code is not checked.
    QTest::newRow("made by PHP") << "<?php echo $obr ?>.png" << V::NotChecked << "";
}

void TestPageCheck::classification()
{
    QFETCH(QString, value);
    QFETCH(LinkVerdict, verdict);
    QFETCH(QString, actualName);

    QVERIFY(m_root.isValid());
    const QString folder = m_root.filePath(QStringLiteral("web/stranky"));
    // mkpath creates the missing folders; opening for writing creates an empty file, which closes
    // when the temporary QFile is destroyed at the end of the statement.
    for (const char *file : {"web/stranky/obr/Foto.JPG", "web/css/styl.css", "web/stranky/moje soubory/čaj.png",
                             "web/stranky/a.html"}) {
        const QString path = m_root.filePath(QString::fromUtf8(file));
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
    }
    value.replace(QLatin1String("@FOLDER@"), folder);
    // Only "home" counts as the machine's own: the page's folder (in the temporary folder) must be
    // known by the page's own path.
    LocalFiles files(folder, {QStringLiteral("home")});
    // The percent-encoded anchor row matches an entry here only after decoding.
    const QSet<QString> anchors{QStringLiteral("uvod"), QStringLiteral("kontakt"), QStringLiteral("článek")};
    const LinkClass found = files.classify(value, anchors);
    QCOMPARE(found.verdict, verdict);
    QCOMPARE(found.actualName, actualName);
    // The remembered answer is the same.
    QCOMPARE(files.classify(value, anchors).verdict, verdict);
}

void TestPageCheck::linkFindingsAtTheirPlaces()
{
    QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("Logo.png"))).open(QIODevice::WriteOnly);
    const QString page = QStringLiteral("<a href=\"#nahoru\">Nahoru</a>\n<img src=\"logo.png\">\r\n"
                                        "<a href=\"http://example.org/\">x</a><img src=\"C:\\obr.png\"><img src=nic.gif>");
    // Only problems become findings: the http link and valid files give none, and findings keep
    // text order.
    const std::vector<PageFinding> findings = checkLinks(page, PageSyntax::Html, folder.path());
    QStringList found;
    for (const PageFinding &finding : findings)
        found << QStringLiteral("%1:%2 %3: %4").arg(finding.line).arg(finding.column)
                     .arg(findingKindText(finding.kind), finding.message);
    QCOMPARE(found, (QStringList{
                        QStringLiteral("1:10 Chybějící kotva: Kotva „#nahoru“ nemá na stránce cíl (id ani name)"),
                        QStringLiteral("2:11 Velikost písmen: Soubor „logo.png“ existuje jen jako „Logo.png“ – liší se velikost písmen"),
                        QStringLiteral("3:46 Absolutní cesta: Cesta „C:\\obr.png“ vede do tohoto počítače, na serveru nebude platit"),
                        QStringLiteral("3:67 Chybějící soubor: Soubor „nic.gif“ neexistuje")}));
}

void TestPageCheck::tidyFindingsAtTheEditorsPlaces_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("expected"); // line:column kind, among the findings

    const QByteArray head = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
    QTest::newRow("LF") << head + "<p>\t\xc4\x8d\x61j \xf0\x9f\x98\x80 <b>x</p>\n</body></html>\n"
                        << QStringList{"3:11 Varování"};
    QTest::newRow("CRLF and CR") << QByteArray(head).replace("\n", "\r\n") + "<p>a</p>\r<p>b <foo>c</foo></p>\r\n</body></html>"
                                 << QStringList{"4:6 Chyba", "4:6 Varování", "4:12 Varování"};
    // The file's encoding is not Tidy's business: the text arrives decoded.
    QTest::newRow("a windows-1250 page") << QByteArray("<!DOCTYPE html>\n<html><head><meta charset=\"windows-1250\">"
                                                       "<title>\xc4\x8d</title></head><body>\n<p>\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd <i>k\xc5\xaf\xc5\x88</p>\n</body></html>\n")
                                         << QStringList{"3:14 Varování"};
}

void TestPageCheck::tidyFindingsAtTheEditorsPlaces()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, expected);

    // The page is passed as raw bytes, and the line and column must still count characters.
    const std::vector<PageFinding> findings = markupFindings(page);
    QStringList found;
    for (const PageFinding &finding : findings) {
        QVERIFY2(!finding.message.isEmpty(), "every finding says what it is");
        found << QStringLiteral("%1:%2 %3").arg(finding.line).arg(finding.column).arg(findingKindText(finding.kind));
    }
    QCOMPARE(found, expected);
}

void TestPageCheck::cleanPageHasNoFindings()
{
    const QByteArray page = "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\"><title>Čaj</title></head>\n"
                            "<body><p id=\"a\">Dobrý <a href=\"#a\">den</a></p></body></html>\n";
    PageCheckRequest request;
    request.utf8Text = page;
    // Only the text is set, so the defaults apply, and both checks are on by default, as the first
    // comparison in switchedOffChecksFindNothing shows.
    QCOMPARE(checkPage(request).size(), size_t(0));
}

void TestPageCheck::switchedOffChecksFindNothing()
{
    PageCheckRequest request;
    // The unclosed b gives Tidy a warning and #nikde a missing anchor, one finding kind from each
    // check.
    request.utf8Text = "<p><b>x</p><a href=\"#nikde\">y</a>";
    // The lambda captures the request by reference, so each call checks its current settings;
    // duplicates are removed and the list sorted, so neither count nor order matters.
    auto kinds = [&] {
        QStringList found;
        for (const PageFinding &finding : checkPage(request))
            found << findingKindText(finding.kind);
        found.removeDuplicates();
        found.sort();
        return found;
    };
    QCOMPARE(kinds(), (QStringList{QStringLiteral("Chybějící kotva"), QStringLiteral("Varování")}));
    request.links = false;
    QCOMPARE(kinds(), QStringList{QStringLiteral("Varování")});
    request.links = true;
    request.markup = false;
    QCOMPARE(kinds(), QStringList{QStringLiteral("Chybějící kotva")});
    // A stylesheet is no page for Tidy.
    request.markup = true;
    // markup stays true; only Absolutní cesta is found, so Tidy does not run on stylesheet text.
    request.syntax = PageSyntax::Stylesheet;
    request.utf8Text = "p { background: url(\"C:/obr.png\") }";
    QCOMPARE(kinds(), QStringList{QStringLiteral("Absolutní cesta")});
}

// Creates a QCoreApplication, with no GUI, to run the slots; the included moc file supplies the
// Q_OBJECT code of a class declared in a .cpp.
QTEST_GUILESS_MAIN(TestPageCheck)
#include "test_page_check.moc"
