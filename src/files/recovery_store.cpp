#include "files/recovery_store.h"

#include "base/recovery_journal.h"
#include "base/utf8_bytes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

// A copy's base is one line of JSON describing the document, a line feed, then the text's bytes.
// The header states the text's size, so that a damaged copy is recognised instead of opened short.
// A base that is the document's file names the file, its size and the SHA-1 of its bytes instead
// of holding the text. The journal beside it (base/recovery_journal.h) carries the edits after the
// base and, at each pause in typing, a note: the header's description of the document then.

namespace {

constexpr const char *kFormat = "velinor-recovery-2";
constexpr const char *kFormatWithoutJournal = "velinor-recovery-1"; // still read
constexpr qint64 kLongestHeader = 64 * 1024;
const QString kLockName = QStringLiteral("lock");
const QString kCopySuffix = QStringLiteral(".copy");
const QString kJournalSuffix = QStringLiteral(".journal");

template <typename Enum, size_t N>
QString nameOf(Enum value, const char *const (&names)[N])
{
    const auto index = size_t(value);
    return index < N ? QString::fromLatin1(names[index]) : QString();
}

template <typename Enum, size_t N>
std::optional<Enum> valueOf(const QString &name, const char *const (&names)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return Enum(i);
    return std::nullopt;
}

// Names in the order of the enums' values.
const char *const kHighlighterNames[] = {"html", "css", "javascript", "php", "sql", "xml"};
const char *const kLineBreakNames[] = {"CR", "LF", "CRLF"};
const char *const kEncodingNames[] = {"windows-1250", "UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE",
                                      "UTF-8 BOM"};

QJsonObject descriptionOf(const DocumentCopy &copy)
{
    QJsonObject description;
    description.insert(QStringLiteral("caption"), copy.caption);
    description.insert(QStringLiteral("highlighter"), nameOf(copy.highlighter, kHighlighterNames));
    description.insert(QStringLiteral("lineBreak"), nameOf(copy.lineBreak, kLineBreakNames));
    description.insert(QStringLiteral("encoding"), nameOf(copy.encoding, kEncodingNames));
    description.insert(QStringLiteral("lines"), copy.lineCount);
    description.insert(QStringLiteral("maxLineWidth"), copy.maxLineWidth);
    description.insert(QStringLiteral("written"), copy.written.toUTC().toString(Qt::ISODateWithMs));
    return description;
}

// The description read into `copy`; false when it is not one.
bool readDescription(const QJsonObject &description, DocumentCopy &copy)
{
    const auto highlighter = valueOf<Highlighter>(description.value(QStringLiteral("highlighter")).toString(), kHighlighterNames);
    const auto lineBreak = valueOf<LineBreak>(description.value(QStringLiteral("lineBreak")).toString(), kLineBreakNames);
    const auto encoding = valueOf<TextEncoding>(description.value(QStringLiteral("encoding")).toString(), kEncodingNames);
    const int lines = description.value(QStringLiteral("lines")).toInt(-1);
    if (!highlighter || !lineBreak || !encoding || lines < 0)
        return false;
    copy.caption = description.value(QStringLiteral("caption")).toString();
    copy.highlighter = *highlighter;
    copy.lineBreak = *lineBreak;
    copy.encoding = *encoding;
    copy.lineCount = lines;
    copy.maxLineWidth = std::max(0, description.value(QStringLiteral("maxLineWidth")).toInt());
    copy.written = QDateTime::fromString(description.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    return true;
}

QByteArray headerOf(const DocumentCopy &copy, const QByteArray &baseFileHash)
{
    QJsonObject header = descriptionOf(copy);
    header.insert(QStringLiteral("format"), QString::fromLatin1(kFormat));
    header.insert(QStringLiteral("size"), QString::number(copy.utf8.size()));
    header.insert(QStringLiteral("generation"), QString::number(copy.generation));
    if (copy.baseFile) {
        QJsonObject file;
        file.insert(QStringLiteral("path"), copy.baseFile->path);
        file.insert(QStringLiteral("size"), QString::number(copy.baseFile->size));
        file.insert(QStringLiteral("sha1"), QString::fromLatin1(baseFileHash));
        header.insert(QStringLiteral("baseFile"), file);
    }
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
}

// The header of a copy, with the text's size and the base file's hash; nothing when the header is
// not a copy's.
std::optional<DocumentCopy> parseHeader(const QByteArray &line, qint64 *size, QByteArray *baseFileHash)
{
    const QJsonObject header = QJsonDocument::fromJson(line).object();
    const QString format = header.value(QStringLiteral("format")).toString();
    if (format != QLatin1String(kFormat) && format != QLatin1String(kFormatWithoutJournal))
        return std::nullopt;
    DocumentCopy copy;
    bool sizeRead = false;
    *size = header.value(QStringLiteral("size")).toString().toLongLong(&sizeRead);
    if (!readDescription(header, copy) || !sizeRead || *size < 0)
        return std::nullopt;
    copy.generation = header.value(QStringLiteral("generation")).toString().toULongLong();
    const QJsonValue file = header.value(QStringLiteral("baseFile"));
    if (file.isObject()) {
        FileStamp stamp;
        stamp.path = file[QStringLiteral("path")].toString();
        bool fileSizeRead = false;
        stamp.size = file[QStringLiteral("size")].toString().toLongLong(&fileSizeRead);
        *baseFileHash = file[QStringLiteral("sha1")].toString().toLatin1();
        if (stamp.path.isEmpty() || !fileSizeRead || baseFileHash->isEmpty() || *size != 0)
            return std::nullopt;
        copy.baseFile = stamp;
    }
    return copy;
}

QByteArray sha1Of(QIODevice &device)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&device))
        return {};
    return hash.result().toHex();
}

