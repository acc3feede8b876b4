// Matching tags as a browser pairs them: tables of markup with the caret written as "|".
#include "editor/tag_matching.h"

#include <QtTest>

// Registers the enum as a metatype so it can be a column type in QTest::addColumn and be read back
// with QFETCH.
Q_DECLARE_METATYPE(TagDialect)

namespace {

// The markup without its "|", and where the "|" stood.
std::pair<QByteArray, qsizetype> withCaret(const QByteArray &marked)
{
    // The caret's index in the marked text is also its index in the stripped text, because the bar
    // is removed at exactly that place: "<di|v>" gives caret 3 in "<div>".
    const qsizetype caret = marked.indexOf('|');
    QByteArray text = marked;
    text.remove(caret, 1);
    return {text, caret};
}

// The text with each span wrapped in "[" and "]" (spans given in order of position).
QByteArray bracketed(const QByteArray &text, std::vector<ByteSpan> spans)
{
    // Brackets go in from the last span to the first, so inserting into one span never moves the
    // offsets of spans before it.
    std::sort(spans.begin(), spans.end(), [](const ByteSpan &a, const ByteSpan &b) { return a.start < b.start; });
    QByteArray out = text;
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        // Within one span the "]" goes in before the "[", so the end offset is still valid. For
        // "<b>x</b>" with spans {0,3} and {4,8}, the steps give "<b>x[</b>]" and then
        // "[<b>]x[</b>]".
        out.insert(it->end, ']');
        out.insert(it->start, '[');
    }
    return out;
}

} // namespace

// Each table feeds markup with the caret marked by "|" to one entry point of the tag matcher. The
// result is turned back into bracketed text, so one string shows both the found positions and the
// text around them.
class TestTagMatching : public QObject
{
    Q_OBJECT

private slots:
    void partner_data();
    void partner();
    void element_data();
    void element();
    void endTag_data();
    void endTag();
    void longTextStaysLinear();
};

