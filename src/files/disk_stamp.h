#pragma once

#include <QByteArray>
#include <QString>

// What Velinor knows of a document's file on disk: whether it is there, and a digest of its bytes,
// with the file's size, times and inode so that a file nobody touched is not read again to tell.
// Two stamps mean the same file when their contents agree, whatever the times say: a file written
// again with the same bytes (a version-control checkout, a touch) is not a change.
struct DiskStamp
{
    bool exists = false;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    qint64 takenNs = 0; // when the stamp was taken, by the wall clock
    QByteArray digest; // empty when the file could not be read

    // The file as it is now, its bytes read for the digest.
    static DiskStamp of(const QString &path);
    // The file as it is now, for bytes already read from it.
    static DiskStamp ofBytes(const QString &path, const QByteArray &bytes);
    // The file as it is now; read only when its size, times or inode differ from `known`, or when
    // `known` was taken so soon after the file was written that a later write within the same tick
    // of the file system's clock would leave the times as they were.
    static DiskStamp current(const QString &path, const DiskStamp &known);

    bool sameContents(const DiskStamp &other) const
    {
        return exists == other.exists && (!exists || (!digest.isEmpty() && digest == other.digest));
    }
};
