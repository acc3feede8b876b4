#pragma once

#include <QByteArrayView>

#include <optional>
#include <vector>

// Matching tags: which start and end tags of a piece of markup belong together, found the way a
// browser (or, for XML, a parser that recovers) builds its elements. Pure code over UTF-8 bytes;
// the editor hands it a bounded window of the text around the caret, so a partner outside the
// window counts as none.

// How the markup is read. Html: void elements, raw text of <script> and <style>, end tags implied
// as browsers imply them, names in any case. Php: Html with <?php ... ?> blocks passed over.
// Xml: no void elements and no implied end tags, names as written.
enum class TagDialect { Html, Php, Xml };

// One start or end tag: bytes [start, end) from "<" to just after ">".
struct TagToken
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype nameStart = 0; // the name's first byte
    qsizetype nameLength = 0;
    quint64 nameKey = 0;     // equal for equal names (in any case in Html and Php)
    quint32 kinds = 0;       // what Html makes of the element (tag_matching.cpp)
    bool closing = false;    // "</name>"
    bool selfClosing = false; // written with "/>"
};

// Every start and end tag of the text, in order. Comments, declarations, processing instructions
// (and PHP blocks), the text of <script>, <style>, <textarea> and <title>, and a tag the text ends
// in before its ">" are passed over; a ">" inside a quoted attribute value does not end a tag.
std::vector<TagToken> scanTags(QByteArrayView text, TagDialect dialect);

// An element as its tags show it. `close` is the index of its end tag; for an element with no
// end tag of its own (void, written "<x/>" where that closes it) it is `open` itself; -1 when its
// end tag is missing or only implied.
struct TagElement
{
    int open = -1;
    int close = -1;
};

// The elements of the tags `scanTags` found, in the order of their start tags. An end tag that
// closes nothing (a stray "</div>", "</p>" with no open paragraph) belongs to no element.
std::vector<TagElement> pairTags(const std::vector<TagToken> &tags, TagDialect dialect);

// The tag the caret stands in and its partner. The caret stands in a tag from just before its
// "<" to just after its ">"; between two tags that touch it counts in the second.
struct TagPair
{
    TagToken tag;
    TagToken partner;
};
std::optional<TagPair> tagPairAt(QByteArrayView text, qsizetype caret, TagDialect dialect);

// The smallest element that holds the bytes [from, to) and is larger than them (so that asking
// again with its own span gives the element around it), from "<" of its start tag to ">" of its end
// tag; a void element is its tag. None when no element with both tags holds them.
struct ByteSpan
{
    qsizetype start = 0;
    qsizetype end = 0;
};
std::optional<ByteSpan> elementAround(QByteArrayView text, qsizetype from, qsizetype to, TagDialect dialect);

// The end tag to put after the caret when ">" has just been typed before it: the ">" ended a start
// tag that needs one (not void, not "/>", not an XML declaration), and the same end tag does not
// already follow. Empty otherwise; a ">" in a comment, a script, a style or an attribute value
// ends no tag.
QByteArray endTagToClose(QByteArrayView text, qsizetype caret, TagDialect dialect);