// The hash of the file's bytes when it is still as stamped, before and after reading it.
QByteArray hashOfUnchangedFile(const FileStamp &stamp)
{
    if (FileStamp::of(stamp.path) != stamp)
        return {};
    QFile file(stamp.path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray hash = sha1Of(file);
    return FileStamp::of(stamp.path) == stamp ? hash : QByteArray();
}

// The base's text into `copy`: its own bytes, or its file's read as Velinor reads files.
bool readBaseText(QFile &copyFile, DocumentCopy &copy, qint64 size, const QByteArray &baseFileHash)
{
    if (!copy.baseFile) {
        copy.utf8 = copyFile.read(size);
        return copy.utf8.size() == size;
    }
    QFile file(copy.baseFile->path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != copy.baseFile->size)
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != copy.baseFile->size
        || QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() != baseFileHash)
        return false; // the file changed after the crash: its journal no longer fits
    SplitText text = splitFileBytes(bytes);
    copy.utf8 = std::move(text.utf8);
    copy.lineCount = text.lineCount;
    copy.maxLineWidth = text.longestLine + 1;
    return true;
}

// Lines and the longest line in characters of a text as the component keeps it.
void measureLines(const QByteArray &utf8, int *lineCount, int *longestLine)
{
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (const char byte : utf8) {
        if (byte == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if (!isUtf8Continuation(byte)) {
            ++current;
        }
    }
    *lineCount = lines;
    *longestLine = std::max(longest, current);
}

std::optional<DocumentCopy> readHeader(QFile &file, qint64 *size, QByteArray *baseFileHash)
{
    const QByteArray line = file.readLine(kLongestHeader);
    if (!line.endsWith('\n'))
        return std::nullopt;
    auto copy = parseHeader(line, size, baseFileHash);
    // A copy whose text is shorter or longer than its header says was damaged after it was written.
    if (copy && file.size() - file.pos() != *size)
        return std::nullopt;
    return copy;
}

std::unique_ptr<QLockFile> lockOf(const QString &session)
{
    auto lock = std::make_unique<QLockFile>(session + QLatin1Char('/') + kLockName);
    // A session lasts as long as its program runs, however long: the lock is stale only when the
    // program that took it no longer runs, never for its age.
    lock->setStaleLockTime(0);
    return lock;
}

// Removes a session's folder; its lock, held by the caller, goes last.
void removeSession(const QString &session, QLockFile &lock)
{
    QDir folder(session);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name != kLockName)
            folder.remove(name);
    lock.unlock();
    folder.removeRecursively();
}

} // namespace

// ---- the store of a running Velinor -------------------------------------------------------------

RecoveryStore::RecoveryStore(const QString &recoveryFolder) : m_root(recoveryFolder) {}

RecoveryStore::~RecoveryStore()
{
    qDeleteAll(m_journals);
}

