// The words of a page that spell checking looks at: what a reader sees, and nothing else.

#include "editor/spell_words.h"

#include <QtTest>

// Lets SpellScanStart values go into QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(SpellScanStart)

class TestSpellWords : public QObject
{
    Q_OBJECT

private slots:
    void wordsOfAPage_data();
    void wordsOfAPage();
    void scanResumedInsideABlock_data();
    void scanResumedInsideABlock();
    void wordPositionsAreBytesOfTheText();
    void declaredLanguage_data();
    void declaredLanguage();
};

namespace {
// Keeps only the words' texts, dropping their positions, so that results compare as a list.
QStringList texts(const std::vector<SpellWord> &words)
{
    QStringList list;
    for (const SpellWord &word : words)
        list.append(word.text);
    return list;
}
} // namespace

// Each row holds a page and the words spell checking should get from it, in order.
void TestSpellWords::wordsOfAPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("text between tags") << "<p>Dobrý den</p>" << QStringList{"Dobrý", "den"};
    QTest::newRow("Czech letters, upper case too") << "Příliš ŽLUŤOUČKÝ kůň úpěl ďábelské ódy"
        << QStringList{"Příliš", "ŽLUŤOUČKÝ", "kůň", "úpěl", "ďábelské", "ódy"};
    // Tag names, attribute names and most attribute values give no words. Only the link text does.
    QTest::newRow("tag and attribute names, other values") << "<a href=\"stranka.html\" class=\"odkaz\">Odkaz</a>"
        << QStringList{"Odkaz"};
    // alt and title values count whatever their letter case, and with double, single or no quotes.
    QTest::newRow("alt and title values, any quoting or case")
        << "<img ALT=\"Zelený strom\" src=\"strom.png\"><abbr title='Národní knihovna'>NK</abbr> <td title=hlava>"
        << QStringList{"Zelený", "strom", "Národní", "knihovna", "NK", "hlava"};
    // The ">" inside the quoted value does not end the tag, so "b" comes from the alt value and
    // "po" from the text after the tag.
    QTest::newRow("alt that holds a greater-than sign") << "<img alt=\"a > b\" src=x>po" << QStringList{"a", "b", "po"};
    QTest::newRow("comment") << "před<!-- skrytý text -->po" << QStringList{"před", "po"};
    QTest::newRow("script and style blocks") << "a<script type=\"text/javascript\">var neslovo = \"<b>x</b>\";</script>"
        "b<STYLE>p { color: red }</STYLE>c" << QStringList{"a", "b", "c"};
    QTest::newRow("PHP and ASP blocks") << "jedna <?php echo \"neslovo\"; ?> dva <% neslovo %> tři"
        << QStringList{"jedna", "dva", "tři"};
    QTest::newRow("doctype and CDATA") << "<!DOCTYPE html><![CDATA[ neslovo ]]>slovo" << QStringList{"slovo"};
    // A "<" that starts no tag stays text.
    QTest::newRow("a lone less-than sign is text") << "a < b <3 c" << QStringList{"a", "b", "c"};
    // A hyphen between letters keeps the word whole. Lone, doubled and trailing hyphens belong to
    // no word.
    QTest::newRow("hyphenated words stay whole") << "černo-bílý -- pomlčka - mezi a-" << QStringList{"černo-bílý", "pomlčka", "mezi", "a"};
    // Both ' and ’ inside a word join it. Quotes around a word are dropped.
    QTest::newRow("apostrophes join English words") << "don't it’s 'quoted'" << QStringList{"don't", "it’s", "quoted"};
    // A word holding any digit is left out whole.
    QTest::newRow("words with digits are not checked") << "mp3 H2O 2024 10px ok" << QStringList{"ok"};
    QTest::newRow("punctuation ends words") << "Ano, ne. (Snad) „uvozovky“!" << QStringList{"Ano", "ne", "Snad", "uvozovky"};
    // An entity for a letter inside a word, whether named or numeric, keeps the whole word from
    // being checked.
    QTest::newRow("entities of letters leave the word unchecked") << "p&iacute;smo &Scaron;koda &#283;x ok"
        << QStringList{"ok"};
    // &nbsp;, &amp;, &#160; and &copy; split words apart.
    QTest::newRow("other entities separate words") << "jedna&nbsp;dva&amp;tři&#160;čtyři &copy;pět" << QStringList{"jedna", "dva", "tři", "čtyři", "pět"};
    QTest::newRow("a lone ampersand separates") << "Tom & Jerry &x" << QStringList{"Tom", "Jerry", "x"};
    QTest::newRow("addresses in text") << "viz http://www.example.cz/cesta, www.seznam.cz nebo jan.novak@example.cz (mailto:x@y.cz)."
        << QStringList{"viz", "nebo"};
    QTest::newRow("address in a title") << "<a title=\"https://example.cz stránka\">" << QStringList{"stránka"};
    // An alt value left open at the end of the text is still read.
    QTest::newRow("unterminated tag and comment at the end") << "slovo <img alt=\"nedok" << QStringList{"slovo", "nedok"};
    // A comment left open hides everything after it.
    QTest::newRow("unterminated comment") << "slovo <!-- dál" << QStringList{"slovo"};
}

