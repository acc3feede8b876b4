// The journal of a recovery copy: whatever bytes it holds, reading it neither crashes nor reads
// past them, and what it reads stays the same when bytes are added after its valid part. A journal
// written from edits and then cut at any byte, or damaged in one byte of a record, replays exactly
// the edits before the cut or the damage.
#include "fuzz_input.h"

#include "base/recovery_journal.h"

#include <vector>

namespace rj = recovery_journal;

namespace {

quint64 number(FuzzInput &input)
{
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | input.byte();
    return value;
}

// A position 0..limit, reached also in texts longer than a byte's range.
qint64 upTo(FuzzInput &input, qint64 limit)
{
    const qint64 value = qint64(input.byte()) << 8 | input.byte();
    return limit <= 0 ? 0 : value % (limit + 1);
}

bool sameReplay(const rj::Replay &a, const rj::Replay &b)
{
    return a.belongsToBase == b.belongsToBase && a.contradicts == b.contradicts && a.replacements == b.replacements
           && a.validBytes == b.validBytes && a.lastNote == b.lastNote;
}

// Pieces the reader must cope with: headers of this base and others, records of every kind and
// of none, replacements in and out of range, bare bytes.
void readAnyJournal(FuzzInput &input)
{
    const QByteArray base = input.shortBytes();
    const quint64 generation = input.byte();
    QByteArray journal;
    while (!input.atEnd()) {
        switch (input.choice(5)) {
        case 0: journal += rj::header(generation + input.choice(2)); break;
        case 1: journal += rj::framed(input.shortBytes()); break;
        case 2: {
            const qint64 position = upTo(input, base.size() + 8);
            const qint64 removed = upTo(input, base.size() + 8);
            const QByteArray inserted = input.shortBytes();
            journal += rj::replacement(position, removed, inserted.constData(), inserted.size());
            break;
        }
        case 3: journal += rj::note(input.shortBytes()); break;
        default: journal += input.shortBytes(); break;
        }
    }
    QByteArray text = base;
    const rj::Replay replay = rj::replay(text, journal, generation);
    FUZZ_CHECK(replay.validBytes >= 0 && replay.validBytes <= journal.size(), "valid bytes within the journal");
    FUZZ_CHECK(replay.torn == (replay.validBytes < journal.size()), "torn when bytes follow the valid ones");
    FUZZ_CHECK(replay.belongsToBase || (replay.replacements == 0 && text == base), "a foreign journal changes nothing");

    QByteArray prefixText = base;
    const rj::Replay prefix = rj::replay(prefixText, journal.left(replay.validBytes), generation);
    if (!replay.contradicts) {
        FUZZ_CHECK(sameReplay(prefix, replay) && !prefix.torn && prefixText == text, "the valid prefix replays alike");
        QByteArray longerText = base;
        const rj::Replay longer = rj::replay(longerText, journal + input.shortBytes(), generation);
        FUZZ_CHECK(longer.validBytes >= replay.validBytes, "bytes added after a journal take nothing from it");
    }
}

// Edits written as a journal, cut and damaged, against the same edits made on a plain copy.
void replayWrittenJournal(FuzzInput &input)
{
    const QByteArray base = input.shortBytes();
    const quint64 generation = number(input);
    QByteArray journal = rj::header(generation);
    std::vector<qsizetype> recordEnds{journal.size()}; // where each record ends
    std::vector<QByteArray> texts{base};               // the text after each record
    std::vector<qint64> replacementsAfter{0};
    QByteArray text = base;
    const int edits = input.byte() % 32;
    for (int i = 0; i < edits && !input.atEnd(); ++i) {
        if (input.choice(8) == 0) {
            journal += rj::note(input.shortBytes());
            replacementsAfter.push_back(replacementsAfter.back());
        } else {
            const qint64 position = upTo(input, text.size());
            const qint64 removed = upTo(input, text.size() - position);
            const QByteArray inserted = input.bytes(input.byte() % 24);
            journal += rj::replacement(position, removed, inserted.constData(), inserted.size());
            text.replace(position, removed, inserted);
            replacementsAfter.push_back(replacementsAfter.back() + 1);
        }
        recordEnds.push_back(journal.size());
        texts.push_back(text);
    }

    // The journal is cut at any byte, and possibly one byte of a record's checksum or payload
    // after the header is changed.
    qsizetype cut = qsizetype(upTo(input, journal.size()));
    QByteArray damaged = journal.left(cut);
    if (input.flag() && recordEnds.size() > 1) {
        const size_t record = 1 + size_t(input.choice(int(recordEnds.size()) - 1));
        const qsizetype start = recordEnds[record - 1];
        const qsizetype at = start + 4 + qsizetype(upTo(input, recordEnds[record] - start - 5));
        if (at < damaged.size()) {
            damaged[at] = char(damaged[at] ^ (1 + input.choice(255)));
            cut = start;
        }
    }
    size_t kept = 0; // records wholly before the cut or the damage, the header included
    while (kept < recordEnds.size() && recordEnds[kept] <= cut)
        ++kept;

    QByteArray replayed = base;
    const rj::Replay replay = rj::replay(replayed, damaged, generation);
    FUZZ_CHECK(!replay.contradicts, "a written journal never contradicts its base");
    FUZZ_CHECK(replay.belongsToBase == (kept > 0), "the header is read when it is whole");
    FUZZ_CHECK(replay.validBytes == (kept > 0 ? recordEnds[kept - 1] : 0), "the valid part ends at the last whole record");
    FUZZ_CHECK(replayed == texts[kept > 0 ? kept - 1 : 0], "the text is the one after the last whole record");
    FUZZ_CHECK(replay.replacements == (kept > 0 ? replacementsAfter[kept - 1] : 0), "every whole replacement is applied");

    QByteArray other = base;
    FUZZ_CHECK(rj::replay(other, journal, generation + 1).replacements == 0 && other == base,
               "another base's journal is not applied");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.flag())
        replayWrittenJournal(input);
    else
        readAnyJournal(input);
    return 0;
}
