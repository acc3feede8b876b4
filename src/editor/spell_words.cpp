/*
 * Finds the words a reader of an HTML page sees, working on UTF-8 bytes for the spelling checker,
 * and reads the language an <html> element declares. A Scanner walks the bytes once with its
 * cursor m_at. run first skips past whatever construct the caller says the text begins inside. It
 * then treats each "<" followed by a letter, "/", "!", "?" or "%" as markup and checks the text
 * between. Markup is skipped whole, except that alt and title values are checked as text, and
 * script and style bodies are skipped to their closing tag. Returned word offsets are bytes into
 * the given text.
 */
#include "editor/spell_words.h"

#include <QChar>

#include <functional>

namespace {

// These tests cover ASCII only: bytes of multi-byte UTF-8 sequences are never spaces or letters
// here, so they pass through as word content.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Only `text` is folded to lower case, so `lowerCase` must already be lower case; "HTML" matches
// "html" but not "HTML".
bool equalsIgnoringCase(QByteArrayView text, QByteArrayView lowerCase)
{
    if (text.size() != lowerCase.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (lower(text[i]) != lowerCase[i])
            return false;
    return true;
}

// A named entity that stands for a letter: an accented letter ("iacute", "Scaron") or a ligature.
bool isLetterEntity(QByteArrayView name)
{
    if (name == "szlig" || name == "eth" || name == "ETH" || name == "thorn" || name == "THORN")
        return true;
    if (name.size() == 5 && name.endsWith("lig")) // "aelig", "OElig"
        return true;
    static const char *const marks[] = {"acute", "grave", "circ", "uml", "tilde", "ring", "caron",
                                        "cedil", "slash", "ogon", "macr", "breve", "dot", "dblac"};
    for (const char *mark : marks) {
        const QByteArrayView tail(mark);
        // One leading letter plus a diacritic suffix, so the name must be exactly one byte longer
        // than the suffix: "iacute" is "i" + "acute", and "Scaron" is "S" + "caron".
        if (name.size() == tail.size() + 1 && isAsciiLetter(name[0]) && name.endsWith(tail))
            return true;
    }
    return false;
}

class Scanner
{
public:
    explicit Scanner(QByteArrayView text) : m_text(text) {}

    std::vector<SpellWord> run(SpellScanStart start)
    {
        switch (start) {
        case SpellScanStart::Text: break;
        // skipPast also picks exact case in findFrom. Markers that end a construct are matched
        // exactly and skipped past. Closing script and style tags are matched in any case, and
        // m_at stops at their "<", so the main loop reads them as markup. A marker never found
        // ends the scan with no words.
        case SpellScanStart::Tag: m_at = findFrom(m_at, ">", true); break;
        case SpellScanStart::Comment: m_at = findFrom(m_at, "-->", true); break;
        case SpellScanStart::Script: m_at = findFrom(m_at, "</script", false); break;
        case SpellScanStart::Style: m_at = findFrom(m_at, "</style", false); break;
        case SpellScanStart::Php: m_at = findFrom(m_at, "?>", true); break;
        }
        qsizetype textStart = m_at;
        while (m_at < m_text.size()) {
            // A "<" not followed by a markup start, as in "a < b", stays part of the text.
            if (m_text[m_at] == '<' && startsMarkup(m_at + 1)) {
                checkText(textStart, m_at);
                skipMarkup();
                textStart = m_at;
            } else {
                ++m_at;
            }
        }
        checkText(textStart, m_text.size());
        return std::move(m_words);
    }

    // Calls `visit` with each attribute's name and value span of the tag whose name ends at m_at,
    // leaving m_at after the tag.
    void readAttributes(const std::function<void(QByteArrayView, qsizetype, qsizetype)> &visit)
    {
        const qsizetype n = m_text.size();
        while (m_at < n) {
            // Slashes count as spaces here, so both "/>" and ">" end the tag. For example, `
            // lang="cs" hidden>` visits lang with the span of cs, passes over hidden, and leaves
            // m_at after ">".
            while (m_at < n && (isSpace(m_text[m_at]) || m_text[m_at] == '/'))
                ++m_at;
            if (m_at >= n)
                return;
            if (m_text[m_at] == '>') {
                ++m_at;
                return;
            }
            const qsizetype nameStart = m_at;
            while (m_at < n && !isSpace(m_text[m_at]) && m_text[m_at] != '=' && m_text[m_at] != '>'
                   && m_text[m_at] != '/')
                ++m_at;
            if (m_at == nameStart) { // a stray "=": no attribute to read
                ++m_at;
                continue;
            }
            const QByteArrayView name = m_text.sliced(nameStart, m_at - nameStart);
            qsizetype probe = m_at;
            while (probe < n && isSpace(m_text[probe]))
                ++probe;
            if (probe >= n || m_text[probe] != '=')
                continue; // an attribute without a value
            m_at = probe + 1;
            while (m_at < n && isSpace(m_text[m_at]))
                ++m_at;
            qsizetype valueStart = m_at, valueEnd;
            // A quoted value may hold spaces and ">", and an unclosed quote runs to the end of the
            // text. An unquoted value ends at a space or ">".
            if (m_at < n && (m_text[m_at] == '"' || m_text[m_at] == '\'')) {
                const char quote = m_text[m_at];
                valueStart = ++m_at;
                while (m_at < n && m_text[m_at] != quote)
                    ++m_at;
                valueEnd = m_at;
                if (m_at < n)
                    ++m_at;
            } else {
                while (m_at < n && !isSpace(m_text[m_at]) && m_text[m_at] != '>')
                    ++m_at;
                valueEnd = m_at;
            }
            visit(name, valueStart, valueEnd);
        }
    }

    // The offset after the first "<html" of the text, or -1.
    qsizetype seekHtmlElement()
    {
        // "<html" matches in any case but must be followed by a space, ">" or the end, so "<htmlx"
        // is passed over; m_at is left after the name for readAttributes.
        for (qsizetype i = 0; i + 5 <= m_text.size(); ++i)
            if (m_text[i] == '<' && equalsIgnoringCase(m_text.sliced(i + 1, 4), "html")
                && (i + 5 == m_text.size() || isSpace(m_text[i + 5]) || m_text[i + 5] == '>')) {
                m_at = i + 5;
                return m_at;
            }
        return -1;
    }

    QByteArrayView text() const { return m_text; }

private:
    bool startsMarkup(qsizetype at) const
    {
        if (at >= m_text.size())
            return false;
        const char c = m_text[at];
        return isAsciiLetter(c) || c == '/' || c == '!' || c == '?' || c == '%';
    }

    bool startsWith(qsizetype at, QByteArrayView what, bool exactCase) const
    {
        if (at + what.size() > m_text.size())
            return false;
        const QByteArrayView here = m_text.sliced(at, what.size());
        return exactCase ? here == what : equalsIgnoringCase(here, what);
    }

    // The offset after `what` (or, for a closing tag, at its "<"), or the end of the text.
    qsizetype findFrom(qsizetype at, QByteArrayView what, bool skipPast) const
    {
        for (qsizetype i = at; i + what.size() <= m_text.size(); ++i)
            if (startsWith(i, what, skipPast))
                return skipPast ? i + what.size() : i;
        // An unclosed comment or block therefore hides the rest of the text.
        return m_text.size();
    }

    // m_at is at a "<" that opens markup; leaves m_at after it and after any block it opens.
    void skipMarkup()
    {
        const qsizetype n = m_text.size();
        // "<!--" and "<![CDATA[" are tested before the general "<!"; otherwise a comment would end
        // at its first ">".
        if (startsWith(m_at, "<!--", true)) {
            m_at = findFrom(m_at + 4, "-->", true);
        } else if (startsWith(m_at, "<![CDATA[", true)) {
            m_at = findFrom(m_at + 9, "]]>", true);
        } else if (startsWith(m_at, "<?", true)) {
            m_at = findFrom(m_at + 2, "?>", true);
        } else if (startsWith(m_at, "<%", true)) {
            m_at = findFrom(m_at + 2, "%>", true);
        } else if (startsWith(m_at, "<!", true) || startsWith(m_at, "</", true)) {
            m_at = findFrom(m_at + 2, ">", true);
        } else {
            const qsizetype nameStart = ++m_at;
            while (m_at < n && (isAsciiLetter(m_text[m_at]) || isAsciiDigit(m_text[m_at]) || m_text[m_at] == '-'
                                || m_text[m_at] == ':'))
                ++m_at;
            const QByteArrayView name = m_text.sliced(nameStart, m_at - nameStart);
            // The value spans are offsets into the whole text, so words from alt and title carry
            // their positions on the page.
            readAttributes([this](QByteArrayView attribute, qsizetype from, qsizetype to) {
                if (equalsIgnoringCase(attribute, "alt") || equalsIgnoringCase(attribute, "title"))
                    checkText(from, to);
            });
            // What a script or a style holds is no text for a reader; its closing tag is read as markup.
            if (equalsIgnoringCase(name, "script"))
                m_at = findFrom(m_at, "</script", false);
            else if (equalsIgnoringCase(name, "style"))
                m_at = findFrom(m_at, "</style", false);
        }
    }

    // Text a reader sees, between `from` and `to`: split at white space into chunks, and the words
    // of each chunk that is no address.
    void checkText(qsizetype from, qsizetype to)
    {
        qsizetype at = from;
        while (at < to) {
            while (at < to && isSpace(m_text[at]))
                ++at;
            const qsizetype chunkStart = at;
            while (at < to && !isSpace(m_text[at]))
                ++at;
            if (at > chunkStart && !isAddress(m_text.sliced(chunkStart, at - chunkStart)))
                wordsOfChunk(chunkStart, at);
        }
    }

    static bool isAddress(QByteArrayView chunk)
    {
        if (chunk.contains("://"))
            return true;
        qsizetype first = 0;
        while (first < chunk.size() && !isAsciiLetter(chunk[first]))
            ++first;
        if (equalsIgnoringCase(chunk.sliced(first).first(std::min<qsizetype>(4, chunk.size() - first)), "www."))
            return true;
        const qsizetype at = chunk.indexOf('@');
        return at > 0 && chunk.indexOf('.', at) > at + 1;
    }

    // The code point at `at` and its length in bytes; a malformed byte reads as U+FFFD of one byte.
    char32_t codePoint(qsizetype at, int *length) const
    {
        const auto byte = [this](qsizetype i) { return static_cast<unsigned char>(m_text[i]); };
        const unsigned char first = byte(at);
        *length = 1;
        if (first < 0x80)
            return first;
        // The lead byte's top bits give the count of continuation bytes: 110 gives 1, 1110 gives 2
        // and 11110 gives 3. The mask keeps its payload. For example, C3 A1 gives 0x03, then (0x03
        // << 6) | 0x21 = 0xE1, "á".
        const int extra = (first >> 5) == 0x6 ? 1 : (first >> 4) == 0xE ? 2 : (first >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || at + extra >= m_text.size())
            return 0xFFFD;
        char32_t value = first & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80)
                return 0xFFFD;
            value = (value << 6) | (byte(at + i) & 0x3F);
        }
        *length = extra + 1;
        return value;
    }

