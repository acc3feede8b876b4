/*
 * Finds which start and end tags of markup belong together. scanTags walks the bytes once,
 * skipping comments, declarations, processing instructions and raw text. It yields TagTokens that
 * hold positions, a hashed name key and the element's kinds bits from kKnownElements. Pairing
 * replays those tokens against a stack of open elements: it closes implied elements before each
 * start tag and searches the stack by name for each end tag, recording each element as a
 * TagElement. tagPairAt, elementAround and endTagToClose each rescan the whole text they are given
 * and build on these two steps.
 */
#include "editor/tag_matching.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {

bool isSpace(char c)
{
    // Vertical tab is not among these bytes, so it stays part of a name or an unquoted value.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    // ASCII only: bytes of multi-byte UTF-8 characters pass unchanged, so such names compare byte
    // for byte.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// What Html makes of an element, as bits of TagToken::kinds.
enum Kind : quint32 {
    // Its start tag is the whole element: it is never pushed on the open stack, and its end tag is
    // ignored.
    Void = 1u << 0,
    RawText = 1u << 1,          // text up to its own end tag
    ClosesParagraph = 1u << 2,  // its start tag ends an open <p>
    Special = 1u << 3,          // a search for an open <li>, <dd> or <dt> stops at it
    // A heading start tag closes a heading that is the current element.
    Heading = 1u << 4,
    Scope = 1u << 5,            // a search for an open element stops at it
    ListScope = 1u << 6,        // ... for an open <li>
    ButtonScope = 1u << 7,      // ... for an open <p>
    TableScope = 1u << 8,       // ... for an open row, cell or table section
    Paragraph = 1u << 9,
    ListItem = 1u << 10,
    DefinitionItem = 1u << 11,  // dd, dt
    Row = 1u << 12,
    Cell = 1u << 13,
    TableSection = 1u << 14,    // tbody, thead, tfoot
    // A new option or optgroup closes an option that is the current element; a new optgroup also
    // closes a current optgroup.
    Option = 1u << 15,
    OptionGroup = 1u << 16,
    Foreign = 1u << 17,         // svg, math: "/>" closes what is inside
    ForeignObject = 1u << 18,   // back to Html inside svg
    Body = 1u << 19,
    Head = 1u << 20,
    RowGroupEnd = 1u << 21,     // a search for a row or cell to close stops at it
};

// One row of the table of names Html knows; a name not in it gets no kinds.
struct KnownElement
{
    const char *name;
    quint32 kinds;
};

// Sorted by name.
constexpr KnownElement kKnownElements[] = {
    {"address", ClosesParagraph},
    {"applet", Scope | ListScope | ButtonScope | Special},
    {"area", Void | Special},
    {"article", ClosesParagraph | Special},
    {"aside", ClosesParagraph | Special},
    {"base", Void | Special},
    {"basefont", Void | Special},
    {"bgsound", Void | Special},
    {"blockquote", ClosesParagraph | Special},
    {"body", Body | Special},
    {"br", Void | Special},
    {"button", ButtonScope | Special},
    {"caption", Scope | ListScope | ButtonScope | Special},
    {"center", ClosesParagraph | Special},
    {"col", Void | Special},
    {"colgroup", Special},
    {"dd", DefinitionItem | ClosesParagraph | Special},
    {"details", ClosesParagraph | Special},
    {"dialog", ClosesParagraph | Special},
    {"dir", ClosesParagraph | Special},
    {"div", ClosesParagraph},
    {"dl", ClosesParagraph | Special},
    {"dt", DefinitionItem | ClosesParagraph | Special},
    {"embed", Void | Special},
    {"fieldset", ClosesParagraph | Special},
    {"figcaption", ClosesParagraph | Special},
    {"figure", ClosesParagraph | Special},
    {"footer", ClosesParagraph | Special},
    {"foreignobject", ForeignObject},
    {"form", ClosesParagraph | Special},
    {"frame", Void | Special},
    {"frameset", Special},
    {"h1", Heading | ClosesParagraph | Special},
    {"h2", Heading | ClosesParagraph | Special},
    {"h3", Heading | ClosesParagraph | Special},
    {"h4", Heading | ClosesParagraph | Special},
    {"h5", Heading | ClosesParagraph | Special},
    {"h6", Heading | ClosesParagraph | Special},
    {"head", Head | Special},
    {"header", ClosesParagraph | Special},
    {"hgroup", ClosesParagraph | Special},
    {"hr", Void | ClosesParagraph | Special},
    {"html", Scope | ListScope | ButtonScope | TableScope | RowGroupEnd | Special},
    {"iframe", RawText | Special},
    {"img", Void | Special},
    {"input", Void | Special},
    {"keygen", Void | Special},
    {"li", ListItem | ClosesParagraph | Special},
    {"link", Void | Special},
    {"listing", ClosesParagraph | Special},
    {"main", ClosesParagraph | Special},
    {"marquee", Scope | ListScope | ButtonScope | Special},
    {"math", Foreign},
    {"menu", ClosesParagraph | Special},
    {"meta", Void | Special},
    {"nav", ClosesParagraph | Special},
    {"noembed", RawText | Special},
    {"noframes", RawText | Special},
    {"noscript", Special},
    {"object", Scope | ListScope | ButtonScope | Special},
    {"ol", ClosesParagraph | ListScope | Special},
    {"optgroup", OptionGroup},
    {"option", Option},
    {"p", Paragraph | ClosesParagraph},
    {"param", Void | Special},
    {"plaintext", ClosesParagraph | Special},
    {"pre", ClosesParagraph | Special},
    {"script", RawText | Special},
    {"search", ClosesParagraph | Special},
    {"section", ClosesParagraph | Special},
    {"select", Special},
    {"source", Void | Special},
    {"style", RawText | Special},
    {"summary", ClosesParagraph | Special},
    {"svg", Foreign},
    {"table", ClosesParagraph | Scope | ListScope | ButtonScope | TableScope | RowGroupEnd | Special},
    {"tbody", TableSection | RowGroupEnd | Special},
    {"td", Cell | Scope | ListScope | ButtonScope | Special},
    {"template", Scope | ListScope | ButtonScope | TableScope | RowGroupEnd | Special},
    {"textarea", RawText | Special},
    {"tfoot", TableSection | RowGroupEnd | Special},
    {"th", Cell | Scope | ListScope | ButtonScope | Special},
    {"thead", TableSection | RowGroupEnd | Special},
    {"title", RawText | Special},
    {"tr", Row | Special},
    {"track", Void | Special},
    {"ul", ClosesParagraph | ListScope | Special},
    {"wbr", Void | Special},
    {"xmp", RawText | ClosesParagraph | Special},
};

// Binary search of kKnownElements for the first `length` bytes of `lowerName`, which needs no
// terminator; the table must stay sorted in byte order or some names are missed.
quint32 kindsOf(const char *lowerName, size_t length)
{
    size_t low = 0;
    size_t high = std::size(kKnownElements);
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const char *known = kKnownElements[middle].name;
        int order = std::strncmp(known, lowerName, length);
        // Equal over `length` bytes while the known name goes on: for "h" against "h1", strncmp
        // gives 0 and known[1] is '1', so the known name sorts after and the search moves left.
        if (order == 0 && known[length] != '\0')
            order = 1; // longer than the name
        if (order == 0)
            return kKnownElements[middle].kinds;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // An unknown name, such as a custom element, gets no kinds, so no implied end tag and no
    // search boundary applies to it.
    return 0;
}

// How far down the open elements a search looks (browsers, too, stop nesting somewhere about
// here): deeply nested markup does not make every tag a walk down the whole stack.
constexpr int kSearchDepth = 512;

// Up to `length` bytes of the text from `from`.
QByteArrayView slice(QByteArrayView text, qsizetype from, qsizetype length)
{
    // Clamping keeps both start and length inside the text, so a slice near the end is just
    // shorter and never out of range.
    from = std::min(from, text.size());
    return text.sliced(from, std::min(length, text.size() - from));
}

qsizetype find(QByteArrayView text, qsizetype from, const char *what)
{
    return text.indexOf(QByteArrayView(what), from);
}

// Position after the end of the tag whose attributes start at `at`, or -1 when the text ends first.
// Sets `selfClosing` when the tag ends in "/>".
qsizetype endOfTag(QByteArrayView text, qsizetype at, TagDialect dialect, bool *selfClosing)
{
    // Walks the attributes rather than looking for the first ">", so quoted values and, for Php,
    // embedded blocks can hold ">".
    const qsizetype size = text.size();
    *selfClosing = false;
    while (at < size) {
        const char c = text[at];
        if (c == '>')
            return at + 1;
        if (c == '/') {
            *selfClosing = at + 1 < size && text[at + 1] == '>';
            ++at;
            continue;
        }
        // A PHP block inside a tag is passed over whole, whatever it holds; if it never ends,
        // neither does the tag.
        if (dialect == TagDialect::Php && c == '<' && at + 1 < size && text[at + 1] == '?') {
            const qsizetype close = find(text, at + 2, "?>");
            if (close < 0)
                return -1;
            at = close + 2;
            continue;
        }
        if (isSpace(c)) {
            ++at;
            continue;
        }
        // An attribute: its name, then perhaps "=" and a value.
        ++at; // the first character may be "="
        // The name runs to a space, "/", ">" or "=", so quotes are plain bytes of a name.
        while (at < size && !isSpace(text[at]) && text[at] != '/' && text[at] != '>' && text[at] != '=')
            ++at;
        qsizetype next = at;
        while (next < size && isSpace(text[next]))
            ++next;
        // A name with no "=" after it is an attribute without a value; the main loop resumes at
        // the name's end and handles the spaces itself.
        if (next >= size || text[next] != '=')
            continue;
        at = next + 1;
        while (at < size && isSpace(text[at]))
            ++at;
        // Text that ends right after "=" leaves the tag unfinished.
        if (at >= size)
            return -1;
        if (text[at] == '"' || text[at] == '\'') {
            // A quoted value ends at the same quote, so ">" and the other quote inside it are
            // plain bytes; a missing closing quote leaves the tag unfinished.
            const qsizetype close = text.indexOf(text[at], at + 1);
            if (close < 0)
                return -1;
            at = close + 1;
        } else {
            // An unquoted value takes "/" too: in "<a href=x/>" the value is "x/" and the tag is
            // not self-closing.
            while (at < size && !isSpace(text[at]) && text[at] != '>')
                ++at;
        }
    }
    return -1;
}

// Position of "</name" (the raw-text element's name, any case) ending the raw text that starts at
// `from`, or -1.
qsizetype endOfRawText(QByteArrayView text, qsizetype from, QByteArrayView name)
{
    const qsizetype size = text.size();
    // Each "</" is tried in turn; only one followed by the name, compared case-insensitively, and
    // then the text's end, a space, "/" or ">" ends the raw text, so "</scripts" does not end
    // <script>.
    for (qsizetype at = from; (at = find(text, at, "</")) >= 0; at += 2) {
        const qsizetype after = at + 2 + name.size();
        // No later "</" can fit the name either, so the search stops.
        if (after > size)
            return -1;
        bool same = true;
        for (qsizetype i = 0; same && i < name.size(); ++i)
            same = lower(text[at + 2 + i]) == lower(name[i]);
        if (same && (after == size || isSpace(text[after]) || text[after] == '/' || text[after] == '>'))
            return at;
    }
    return -1;
}

// Builds the elements from the tags in one pass, keeping a stack of open elements and, per tracked
// kind, how many of them are open. It holds `tags` by reference, so it must not outlive them; run
// moves its result out and is meant to be called once.
class Pairing
{
public:
    Pairing(const std::vector<TagToken> &tags, TagDialect dialect) : m_tags(tags), m_dialect(dialect) {}

    // Each tag in order is either an end tag, which closes through the stack, or a start tag,
    // which appends its element, so element indexes follow start-tag order.
    std::vector<TagElement> run()
    {
        m_elements.reserve(m_tags.size());
        for (int i = 0; i < int(m_tags.size()); ++i) {
            if (m_tags[size_t(i)].closing)
                endTag(i);
            else
                startTag(i);
        }
        return std::move(m_elements);
    }

private:
    // `element` indexes m_elements; `kinds` is zero for Xml, so no Html rule applies to its
    // elements.
    struct OpenElement
    {
        int element;
        quint64 nameKey;
        quint32 kinds;
    };

    int top() const { return int(m_open.size()) - 1; }
    // Lowest stack depth a search may reach: with 600 open elements a search stops at depth 88,
    // and anything below counts as not found.
    int deepestSearched() const { return std::max(0, int(m_open.size()) - kSearchDepth); }

    // Depth of the innermost open element that `matches`, not looking past one of `boundaries`;
    // -1 if none.
    template<typename Matches>
    int openDepth(Matches matches, quint32 boundaries) const
    {
        // An element is tested for a match before it is tested as a boundary, so a boundary
        // element can itself be found.
        for (int depth = top(); depth >= deepestSearched(); --depth) {
            const OpenElement &open = m_open[size_t(depth)];
            if (matches(open))
                return depth;
            if (open.kinds & boundaries)
                return -1;
        }
        return -1;
    }

    // Open elements of the kinds searched for, by the kind's bit: most searches are answered
    // without a walk down the open elements.
    int &openCount(quint32 kind) { return m_openOfKind[size_t(__builtin_ctz(kind))]; }
    // Indexed by the position of the kind's single bit; only the kinds that count updates hold
    // real numbers, others read 0.
    int openCount(quint32 kind) const { return m_openOfKind[size_t(__builtin_ctz(kind))]; }

    int openOfKind(quint32 kind, quint32 boundaries) const
    {
        // No element of the kind is open, so the walk is skipped.
        if (openCount(kind) == 0)
            return -1;
        return openDepth([kind](const OpenElement &open) { return open.kinds & kind; }, boundaries);
    }

    // Closes the open elements from `depth` up: only the one at `depth` may take the end tag.
    void closeFrom(int depth, int endTag = -1)
    {
        // A search that found nothing closes nothing.
        if (depth < 0)
            return;
        // Only the element at `depth` gets the end tag; those above it end with close still -1, as
        // implied.
        if (endTag >= 0)
            m_elements[size_t(m_open[size_t(depth)].element)].close = endTag;
        while (int(m_open.size()) > depth) {
            count(m_open.back().kinds, -1);
            m_open.pop_back();
        }
    }

    void count(quint32 kinds, int change)
    {
        // Only these kinds are counted, the ones openOfKind, itemDepth and inForeignContent
        // consult; every push and pop must pass through here or the counts drift.
        for (quint32 kind : {quint32(Paragraph), quint32(ListItem), quint32(DefinitionItem), quint32(Foreign),
                             quint32(Head), quint32(Cell), quint32(Row), quint32(TableSection)})
            if (kinds & kind)
                openCount(kind) += change;
    }

    // True when the innermost open element has any bit of `kind`.
    bool currentIs(quint32 kind) const { return !m_open.empty() && (m_open.back().kinds & kind); }

    bool inForeignContent() const
    {
        if (openCount(Foreign) == 0)
            return false;
        // The innermost svg, math or foreignObject decides: "<svg><foreignObject><div>" is Html
        // again, since foreignObject is found first.
        const int depth = openDepth([](const OpenElement &open) { return open.kinds & (Foreign | ForeignObject); }, 0);
        return depth >= 0 && (m_open[size_t(depth)].kinds & Foreign);
    }

    // Closes what a start tag of `kinds` ends before it opens. For "<p>a<div>", the div, having
    // ClosesParagraph, finds the open p with no Scope or ButtonScope element above it and closes
    // it without an end tag. The paragraph check runs besides the others, so an <li> can close
    // both an open p and an open li.
    void impliedEndTags(quint32 kinds)
    {
        if (kinds & ClosesParagraph)
            closeFrom(openOfKind(Paragraph, Scope | ButtonScope));
        if (kinds & ListItem)
            closeFrom(itemDepth(ListItem));
        else if (kinds & DefinitionItem)
            closeFrom(itemDepth(DefinitionItem));
        else if ((kinds & Heading) && currentIs(Heading))
            closeFrom(top());
        else if (kinds & (Option | OptionGroup)) {
            if (currentIs(Option))
                closeFrom(top());
            if ((kinds & OptionGroup) && currentIs(OptionGroup))
                closeFrom(top());
        } else if (kinds & Row)
            closeFrom(openOfKind(Row, RowGroupEnd));
        else if (kinds & Cell)
            closeFrom(openOfKind(Cell, RowGroupEnd | Row));
        else if (kinds & TableSection)
            closeFrom(openOfKind(TableSection, TableScope));
        else if (kinds & Body)
            closeFrom(openOfKind(Head, TableScope));
    }

    // An open list item (or dd, dt) ends where a new one starts, unless a block lies between.
    int itemDepth(quint32 kind) const
    {
        // For "<li>a<li>" the second li finds the first at the top and closes it; in
        // "<li><ul><li>" the ul is Special, so the inner li nests. A div is not Special, so
        // "<li><div><li>" closes the outer li.
        if (openCount(kind) == 0)
            return -1;
        for (int depth = top(); depth >= deepestSearched(); --depth) {
            const quint32 kinds = m_open[size_t(depth)].kinds;
            if (kinds & kind)
                return depth;
            if (kinds & Special)
                return -1;
        }
        return -1;
    }

    // Applies implied end tags, then appends the element; an element that is single is closed by
    // its own tag and never pushed.
    void startTag(int index)
    {
        const TagToken &tag = m_tags[size_t(index)];
        const bool xml = m_dialect == TagDialect::Xml;
        // Foreign content (inside svg or math, or being svg or math) gets no implied end tags.
        const bool foreign = !xml && (inForeignContent() || (tag.kinds & Foreign));
        // Xml closes on "/>" only; Html on void names, and on "/>" only in foreign content, so
        // "<div/>" in Html still opens a div.
        const bool single = xml ? tag.selfClosing : (tag.kinds & Void) || (foreign && tag.selfClosing);
        if (!xml && !foreign)
            impliedEndTags(tag.kinds); // the elements this tag closes leave before it takes its place
        m_elements.push_back({index, single ? index : -1});
        if (!single) {
            // The new element's index is its position in m_elements.
            m_open.push_back({int(m_elements.size()) - 1, tag.nameKey, xml ? 0u : tag.kinds});
            count(m_open.back().kinds, 1);
        }
    }

    // Searches the stack by name key within the boundaries Html sets for the name, and closes from
    // there up; an end tag that matches nothing changes nothing and makes no element.
    void endTag(int index)
    {
        const TagToken &tag = m_tags[size_t(index)];
        const auto sameName = [&tag](const OpenElement &open) { return open.nameKey == tag.nameKey; };
        if (m_dialect == TagDialect::Xml) {
            // Xml has no boundaries: the nearest open element of the same name, within
            // kSearchDepth, takes the end tag.
            closeFrom(openDepth(sameName, 0), index);
            return;
        }
        if (tag.kinds & Void)
            return; // "</br>" is a line break of its own; other void end tags are dropped
        // Scope stops most searches; an </li> also stops at lists, a </p> at buttons, and table
        // parts only at table-scope elements, so "<td><div></td>" closes the div with the cell.
        quint32 boundaries = Scope;
        if (tag.kinds & ListItem)
            boundaries |= ListScope;
        else if (tag.kinds & Paragraph)
            boundaries |= ButtonScope;
        else if (tag.kinds & (Row | Cell | TableSection))
            boundaries = TableScope;
        closeFrom(openDepth(sameName, boundaries), index); // an element that is itself a boundary is found first
    }

    const std::vector<TagToken> &m_tags;
    TagDialect m_dialect;
    std::vector<TagElement> m_elements;
    std::vector<OpenElement> m_open;
    // One count per bit position of Kind, all zero at the start.
    std::array<int, 32> m_openOfKind{};
};

// Index of the tag the caret stands in, or -1.
int tagAt(const std::vector<TagToken> &tags, qsizetype caret)
{
    // The first tag that ends at or after the caret; a tag starting at the caret wins over one ending there.
    auto it = std::lower_bound(tags.begin(), tags.end(), caret,
                               [](const TagToken &tag, qsizetype at) { return tag.end < at; });
    // lower_bound gives the first tag ending at or after the caret, which relies on the tags being
    // in order and not overlapping, as scanTags yields them; if that tag starts after the caret,
    // the caret is between tags.
    if (it == tags.end() || it->start > caret)
        return -1;
    // With tags [0,5) and [5,11) and the caret at 5, the first ends at 5 and the second starts
    // there, so index 1 is returned.
    if (it->end == caret && it + 1 != tags.end() && (it + 1)->start == caret)
        ++it;
    return int(it - tags.begin());
}

} // namespace

