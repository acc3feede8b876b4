#include "files/disk_stamp.h"

#include "base/regular_file.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>

#include <sys/stat.h>

namespace {

constexpr auto kDigest = QCryptographicHash::Md5; // identity of contents, not a defence
// File times move in ticks of the kernel's clock (a few milliseconds), and some file systems keep
// whole seconds: a stamp taken closer than this to the file's time does not vouch for its bytes.
constexpr qint64 kTimeTrustNs = 2'000'000'000;

// Size, times and inode, no bytes read; a path that names no file, or no regular one, is not there.
DiskStamp statOf(const QString &path)
{
    DiskStamp stamp;
    stamp.takenNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.inode = info.st_ino;
    return stamp;
}

bool sameStat(const DiskStamp &a, const DiskStamp &b)
{
    return a.exists == b.exists && a.size == b.size && a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs
           && a.inode == b.inode;
}

} // namespace

DiskStamp DiskStamp::of(const QString &path)
{
    DiskStamp stamp = statOf(path);
    if (!stamp.exists)
        return stamp;
    QFile file(path);
    QCryptographicHash hash(kDigest);
    if (openRegularFile(file) && hash.addData(&file))
        stamp.digest = hash.result();
    return stamp;
}

DiskStamp DiskStamp::ofBytes(const QString &path, const QByteArray &bytes)
{
    DiskStamp stamp = statOf(path);
    if (stamp.exists)
        stamp.digest = QCryptographicHash::hash(bytes, kDigest);
    return stamp;
}

DiskStamp DiskStamp::current(const QString &path, const DiskStamp &known)
{
    DiskStamp stamp = statOf(path);
    if (!stamp.exists)
        return stamp;
    const bool timesVouch = known.takenNs - known.modifiedNs >= kTimeTrustNs;
    if (sameStat(stamp, known) && timesVouch && !known.digest.isEmpty()) {
        stamp.digest = known.digest;
        return stamp;
    }
    return of(path);
}