void TestSpellWords::wordsOfAPage()
{
    QFETCH(QString, page);
    QFETCH(QStringList, words);
    QCOMPARE(texts(checkableWords(page.toUtf8())), words);
}

// The scan can start inside a block. Text up to the end of that block is skipped.
void TestSpellWords::scanResumedInsideABlock_data()
{
    QTest::addColumn<SpellScanStart>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("tag") << SpellScanStart::Tag << "class=\"neslovo\">slovo" << QStringList{"slovo"};
    QTest::newRow("comment") << SpellScanStart::Comment << "neslovo -->slovo" << QStringList{"slovo"};
    QTest::newRow("script") << SpellScanStart::Script << "neslovo();</script>slovo" << QStringList{"slovo"};
    // "</style >", with a space, still closes the block.
    QTest::newRow("style") << SpellScanStart::Style << "p {}</style >slovo" << QStringList{"slovo"};
    QTest::newRow("PHP") << SpellScanStart::Php << "neslovo ?>slovo" << QStringList{"slovo"};
    // Starting in text, "?>" is only punctuation.
    QTest::newRow("text") << SpellScanStart::Text << "neslovo ?>slovo" << QStringList{"neslovo", "slovo"};
}

void TestSpellWords::scanResumedInsideABlock()
{
    QFETCH(SpellScanStart, start);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(texts(checkableWords(text.toUtf8(), start)), words);
}

void TestSpellWords::wordPositionsAreBytesOfTheText()
{
    const QByteArray page = QStringLiteral("<p title=\"Žluť\">kůň</p>").toUtf8();
    const std::vector<SpellWord> words = checkableWords(page);
    QCOMPARE(words.size(), size_t(2));
    // Start and length count bytes. The title value starts at byte 10, and "Žluť" is 6 bytes
    // because Ž and ť take two each. "kůň" starts at byte 18 and is 5 bytes.
    QCOMPARE(words[0], (SpellWord{10, 6, QStringLiteral("Žluť")}));
    QCOMPARE(words[1], (SpellWord{18, 5, QStringLiteral("kůň")}));
    QCOMPARE(QString::fromUtf8(page.mid(words[1].start, words[1].length)), QStringLiteral("kůň"));
    // A byte that forms no character ends a word, as white space would.
    QCOMPARE(texts(checkableWords(QByteArray("ab\xff" "cd \xc5"))), (QStringList{"ab", "cd"}));
}

// Only the html element's lang or xml:lang counts. An empty string means no language was declared.
void TestSpellWords::declaredLanguage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");

    QTest::newRow("lang") << "<!DOCTYPE html>\n<html lang=\"en-GB\">" << "en-GB";
    QTest::newRow("upper case, unquoted") << "<HTML LANG=cs>" << "cs";
    QTest::newRow("xml:lang of XHTML") << "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"de\">" << "de";
    // lang is chosen even when xml:lang comes first.
    QTest::newRow("lang wins over xml:lang") << "<html xml:lang=\"de\" lang=\"en\">" << "en";
    QTest::newRow("none") << "<html><body lang=\"en\">" << "";
    // "htmlx" is a different element, so its lang is ignored.
    QTest::newRow("no html element") << "<htmlx lang=\"en\"><p>" << "";
}

void TestSpellWords::declaredLanguage()
{
    QFETCH(QString, page);
    QFETCH(QString, language);
    QCOMPARE(declaredPageLanguage(page.toUtf8()), language);
}

QTEST_APPLESS_MAIN(TestSpellWords)
#include "test_spell_words.moc"
