/*
 * Writes and replays the recovery journal. header(), replacement() and note() each build a payload
 * that starts with a kind byte and wrap it with framed(). replay() walks the frames in order,
 * checks each one's length and checksum, and applies replacement records to the base through
 * GapText, which keeps a gap at the last edit.
 */
#include "base/recovery_journal.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace recovery_journal {

namespace {

constexpr char kHeaderKind = 'H';
constexpr char kReplacementKind = 'R';
constexpr char kNoteKind = 'N';
constexpr char kMagic[] = "velinor-journal-1";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kFrameSize = 8; // length and checksum

// Table-driven CRC-32: the 256-entry table is built once on the first call, and the running value
// is inverted before and after the bytes.
quint32 crc32(const char *data, qsizetype size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

void appendNumber(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// Reads eight bytes; callers check beforehand that the record is long enough.
quint64 numberAt(const char *data)
{
    return qFromLittleEndian<quint64>(data);
}

// The text with a gap at the place of the last edit, so that edits near each other move only the
// bytes between them.
class GapText
{
public:
    // Takes over the caller's bytes, which stay moved-from until take() hands them back, and
    // starts with an empty gap at the end.
    explicit GapText(QByteArray &text) : m_buffer(std::move(text)), m_gapStart(m_buffer.size()), m_gapEnd(m_buffer.size()) {}

    qint64 size() const { return m_buffer.size() - (m_gapEnd - m_gapStart); }

    // Expects position <= size() and removed <= size() - position, which replay checks. The gap
    // moves to position, swallows the removed bytes that follow it, and the inserted bytes fill
    // its front.
    void replace(qint64 position, qint64 removed, const char *inserted, qint64 insertedSize)
    {
        moveGap(position);
        m_gapEnd += removed;
        if (m_gapEnd - m_gapStart < insertedSize)
            widenGap(insertedSize);
        std::memcpy(m_buffer.data() + m_gapStart, inserted, size_t(insertedSize));
        m_gapStart += insertedSize;
    }

    QByteArray take()
    {
        // With the gap at the end, the bytes before it are the whole text, so truncating there
        // leaves no gap.
        moveGap(size());
        m_buffer.truncate(m_gapStart);
        return std::move(m_buffer);
    }

private:
    void moveGap(qint64 position)
    {
        char *data = m_buffer.data();
        // Moving left, the bytes between position and the gap go to the gap's far side: with
        // buffer "abc__de", gap 3..5 and position 1, "bc" is copied to 3..5, leaving gap 1..3 and
        // the text still "abcde".
        if (position < m_gapStart) {
            const qint64 moved = m_gapStart - position;
            std::memmove(data + m_gapEnd - moved, data + position, size_t(moved));
            m_gapStart -= moved;
            m_gapEnd -= moved;
        } else if (position > m_gapStart) {
            const qint64 moved = position - m_gapStart;
            std::memmove(data + m_gapStart, data + m_gapEnd, size_t(moved));
            m_gapStart += moved;
            m_gapEnd += moved;
        }
    }

    void widenGap(qint64 needed)
    {
        const qint64 after = m_buffer.size() - m_gapEnd;
        // The new gap is the need plus an eighth of the remaining text plus 4096 bytes, so runs of
        // small insertions rarely copy the buffer: 80000 bytes of text and 100 inserted give a gap
        // of 14196.
        const qint64 gap = needed + size() / 8 + 4096;
        QByteArray wider(m_gapStart + gap + after, Qt::Uninitialized);
        std::memcpy(wider.data(), m_buffer.constData(), size_t(m_gapStart));
        std::memcpy(wider.data() + m_gapStart + gap, m_buffer.constData() + m_gapEnd, size_t(after));
        m_buffer = std::move(wider);
        m_gapEnd = m_gapStart + gap;
    }

    QByteArray m_buffer;
    qint64 m_gapStart;
    qint64 m_gapEnd;
};

} // namespace

QByteArray framed(const QByteArray &payload)
{
    QByteArray record;
    record.reserve(kFrameSize + payload.size());
    char frame[kFrameSize];
    qToLittleEndian(quint32(payload.size()), frame);
    qToLittleEndian(crc32(payload.constData(), payload.size()), frame + 4);
    record.append(frame, kFrameSize);
    record.append(payload);
    return record;
}

QByteArray header(quint64 generation)
{
    // Kind byte, the 17-byte magic and the 8-byte generation: 26 bytes, the exact length replay
    // requires.
    QByteArray payload(1, kHeaderKind);
    payload.append(kMagic, kMagicSize);
    appendNumber(payload, generation);
    return framed(payload);
}

QByteArray replacement(qint64 position, qint64 removed, const char *inserted, qint64 insertedSize)
{
    QByteArray payload;
    // Seventeen fixed bytes, the kind and two 8-byte numbers, precede the inserted text.
    payload.reserve(17 + insertedSize);
    payload.append(kReplacementKind);
    appendNumber(payload, quint64(position));
    appendNumber(payload, quint64(removed));
    payload.append(inserted, insertedSize);
    return framed(payload);
}

QByteArray note(const QByteArray &bytes)
{
    return framed(QByteArray(1, kNoteKind) + bytes);
}

Replay replay(QByteArray &text, const QByteArray &journal, quint64 generation)
{
    Replay result;
    GapText gapText(text);
    const char *data = journal.constData();
    qsizetype at = 0;
    // Fewer than eight bytes left cannot hold a frame, so they end the loop and count as torn.
    while (journal.size() - at >= kFrameSize) {
        const quint32 length = qFromLittleEndian<quint32>(data + at);
        const quint32 checksum = qFromLittleEndian<quint32>(data + at + 4);
        // A zero length cannot hold even the kind byte, and a length past the journal's end means
        // the record was cut off.
        if (length == 0 || length > quint64(journal.size() - at - kFrameSize))
            break; // cut short
        const char *payload = data + at + kFrameSize;
        if (crc32(payload, length) != checksum)
            break;
        const char kind = payload[0];
        // Failing any header test leaves belongsToBase false and the text as given, since nothing
        // has been applied yet.
        if (at == 0) {
            // The header: nothing else counts before it is known to be this base's.
            if (kind != kHeaderKind || length != 1 + kMagicSize + 8 || std::memcmp(payload + 1, kMagic, kMagicSize) != 0
                || numberAt(payload + 1 + kMagicSize) != generation)
                break;
            result.belongsToBase = true;
        } else if (kind == kReplacementKind) {
            if (length < 17) {
                result.contradicts = true;
                break;
            }
            const quint64 position = numberAt(payload + 1);
            const quint64 removed = numberAt(payload + 9);
            const quint64 size = quint64(gapText.size());
            // Written as a subtraction so it cannot overflow: at position 10 of a 12-byte text at
            // most 2 bytes may be removed.
            if (position > size || removed > size - position) {
                result.contradicts = true;
                break;
            }
            gapText.replace(qint64(position), qint64(removed), payload + 17, qint64(length) - 17);
            ++result.replacements;
        } else if (kind == kNoteKind) {
            // A note of length 1 leaves lastNote empty.
            result.lastNote = QByteArray(payload + 1, length - 1);
        } else {
            // This branch also takes a second header record.
            result.contradicts = true; // a kind this reader does not know: written by a later one
            break;
        }
        at += kFrameSize + length;
        // Advances only past accepted records, so a rejected record and everything after it count
        // as torn.
        result.validBytes = at;
    }
    result.torn = result.validBytes < journal.size();
    // Replacements already applied stay in the text even when a later record contradicts.
    text = gapText.take();
    return result;
}

} // namespace recovery_journal