// Whatever cannot be finished (an unclosed comment, instruction, tag or raw text) ends the scan,
// so the text after it yields no tags.
std::vector<TagToken> scanTags(QByteArrayView text, TagDialect dialect)
{
    std::vector<TagToken> tags;
    const qsizetype size = text.size();
    const bool html = dialect != TagDialect::Xml;
    qsizetype at = 0;
    while (at < size) {
        // memchr jumps straight to the next "<", so plain text costs one pass.
        const void *next = std::memchr(text.data() + at, '<', size_t(size - at));
        if (!next)
            break;
        const qsizetype open = static_cast<const char *>(next) - text.data();
        // A "<" as the last byte starts nothing.
        if (open + 1 >= size)
            break;
        const char c = text[open + 1];
        if (c == '!') {
            qsizetype close;
            // The end is searched from open + 2, so "<!-->" is a complete empty comment ending at
            // byte 5.
            if (slice(text, open, 4) == QByteArrayView("<!--")) {
                close = find(text, open + 2, "-->");
                close = close < 0 ? -1 : close + 3;
            } else if (!html && slice(text, open, 9) == QByteArrayView("<![CDATA[")) {
                close = find(text, open + 9, "]]>");
                close = close < 0 ? -1 : close + 3;
            } else {
                // Any other "<!", such as a doctype or, in Html and Php, a CDATA section, ends at
                // the first ">".
                close = text.indexOf('>', open + 2);
                close = close < 0 ? -1 : close + 1;
            }
            if (close < 0)
                break;
            at = close;
            continue;
        }
        if (c == '?') {
            // Html ends a processing instruction at the first ">"; Php and Xml need "?>".
            qsizetype close = dialect == TagDialect::Html ? text.indexOf('>', open + 2) : find(text, open + 2, "?>");
            if (close < 0)
                break;
            at = close + (dialect == TagDialect::Html ? 1 : 2);
            continue;
        }
        TagToken tag;
        tag.start = open;
        tag.closing = c == '/';
        tag.nameStart = open + (tag.closing ? 2 : 1);
        // A name must begin with an ASCII letter, so "a < b" and "</ " leave the "<" as text and
        // scanning resumes right after it.
        if (tag.nameStart >= size || !isAsciiLetter(text[tag.nameStart])) {
            at = open + 1; // a "<" of the text
            continue;
        }
        qsizetype nameEnd = tag.nameStart;
        // In Php a "<" ends the name, so "<div<?php ... ?>>" has the name "div" and endOfTag
        // passes over the block.
        while (nameEnd < size && !isSpace(text[nameEnd]) && text[nameEnd] != '/' && text[nameEnd] != '>'
               && !(dialect == TagDialect::Php && text[nameEnd] == '<'))
            ++nameEnd;
        tag.nameLength = nameEnd - tag.nameStart;
        // The name's key (FNV-1a of the bytes, in lower case for Html), and what Html makes of it.
        quint64 key = 14695981039346656037ULL;
        char lowerName[16];
        for (qsizetype i = 0; i < tag.nameLength; ++i) {
            const char c = html ? lower(text[tag.nameStart + i]) : text[tag.nameStart + i];
            key = (key ^ quint8(c)) * 1099511628211ULL;
            // Only the first 16 bytes are kept; the key still covers the whole name.
            if (i < qsizetype(sizeof lowerName))
                lowerName[i] = c;
        }
        tag.nameKey = key;
        // A longer name cannot be in the table, whose longest name has 13 bytes, so it gets no
        // kinds; Xml names never get any.
        if (html && tag.nameLength < qsizetype(sizeof lowerName))
            tag.kinds = kindsOf(lowerName, size_t(tag.nameLength));
        tag.end = endOfTag(text, nameEnd, dialect, &tag.selfClosing);
        // A tag with no end stops the scan and is not added.
        if (tag.end < 0)
            break;
        at = tag.end;
        const bool rawText = html && !tag.closing && (tag.kinds & RawText);
        const QByteArrayView name = text.sliced(tag.nameStart, tag.nameLength);
        tags.push_back(tag);
        // The raw-text tag is kept, then scanning jumps to its "</name" so that end tag is the
        // next one read; without one, the rest of the text is raw text and holds no tags.
        if (rawText) {
            const qsizetype close = endOfRawText(text, at, name);
            if (close < 0)
                break;
            at = close;
        }
    }
    return tags;
}

