#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// The words of an HTML page that its reader sees, found in the page's UTF-8 text: the text content
// and the values of the attributes alt and title. Tags, attribute names, other attribute values,
// comments, entities, addresses (a chunk of text with "://", "www." or an e-mail address) and the
// blocks of scripts, styles and PHP are never words.
//
// A word is a run of letters, joined by a single hyphen or apostrophe into one ("černo-bílý",
// "don't"). A word holding a digit ("mp3", "H2O") or touching an entity that stands for a letter
// ("p&iacute;smo") is not checked; an entity that stands for anything else separates words.

// Where the scanned text begins.
enum class SpellScanStart {
    Text,    // in the text content (or at the start of a page)
    Tag,     // inside a tag, its name already behind: skipped up to the tag's end
    Comment, // inside <!-- -->
    Script,  // inside <script>
    Style,   // inside <style>
    Php,     // inside <? ?> (or <% %>)
};

struct SpellWord
{
    int start = 0;  // bytes from the start of the scanned text
    int length = 0; // bytes
    QString text;

    bool operator==(const SpellWord &other) const
    {
        return start == other.start && length == other.length && text == other.text;
    }
};

std::vector<SpellWord> checkableWords(QByteArrayView utf8, SpellScanStart start = SpellScanStart::Text);

// The language the page declares on its <html> element ("cs", "en-GB"), or an empty text when the
// given beginning of the page has no such element or it has no lang (or xml:lang) attribute.
QString declaredPageLanguage(QByteArrayView pageStart);