bool RecoveryStore::ensureSession()
{
    if (m_lock)
        return true;
    // A folder of its own, never one that exists already (a crashed session's, however named).
    QDir root(m_root);
    if (!root.mkpath(QStringLiteral(".")))
        return false;
    const QString name = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    QString session;
    for (int attempt = 0; session.isEmpty() && attempt < 100; ++attempt) {
        const QString candidate = attempt == 0 ? name : name + QLatin1Char('-') + QString::number(attempt);
        if (root.mkdir(candidate))
            session = root.filePath(candidate);
    }
    if (session.isEmpty())
        return false;
    auto lock = lockOf(session);
    if (!lock->tryLock(0))
        return false;
    m_session = session;
    m_lock = std::move(lock);
    return true;
}

QString RecoveryStore::copyPath(int id) const
{
    return QDir(m_session).filePath(QString::number(id) + kCopySuffix);
}

bool RecoveryStore::hasCopy(int id) const
{
    return m_lock && QFile::exists(copyPath(id));
}

RecoveryStore::Written RecoveryStore::write(int id, const DocumentCopy &copy)
{
    closeJournal(id); // appends to the old base's journal end here
    QByteArray baseFileHash;
    if (copy.baseFile) {
        baseFileHash = hashOfUnchangedFile(*copy.baseFile);
        if (baseFileHash.isEmpty())
            return Written::FileChanged;
    }
    if (!ensureSession())
        return Written::Failed;
    // The base first: until it is complete the old base and its journal stay a whole copy; after
    // it, the old journal no longer names it and is ignored, then replaced.
    QSaveFile base(copyPath(id));
    if (!base.open(QIODevice::WriteOnly))
        return Written::Failed;
    const QByteArray header = headerOf(copy, baseFileHash);
    if (base.write(header) != header.size() || base.write(copy.utf8) != copy.utf8.size()) {
        base.cancelWriting();
        return Written::Failed;
    }
    if (!base.commit())
        return Written::Failed;
    auto journal = std::make_unique<QFile>(journalPathOf(copyPath(id)));
    const QByteArray start = recovery_journal::header(copy.generation);
    if (!journal->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        || journal->write(start) != start.size())
        return Written::Failed;
    m_journals.insert(id, journal.release());
    if (copy.baseFile)
        m_baseFiles.insert(id, *copy.baseFile);
    return Written::Yes;
}

RecoveryStore::Written RecoveryStore::append(int id, const QByteArray &records)
{
    QFile *journal = m_journals.value(id);
    if (!journal)
        return Written::Failed;
    // A file changed under its journal would be read back with the edits in the wrong places.
    if (const auto file = m_baseFiles.constFind(id); file != m_baseFiles.cend() && FileStamp::of(file->path) != *file) {
        closeJournal(id);
        return Written::FileChanged;
    }
    if (journal->write(records) != records.size()) {
        // A record may be missing: nothing may follow it until a new base.
        closeJournal(id);
        return Written::Failed;
    }
    return Written::Yes;
}

void RecoveryStore::closeJournal(int id)
{
    delete m_journals.take(id);
    m_baseFiles.remove(id);
}

bool RecoveryStore::adopt(int id, const QString &copyFile)
{
    if (!ensureSession())
        return false;
    remove(id);
    const QString journal = journalPathOf(copyFile);
    if (QFile::exists(journal) && !QFile::rename(journal, journalPathOf(copyPath(id))))
        return false;
    return QFile::rename(copyFile, copyPath(id));
}

void RecoveryStore::remove(int id)
{
    closeJournal(id);
    if (m_lock) {
        QFile::remove(copyPath(id));
        QFile::remove(journalPathOf(copyPath(id)));
    }
}

void RecoveryStore::clear()
{
    qDeleteAll(m_journals);
    m_journals.clear();
    m_baseFiles.clear();
    if (!m_lock)
        return;
    // The lock goes last: until then no other Velinor takes the folder for a crashed one's.
    removeSession(m_session, *m_lock);
    m_lock.reset();
    m_session.clear();
}

// ---- copies of sessions that ended without cleaning up ------------------------------------------

