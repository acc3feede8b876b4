#pragma once

#include <QtGlobal>

// A byte that continues a UTF-8 character rather than beginning one (10xxxxxx).
inline bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at data[i] (input known to be well formed).
inline char32_t decodeUtf8(const unsigned char *data, qsizetype size, qsizetype &i)
{
    const unsigned char c = data[i++];
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> extra);
    while (extra-- > 0 && i < size)
        cp = (cp << 6) | (data[i++] & 0x3F);
    return cp;
}