void TestTagMatching::partner_data()
{
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<TagDialect>("dialect");
    QTest::addColumn<QByteArray>("expected"); // both tags in brackets; empty: no pair

    const auto html = TagDialect::Html;
    QTest::newRow("start tag") << QByteArray("<di|v>x</div>") << html << QByteArray("[<div>]x[</div>]");
    QTest::newRow("end tag") << QByteArray("<div>x</d|iv>") << html << QByteArray("[<div>]x[</div>]");
    QTest::newRow("before the <") << QByteArray("a|<b>x</b>") << html << QByteArray("a[<b>]x[</b>]");
    // A caret right after a tag's ">" still counts as being in that tag, just as a caret right
    // before its "<" does.
    QTest::newRow("after the >") << QByteArray("<b>|x</b>") << html << QByteArray("[<b>]x[</b>]");
    // When the caret touches two tags at once, the tag that starts at the caret is the one used.
    QTest::newRow("between two tags: the second") << QByteArray("<div><div>a</div>|</div>") << html
                                                  << QByteArray("[<div>]<div>a</div>[</div>]");
    QTest::newRow("nested same name") << QByteArray("<div><d|iv>a</div></div>") << html
                                      << QByteArray("<div>[<div>]a[</div>]</div>");
    QTest::newRow("any case") << QByteArray("<DIV>x</d|iv>") << html << QByteArray("[<DIV>]x[</div>]");
    QTest::newRow("not in a tag") << QByteArray("<b>x|y</b>") << html << QByteArray();
    QTest::newRow("void element") << QByteArray("<div><b|r></div>") << html << QByteArray();
    QTest::newRow("void element with its end tag") << QByteArray("<im|g src=a></img>") << html << QByteArray();
    QTest::newRow("void element closes nothing") << QByteArray("<div><br>x</d|iv>") << html
                                                 << QByteArray("[<div>]<br>x[</div>]");
    QTest::newRow("comment skipped") << QByteArray("<!-- <div> --><di|v></div>") << html
                                     << QByteArray("<!-- <div> -->[<div>][</div>]");
    QTest::newRow("end tag in a comment") << QByteArray("<d|iv><!-- </div> --></div>") << html
                                          << QByteArray("[<div>]<!-- </div> -->[</div>]");
    QTest::newRow("caret in a comment") << QByteArray("<!-- <di|v></div> -->") << html << QByteArray();
    QTest::newRow("tags in a script") << QByteArray("<script>if (a <b|> c) {}</script>") << html << QByteArray();
    QTest::newRow("script around an end tag") << QByteArray("<scr|ipt>s = \"</div>\";</script>") << html
                                              << QByteArray("[<script>]s = \"</div>\";[</script>]");
    QTest::newRow("style") << QByteArray("<style>p > a {}</st|yle>") << html
                           << QByteArray("[<style>]p > a {}[</style>]");
    QTest::newRow("title holds text") << QByteArray("<title>a <b> c</ti|tle>") << html
                                      << QByteArray("[<title>]a <b> c[</title>]");
    QTest::newRow("> in an attribute value") << QByteArray("<a title=\"x > y\" hr|ef=\"#\">t</a>") << html
                                             << QByteArray("[<a title=\"x > y\" href=\"#\">]t[</a>]");
    // The second <p> implicitly ends the first one, so the later </p> belongs to the second <p>
    // and the first has no partner.
    QTest::newRow("unclosed p: the first") << QByteArray("<|p>one<p>two</p>") << html << QByteArray();
    QTest::newRow("unclosed p: the second") << QByteArray("<p>one<p|>two</p>") << html
                                            << QByteArray("<p>one[<p>]two[</p>]");
    // A <div> ends an open paragraph, so the trailing </p> matches nothing.
    QTest::newRow("p closed by a block") << QByteArray("<p|>one<div>two</div></p>") << html << QByteArray();
    QTest::newRow("stray </p>") << QByteArray("<div>a</p|></div>") << html << QByteArray();
    QTest::newRow("unclosed li") << QByteArray("<ul><li|>a<li>b</li></ul>") << html << QByteArray();
    QTest::newRow("list around the items") << QByteArray("<u|l><li>a<li>b</ul>") << html
                                           << QByteArray("[<ul>]<li>a<li>b[</ul>]");
    QTest::newRow("li of a nested list") << QByteArray("<ul><li|>a<ul><li>b</li></ul></li></ul>") << html
                                         << QByteArray("<ul>[<li>]a<ul><li>b</li></ul>[</li>]</ul>");
    // The </div> implicitly ends the open span, leaving the later </span> without a start tag.
    QTest::newRow("element closed by its parent's end") << QByteArray("<div><span|></div></span>") << html
                                                        << QByteArray();
    QTest::newRow("parent past an unclosed child") << QByteArray("<d|iv><span></div>") << html
                                                   << QByteArray("[<div>]<span>[</div>]");
    QTest::newRow("cell closed by the next") << QByteArray("<table><tr><td>a<t|d>b</table>") << html << QByteArray();
    QTest::newRow("cell closed by its own end") << QByteArray("<table><tr><t|d>a</td></tr></table>") << html
                                                << QByteArray("<table><tr>[<td>]a[</td>]</tr></table>");
    // Outside foreign content the slash in "<div/>" is ignored and the tag still opens an element.
    // Inside svg a self-closed tag is complete on its own.
    QTest::newRow("div/ opens a div") << QByteArray("<di|v/>text</div>") << html << QByteArray("[<div/>]text[</div>]");
    QTest::newRow("self-closed in svg") << QByteArray("<svg><g|/><g></g></svg>") << html << QByteArray();
    QTest::newRow("svg around it") << QByteArray("<sv|g><g/></svg>") << html << QByteArray("[<svg>]<g/>[</svg>]");
    // Without its closing ">", "</div" is not read as an end tag, so the start tag is left
    // unpaired.
    QTest::newRow("unfinished end tag") << QByteArray("<di|v>x</div") << html << QByteArray();
    // XML compares names exactly, so "Item" and "item" do not pair.
    QTest::newRow("xml keeps the case") << QByteArray("<Item>x</it|em>") << TagDialect::Xml << QByteArray();
    QTest::newRow("xml has no void elements") << QByteArray("<b|r></br>") << TagDialect::Xml << QByteArray("[<br>][</br>]");
    QTest::newRow("xml self-closed") << QByteArray("<a><b|/></a>") << TagDialect::Xml << QByteArray();
    QTest::newRow("php block with > and a tag") << QByteArray("<div><?php if ($a > $b) echo \"</div>\"; ?></di|v>")
                                                << TagDialect::Php
                                                << QByteArray("[<div>]<?php if ($a > $b) echo \"</div>\"; ?>[</div>]");
    // The ">" that ends a PHP block inside the start tag does not end the tag itself.
    QTest::newRow("php in an attribute") << QByteArray("<a href=\"<?= $u ?>\" <?php if ($x) echo 'id=\"a\"'; ?>>t</|a>")
                                         << TagDialect::Php
                                         << QByteArray("[<a href=\"<?= $u ?>\" <?php if ($x) echo 'id=\"a\"'; ?>>]t[</a>]");
}

