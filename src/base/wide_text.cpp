/*
 * Converts between UTF-8 and UTF-16 or UTF-32 in either byte order. WideDecoder gathers bytes into
 * code units of m_unitSize bytes, kept across calls to feed; takeUnit then pairs surrogates,
 * writes UTF-8, or writes U+FFFD through malformed, which counts each one. Calling finish after
 * the last feed turns a waiting high surrogate or a partial unit into U+FFFD. encodeWide goes the
 * other way, writing characters above U+FFFF as surrogate pairs in UTF-16.
 */
#include "base/wide_text.h"

#include "base/utf8_bytes.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

inline bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

bool isWide(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE
           || encoding == TextEncoding::Utf32LE || encoding == TextEncoding::Utf32BE;
}

WideDecoder::WideDecoder(TextEncoding encoding)
    : m_unitSize(encoding == TextEncoding::Utf32LE || encoding == TextEncoding::Utf32BE ? 4 : 2),
      m_bigEndian(encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf32BE)
{
}

void WideDecoder::feed(const char *data, qsizetype size, QByteArray &out)
{
    for (qsizetype i = 0; i < size; ++i) {
        m_unit[m_unitFill++] = static_cast<unsigned char>(data[i]);
        if (m_unitFill < m_unitSize)
            continue;
        m_unitFill = 0;
        // Little-endian units are read from their last byte down, so byte 0 lands lowest: UTF-16LE
        // bytes 0x41 0x00 give 0x0041.
        char32_t value = 0;
        for (int b = 0; b < m_unitSize; ++b)
            value |= char32_t(m_unit[m_bigEndian ? b : m_unitSize - 1 - b]) << (8 * (m_unitSize - 1 - b));
        takeUnit(value, out);
    }
}

void WideDecoder::finish(QByteArray &out)
{
    // Both cases can apply at once and then give two replacement characters.
    if (m_highSurrogate)
        malformed(out);
    m_highSurrogate = 0;
    if (m_unitFill > 0)
        malformed(out);
    m_unitFill = 0;
}

void WideDecoder::takeUnit(char32_t value, QByteArray &out)
{
    if (m_unitSize == 4) {
        if (value > 0x10FFFF || isSurrogate(value))
            malformed(out);
        else
            appendUtf8(out, value);
        return;
    }
    // A high surrogate not followed by a low one gives one U+FFFD; the unit after it is still
    // taken on its own below, so it is not lost.
    if (m_highSurrogate) {
        if (value >= 0xDC00 && value <= 0xDFFF) {
            // For example, D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            appendUtf8(out, 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (value - 0xDC00));
            m_highSurrogate = 0;
            return;
        }
        malformed(out);
        m_highSurrogate = 0;
    }
    if (value >= 0xD800 && value <= 0xDBFF)
        m_highSurrogate = value;
    else if (isSurrogate(value))
        malformed(out);
    else
        appendUtf8(out, value);
}

void WideDecoder::malformed(QByteArray &out)
{
    appendUtf8(out, kReplacementCharacter);
    ++m_malformed;
}

QByteArray encodeWide(const QByteArray &utf8, TextEncoding encoding)
{
    const bool utf32 = encoding == TextEncoding::Utf32LE || encoding == TextEncoding::Utf32BE;
    const bool bigEndian = encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf32BE;
    const int unitSize = utf32 ? 4 : 2;
    QByteArray out;
    // Each UTF-8 byte yields at most one unit, so this is an upper bound.
    out.reserve(utf8.size() * unitSize);
    auto putUnit = [&](char32_t value) {
        for (int b = 0; b < unitSize; ++b) {
            const int shift = 8 * (bigEndian ? unitSize - 1 - b : b);
            out.append(char((value >> shift) & 0xFF));
        }
    };
    const auto *data = reinterpret_cast<const unsigned char *>(utf8.constData());
    for (qsizetype i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(data, utf8.size(), i);
        if (utf32 || c < 0x10000) {
            putUnit(c);
        } else {
            // For example, U+1F600 minus 0x10000 is 0xF600: the high unit is 0xD800 + 0x3D = D83D
            // and the low one is 0xDC00 + 0x200 = DE00.
            putUnit(0xD800 + ((c - 0x10000) >> 10));
            putUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}