// The tokens must come from scanTags with the same dialect, since kinds and name keys depend on
// it.
std::vector<TagElement> pairTags(const std::vector<TagToken> &tags, TagDialect dialect)
{
    return Pairing(tags, dialect).run();
}

// Rescans and pairs the whole text on each call; the partner of a start tag is its end tag and
// that of an end tag is its start tag.
std::optional<TagPair> tagPairAt(QByteArrayView text, qsizetype caret, TagDialect dialect)
{
    const std::vector<TagToken> tags = scanTags(text, dialect);
    const int index = tagAt(tags, caret);
    if (index < 0)
        return std::nullopt;
    for (const TagElement &element : pairTags(tags, dialect)) {
        // Elements closed only by implication or by their own tag have no partner to show.
        if (element.close < 0 || element.close == element.open)
            continue;
        if (element.open == index)
            return TagPair{tags[size_t(index)], tags[size_t(element.close)]};
        if (element.close == index)
            return TagPair{tags[size_t(index)], tags[size_t(element.open)]};
    }
    return std::nullopt;
}

// Keeps the smallest qualifying span over all elements; a void or "/>" element spans just its tag,
// since close equals open.
std::optional<ByteSpan> elementAround(QByteArrayView text, qsizetype from, qsizetype to, TagDialect dialect)
{
    const std::vector<TagToken> tags = scanTags(text, dialect);
    std::optional<ByteSpan> best;
    for (const TagElement &element : pairTags(tags, dialect)) {
        if (element.close < 0)
            continue;
        const ByteSpan span{tags[size_t(element.open)].start, tags[size_t(element.close)].end};
        // Strictly larger than the selection: asking with the span of "<b>x</b>" itself skips the
        // b element, so the next element out wins.
        const bool holds = span.start <= from && to <= span.end && (span.end - span.start) > (to - from);
        if (holds && (!best || span.end - span.start < best->end - best->start))
            best = span;
    }
    return best;
}

// Only right after a ">" is anything offered; the checks also keep caret - 1 inside the text.
QByteArray endTagToClose(QByteArrayView text, qsizetype caret, TagDialect dialect)
{
    if (caret <= 0 || caret > text.size() || text[caret - 1] != '>')
        return {};
    const std::vector<TagToken> tags = scanTags(text, dialect);
    // A ">" inside a comment, raw text or attribute value ends no token, so no tag ends at the
    // caret and nothing is returned.
    auto it = std::find_if(tags.begin(), tags.end(), [caret](const TagToken &tag) { return tag.end == caret; });
    if (it == tags.end() || it->closing || it->selfClosing)
        return {};
    if (dialect != TagDialect::Xml && (it->kinds & Void))
        return {};
    // The typed spelling, not the lower-case name.
    const QByteArray end = "</" + slice(text, it->nameStart, it->nameLength).toByteArray() + '>';
    // The end tag already right after the caret (in any case for Html and Php) means nothing needs
    // adding.
    if (slice(text, caret, end.size()).compare(end, dialect == TagDialect::Xml ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
        return {};
    return end;
}
