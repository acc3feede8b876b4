#pragma once

#include <QByteArray>
#include <QtGlobal>

// The journal of a recovery copy: the edits made to a document since its base (the text written
// whole, or the file it was opened from), appended as they happen, so that keeping a copy costs
// what the edit costs and not what the document weighs.
//
// A journal is a run of records, each a 32-bit little-endian payload length, the payload's CRC-32
// and the payload. The first record names the base it belongs to (its generation); each later one
// replaces bytes of the text (position, bytes removed, bytes inserted) or carries a note (opaque
// bytes: the document's state at that moment; the last note read wins). A record that is cut short
// or whose checksum does not match ends the journal: what came before it is replayed exactly, and
// a program killed while appending loses only the record it was writing.

namespace recovery_journal {

// The first record of a journal that follows the base of the given generation.
QByteArray header(quint64 generation);
// A record replacing `removed` bytes at `position` with `inserted` (an insertion removes none, a
// deletion inserts none).
QByteArray replacement(qint64 position, qint64 removed, const char *inserted, qint64 insertedSize);
QByteArray note(const QByteArray &bytes);
// Any payload in a record's frame (for tests: the records above are the journal's only kinds).
QByteArray framed(const QByteArray &payload);

struct Replay
{
    // The journal belongs to the base (its header names the base's generation); when it does not
    // (a journal cut before its header was complete, or one left from an earlier base), nothing
    // of it was applied.
    bool belongsToBase = false;
    // A complete record that does not fit the text: the journal and the base disagree, and the
    // text cannot be trusted.
    bool contradicts = false;
    qint64 replacements = 0;
    qint64 validBytes = 0; // the journal's bytes up to the end of its last valid record
    bool torn = false;     // bytes follow the last valid record (a cut or damaged record)
    QByteArray lastNote;
};

// Applies the journal's valid records to `text`, the base it follows. The work is proportional to
// the journal plus the distance between successive edits, not to the text times the edits.
Replay replay(QByteArray &text, const QByteArray &journal, quint64 generation);

} // namespace recovery_journal