// Strips the caret and asks for the pair at it. Both tag spans are bracketed in the text; a
// missing pair gives an empty array, which is what the rows with no pair expect.
void TestTagMatching::partner()
{
    QFETCH(QByteArray, markup);
    QFETCH(TagDialect, dialect);
    QFETCH(QByteArray, expected);

    const auto [text, caret] = withCaret(markup);
    const std::optional<TagPair> pair = tagPairAt(text, caret, dialect);
    const QByteArray found = pair ? bracketed(text, {{pair->tag.start, pair->tag.end},
                                                      {pair->partner.start, pair->partner.end}})
                                  : QByteArray();
    QCOMPARE(found, expected);
}

void TestTagMatching::element_data()
{
    QTest::addColumn<QByteArray>("markup"); // a selection is written "|...|"
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("around the caret") << QByteArray("<div><p>a|b</p></div>") << QByteArray("<div>[<p>ab</p>]</div>");
    QTest::newRow("caret in the start tag") << QByteArray("<div><|p>ab</p></div>") << QByteArray("<div>[<p>ab</p>]</div>");
    QTest::newRow("caret in the end tag") << QByteArray("<div><p>ab</|p></div>") << QByteArray("<div>[<p>ab</p>]</div>");
    QTest::newRow("the element selected: its parent") << QByteArray("<div>|<p>ab</p>|</div>")
                                                       << QByteArray("[<div><p>ab</p></div>]");
    QTest::newRow("void element") << QByteArray("<p>a<b|r>b</p>") << QByteArray("<p>a[<br>]b</p>");
    QTest::newRow("unclosed p passed over") << QByteArray("<div><p>a|b</div>") << QByteArray("[<div><p>ab</div>]");
    QTest::newRow("nothing around") << QByteArray("a|b<p>c</p>") << QByteArray();
}

void TestTagMatching::element()
{
    QFETCH(QByteArray, markup);
    QFETCH(QByteArray, expected);

    // The second bar is searched for after the first has been removed, so its index is already in
    // stripped coordinates. "<div>|<p>ab</p>|</div>" gives from 5 and to 14, which together cover
    // "<p>ab</p>".
    auto [text, from] = withCaret(markup);
    qsizetype to = text.indexOf('|');
    // With only one bar the selection is empty, and both ends lie at the caret.
    if (to < 0)
        to = from;
    else
        text.remove(to, 1);
    // The element search is tested only with the HTML dialect.
    const std::optional<ByteSpan> span = elementAround(text, from, to, TagDialect::Html);
    QCOMPARE(span ? bracketed(text, {*span}) : QByteArray(), expected);
}

