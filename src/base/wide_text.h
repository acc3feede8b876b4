#pragma once

#include "base/text_file.h"

#include <QByteArray>

#include <array>

// UTF-16 and UTF-32 text, which Velinor decodes and encodes with its own code so that bytes that
// form no character are counted and announced rather than silently dropped.

bool isWide(TextEncoding encoding);

// UTF-16 or UTF-32 bytes (after the mark) to UTF-8, fed block by block. A code unit or a surrogate
// pair split between blocks waits for the rest. Whatever forms no character (a lone surrogate, a
// value beyond U+10FFFF, bytes left over at the end) becomes U+FFFD and is counted.
class WideDecoder
{
public:
    explicit WideDecoder(TextEncoding encoding);

    // Appends the characters the block completes to `out`.
    void feed(const char *data, qsizetype size, QByteArray &out);
    // The end of the bytes: a high surrogate or a part of a unit still waiting forms no character.
    void finish(QByteArray &out);

    qint64 malformedCount() const { return m_malformed; }

private:
    void takeUnit(char32_t value, QByteArray &out);
    void malformed(QByteArray &out);

    const int m_unitSize;
    const bool m_bigEndian;
    std::array<unsigned char, 4> m_unit{};
    int m_unitFill = 0;
    char32_t m_highSurrogate = 0;
    qint64 m_malformed = 0;
};

// UTF-8 (well formed) to UTF-16 or UTF-32, without a mark.
QByteArray encodeWide(const QByteArray &utf8, TextEncoding encoding);
