#pragma once

#include "base/file_stamp.h"
#include "base/text_file.h"
#include "editor/highlighter_kinds.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QFile;
class QLockFile;

// What a recovery copy holds: an unsaved document's text as the editing component keeps it (UTF-8,
// lines joined by "\n") and what is needed to open it again as it was and save it where its file is.
// Written, it is the base of a journal of the edits made after it (base/recovery_journal.h).
struct DocumentCopy
{
    QString caption; // the window's caption; "Uložit" writes under it
    Highlighter highlighter = Highlighter::Html;
    LineBreak lineBreak = LineBreak::CRLF;
    TextEncoding encoding = TextEncoding::Windows1250;
    int lineCount = 0;
    int maxLineWidth = 0; // the caret's range in columns
    QDateTime written;    // when the copy was taken
    QByteArray utf8;
    // The journal that follows this base names it by this number.
    quint64 generation = 0;
    // A document opened from disk and not changed since needs no text of its own: its base is that
    // file, as long as the file stays as it was read (utf8 is then empty).
    std::optional<FileStamp> baseFile;
};

// The copies of one running Velinor, in a folder of their own below the recovery folder. The
// folder is made, and locked against other instances, when the first copy is written; a clean exit
// removes it. A document's copy is its base "<id>.copy" and the journal "<id>.journal" appended
// after it. Not thread-safe: one thread uses a store.
class RecoveryStore
{
public:
    explicit RecoveryStore(const QString &recoveryFolder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    enum class Written { Yes, FileChanged, Failed };
    // Replaces the copy of document `id` with a new base and an empty journal of its generation:
    // either the new base is complete or the old copy stays. A base that is a file is checked to be
    // the file as it was read and its bytes' hash is written; FileChanged when it is not.
    Written write(int id, const DocumentCopy &copy);
    // Appends journal records after the base. Failed when they could not be written or when the
    // document has no base written by this store, FileChanged when the base is a file that is no
    // longer as it was read; then nothing is appended until the next base.
    Written append(int id, const QByteArray &records);
    // Takes over a copy found after a crash (moved, not rewritten) as the copy of document `id`.
    bool adopt(int id, const QString &copyFile);
    void remove(int id);
    // Removes every copy and the folder (a clean exit).
    void clear();

    QString sessionFolder() const { return m_session; } // empty until the first copy
    bool hasCopy(int id) const;

private:
    bool ensureSession();
    QString copyPath(int id) const;
    void closeJournal(int id);

    QString m_root;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    QHash<int, QFile *> m_journals; // open for appending, owned
    QHash<int, FileStamp> m_baseFiles;
};

// A copy left behind by a Velinor that ended without cleaning up: its caption and time, read
// without its text.
struct FoundCopy
{
    QString file;
    QString caption;
    QDateTime written;
};

// The copies of every session whose Velinor no longer runs (killed, crashed). While this object
// lives, those sessions are locked, so that a second Velinor starting now does not offer them too.
class OrphanedCopies
{
public:
    // Copies that cannot be read are set aside on the way (they may still hold text someone can
    // save by hand); sessions that are then left with no copy are removed.
    static std::shared_ptr<OrphanedCopies> find(const QString &recoveryFolder);
    ~OrphanedCopies();

    // Oldest first.
    const QList<FoundCopy> &copies() const { return m_copies; }
    // Moves a copy that cannot be read into setAsideFolder(), never overwriting one kept there.
    void setAside(const QString &copyFile);
    // The copies set aside by this object, where they are now.
    const QStringList &setAsideFiles() const { return m_setAside; }
    // The folder below the recovery folder where they are kept; it is not a session.
    static QString setAsideFolder(const QString &recoveryFolder);
    // Removes the sessions' folders, whatever copies are left in them.
    void discard();

private:
    OrphanedCopies() = default;
    QString m_root;
    std::vector<std::unique_ptr<QLockFile>> m_locks;
    QStringList m_sessions;
    QList<FoundCopy> m_copies;
    QStringList m_setAside;
};

// Reads a copy whole: its base (the text, or the file it names when that file still holds the bytes
// hashed), then the valid records of its journal, up to a record cut short. Nothing when the base
// is not complete or its journal contradicts it.
std::optional<DocumentCopy> readDocumentCopy(const QString &file);
// The state of a document as a journal note, and back.
QByteArray documentNote(const DocumentCopy &copy);
// The journal that belongs to a copy's base file.
QString journalPathOf(const QString &copyFile);