std::shared_ptr<OrphanedCopies> OrphanedCopies::find(const QString &recoveryFolder)
{
    std::shared_ptr<OrphanedCopies> found(new OrphanedCopies);
    found->m_root = recoveryFolder;
    const QDir root(recoveryFolder);
    if (!root.exists())
        return found;
    const QString setAside = QFileInfo(setAsideFolder(recoveryFolder)).fileName();
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name == setAside)
            continue;
        const QString session = root.filePath(name);
        auto lock = lockOf(session);
        if (!lock->tryLock(0))
            continue; // its Velinor still runs
        QList<FoundCopy> copies;
        for (const QFileInfo &entry : QDir(session).entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
            QFile file(entry.filePath());
            qint64 size = 0;
            QByteArray baseFileHash;
            if (!file.open(QIODevice::ReadOnly))
                continue;
            if (const auto header = readHeader(file, &size, &baseFileHash)) {
                // Records after the journal's header: the last of them is the last change kept.
                const QFileInfo journal(journalPathOf(entry.filePath()));
                const bool edited = journal.size() > recovery_journal::header(0).size();
                const QDateTime written = edited ? std::max(header->written, journal.lastModified()) : header->written;
                copies.append({entry.filePath(), header->caption, written});
            } else
                found->setAside(entry.filePath());
        }
        if (copies.isEmpty()) {
            // Nothing to offer: an exit that was cut short, or only damaged copies, now set aside.
            removeSession(session, *lock);
            continue;
        }
        found->m_sessions.append(session);
        found->m_locks.push_back(std::move(lock));
        found->m_copies.append(copies);
    }
    std::stable_sort(found->m_copies.begin(), found->m_copies.end(),
                     [](const FoundCopy &a, const FoundCopy &b) { return a.written < b.written; });
    return found;
}

OrphanedCopies::~OrphanedCopies() = default;

QString OrphanedCopies::setAsideFolder(const QString &recoveryFolder)
{
    return QDir(recoveryFolder).filePath(QStringLiteral("poskozene"));
}

void OrphanedCopies::setAside(const QString &copyFile)
{
    QDir folder(setAsideFolder(m_root));
    if (!folder.mkpath(QStringLiteral(".")))
        return; // it stays where it is, and goes with its session
    // Named after its session, which is unique: "<session>-<n>.copy".
    const QFileInfo copy(copyFile);
    const QString base = copy.dir().dirName() + QLatin1Char('-') + copy.completeBaseName();
    QString target = folder.filePath(base + kCopySuffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1-%2%3").arg(base).arg(n).arg(kCopySuffix));
    if (QFile::rename(copyFile, target)) {
        m_setAside.append(target);
        // Its journal goes with it, under the same name: someone may still piece the text together.
        const QString journal = journalPathOf(copyFile);
        if (QFile::exists(journal))
            QFile::rename(journal, journalPathOf(target));
    }
}

void OrphanedCopies::discard()
{
    for (size_t i = 0; i < m_locks.size(); ++i)
        removeSession(m_sessions.at(int(i)), *m_locks[i]);
    m_locks.clear();
    m_sessions.clear();
    m_copies.clear();
}

std::optional<DocumentCopy> readDocumentCopy(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    qint64 size = 0;
    QByteArray baseFileHash;
    auto copy = readHeader(file, &size, &baseFileHash);
    if (!copy)
        return std::nullopt;
    if (!readBaseText(file, *copy, size, baseFileHash))
        return std::nullopt;
    QFile journalFile(journalPathOf(path));
    if (!journalFile.open(QIODevice::ReadOnly))
        return copy; // no edit after the base reached the disk
    const QByteArray journal = journalFile.readAll();
    const recovery_journal::Replay replay = recovery_journal::replay(copy->utf8, journal, copy->generation);
    if (replay.contradicts)
        return std::nullopt;
    DocumentCopy noted;
    if (!replay.lastNote.isEmpty() && readDescription(QJsonDocument::fromJson(replay.lastNote).object(), noted)) {
        copy->caption = noted.caption;
        copy->highlighter = noted.highlighter;
        copy->lineBreak = noted.lineBreak;
        copy->encoding = noted.encoding;
        copy->written = noted.written;
        copy->maxLineWidth = std::max(copy->maxLineWidth, noted.maxLineWidth);
    }
    if (replay.replacements > 0) {
        // The lines now, whichever note came last: the text may have changed after it. An edited
        // text holds a line even when it is empty.
        int longestLine = 0;
        measureLines(copy->utf8, &copy->lineCount, &longestLine);
        copy->maxLineWidth = std::max(copy->maxLineWidth, longestLine + 1);
    }
    copy->baseFile.reset(); // what it holds is the text now
    return copy;
}

QByteArray documentNote(const DocumentCopy &copy)
{
    return QJsonDocument(descriptionOf(copy)).toJson(QJsonDocument::Compact);
}

QString journalPathOf(const QString &copyFile)
{
    QString journal = copyFile;
    if (journal.endsWith(kCopySuffix))
        journal.chop(kCopySuffix.size());
    return journal + kJournalSuffix;
}