    static bool isWordLetter(char32_t c)
    {
        // Combining marks count as letters, so a letter followed by a combining accent stays one
        // word.
        return QChar::isLetter(c) || QChar::category(c) == QChar::Mark_NonSpacing
               || QChar::category(c) == QChar::Mark_SpacingCombining;
    }
    static bool isJoiner(char32_t c) { return c == '-' || c == '\'' || c == 0x2019; }

    // An entity at `at` ("&amp;", "&#283;", "&#x17E;"): its length and whether it stands for a
    // letter; 0 when the "&" starts none.
    int entityAt(qsizetype at, qsizetype to, bool *letter) const
    {
        qsizetype end = at + 1;
        // The name may run up to 32 bytes and stops at ";", a space or "&". A ";" must follow
        // before `to`, and "&;" is rejected; a rejected "&" is then read as an ordinary character,
        // which ends any word.
        while (end < to && end - at <= 32 && m_text[end] != ';' && !isSpace(m_text[end]) && m_text[end] != '&')
            ++end;
        if (end >= to || m_text[end] != ';' || end == at + 1)
            return 0;
        const QByteArrayView name = m_text.sliced(at + 1, end - at - 1);
        if (name.startsWith('#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && lower(name[1]) == 'x';
            // "&#283;" parses "283" in decimal and "&#x17E;" parses "17E" in hex; a value toUInt
            // cannot parse makes this no entity.
            const uint value = name.sliced(hex ? 2 : 1).toByteArray().toUInt(&ok, hex ? 16 : 10);
            if (!ok)
                return 0;
            *letter = value <= 0x10FFFF && isWordLetter(char32_t(value));
        } else {
            for (char c : name)
                if (!isAsciiLetter(c) && !isAsciiDigit(c))
                    return 0;
            *letter = isLetterEntity(name);
        }
        // The length counts the "&" and the ";", so "&#283;" is 6 bytes.
        return int(end - at + 1);
    }

    void wordsOfChunk(qsizetype from, qsizetype to)
    {
        qsizetype wordStart = -1, wordEnd = -1;
        // A word holding a letter entity or a digit is marked unchecked and is dropped at finish,
        // since the dictionary could not judge it as written. So "caf&eacute;" and "abc2" are
        // never reported.
        bool unchecked = false;
        const auto finish = [&] {
            if (wordStart >= 0 && !unchecked)
                m_words.push_back({int(wordStart), int(wordEnd - wordStart),
                                   QString::fromUtf8(m_text.sliced(wordStart, wordEnd - wordStart))});
            wordStart = -1;
            unchecked = false;
        };
        qsizetype at = from;
        while (at < to) {
            if (m_text[at] == '&') {
                bool letter = false;
                if (const int length = entityAt(at, to, &letter)) {
                    if (letter) { // part of a word that cannot be checked as it is written
                        if (wordStart < 0)
                            wordStart = at;
                        unchecked = true;
                        wordEnd = at + length;
                    } else {
                        // An entity that stands for no letter, such as "&amp;", ends the word.
                        finish();
                    }
                    at += length;
                    continue;
                }
            }
            int length = 1;
            const char32_t c = codePoint(at, &length);
            if (isWordLetter(c) || QChar::isDigit(c)) {
                if (wordStart < 0)
                    wordStart = at;
                if (QChar::isDigit(c))
                    unchecked = true;
                wordEnd = at + length;
            } else if (isJoiner(c) && wordStart >= 0 && wordEnd == at && at + length < to) {
                int nextLength = 1;
                const char32_t next = codePoint(at + length, &nextLength);
                if (!isWordLetter(next) && !QChar::isDigit(next))
                    finish();
            } else {
                finish();
            }
            at += length;
        }
        finish();
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    std::vector<SpellWord> m_words;
};

} // namespace

std::vector<SpellWord> checkableWords(QByteArrayView utf8, SpellScanStart start)
{
    // Each call builds a fresh Scanner, since run moves its words out.
    return Scanner(utf8).run(start);
}

QString declaredPageLanguage(QByteArrayView pageStart)
{
    Scanner scanner(pageStart);
    if (scanner.seekHtmlElement() < 0)
        return {};
    QString language;
    // lang wins over xml:lang whatever their order, because xml:lang is taken only while nothing
    // is set; `<html xml:lang="en" lang="cs">` gives "cs". The value is trimmed, and none found
    // gives an empty string.
    scanner.readAttributes([&](QByteArrayView name, qsizetype from, qsizetype to) {
        if (equalsIgnoringCase(name, "lang") || (equalsIgnoringCase(name, "xml:lang") && language.isEmpty()))
            language = QString::fromUtf8(scanner.text().sliced(from, to - from)).trimmed();
    });
    return language;
}