void TestTagMatching::endTag_data()
{
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<TagDialect>("dialect");
    QTest::addColumn<QByteArray>("expected");

    const auto html = TagDialect::Html;
    // Expected is the end tag to insert at the caret, or an empty array when nothing should be
    // closed.
    QTest::newRow("div") << QByteArray("<div>|") << html << QByteArray("</div>");
    // The end tag repeats the name with the case it was typed in, and drops the attributes.
    QTest::newRow("as typed") << QByteArray("<DIV class=\"a\">|") << html << QByteArray("</DIV>");
    QTest::newRow("before text") << QByteArray("<p>|text") << html << QByteArray("</p>");
    QTest::newRow("void") << QByteArray("<br>|") << html << QByteArray();
    QTest::newRow("void with attributes") << QByteArray("<img src=\"a.png\">|") << html << QByteArray();
    QTest::newRow("written self-closed") << QByteArray("<div/>|") << html << QByteArray();
    QTest::newRow("end tag") << QByteArray("<b>x</b>|") << html << QByteArray();
    QTest::newRow("in a comment") << QByteArray("<!-- <div>| -->") << html << QByteArray();
    QTest::newRow("in an open comment") << QByteArray("<!-- <div>|") << html << QByteArray();
    QTest::newRow("in a script") << QByteArray("<script>if (a <b>|") << html << QByteArray();
    QTest::newRow("in a style") << QByteArray("<style>p >|") << html << QByteArray();
    QTest::newRow("script itself") << QByteArray("<script>|") << html << QByteArray("</script>");
    QTest::newRow("in an attribute value") << QByteArray("<a title=\"x>|\"") << html << QByteArray();
    QTest::newRow("text") << QByteArray("a >|") << html << QByteArray();
    // An end tag that already follows the caret means nothing more needs to be closed.
    QTest::newRow("already closed") << QByteArray("<div>|</div>") << html << QByteArray();
    QTest::newRow("xml declaration") << QByteArray("<?xml version=\"1.0\"?>|") << TagDialect::Xml << QByteArray();
    QTest::newRow("xml element") << QByteArray("<Item>|") << TagDialect::Xml << QByteArray("</Item>");
    // XML has no void elements, so even "br" gets an end tag.
    QTest::newRow("xml br") << QByteArray("<br>|") << TagDialect::Xml << QByteArray("</br>");
    QTest::newRow("php block") << QByteArray("<?php if ($a >|") << TagDialect::Php << QByteArray();
}

void TestTagMatching::endTag()
{
    QFETCH(QByteArray, markup);
    QFETCH(TagDialect, dialect);
    QFETCH(QByteArray, expected);

    const auto [text, caret] = withCaret(markup);
    QCOMPARE(endTagToClose(text, caret, dialect), expected);
}

// Builds 40000 nested divs followed by their 40000 end tags. It then times scanning and pairing
// together against a bound far below what a walk of the open elements at each tag would take.
void TestTagMatching::longTextStaysLinear()
{
    // Every <div> asks whether a paragraph is open: deep nesting must not make that a walk down
    // every open element each time.
    constexpr int kDepth = 40000;
    const QByteArray text = QByteArray("<div>").repeated(kDepth) + QByteArray("</div>").repeated(kDepth);
    QElapsedTimer timer;
    timer.start();
    // The timer covers both steps, because the paragraph check described above happens while the
    // tags are being paired.
    const std::vector<TagToken> tags = scanTags(text, TagDialect::Html);
    const std::vector<TagElement> elements = pairTags(tags, TagDialect::Html);
    const qint64 elapsed = timer.elapsed();
    // The scan yields one token for each start tag and each end tag, 80000 in all.
    QCOMPARE(tags.size(), size_t(2 * kDepth));
    // The outermost element, first in the result, must close at the last token, index 79999. That
    // shows the pairing got through the whole depth correctly and did not just finish quickly.
    QCOMPARE(elements.front().close, 2 * kDepth - 1);
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed))); // a walk per tag takes half a minute
}

// No application object is created, since these tests call the matcher directly and use no widgets
// or event loop.
QTEST_APPLESS_MAIN(TestTagMatching)
#include "test_tag_matching.moc"
