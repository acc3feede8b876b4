#pragma once

#include <QString>

#include <optional>

// What tells one state of a file from another without reading it: the file system's identity of
// the file (device and inode: a file replaced by a new one is another file), its size and its
// modification time in nanoseconds.
struct FileStamp
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // Nothing when the path is not a regular file that can be examined.
    static std::optional<FileStamp> of(const QString &path);
    bool operator==(const FileStamp &other) const
    {
        return path == other.path && device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
