#pragma once

#include "files/recovery_store.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QThread>

#include <optional>

#include <memory>

class DocumentManager;
class QTimer;
class DocumentWindow;

// Keeps a copy of every modified document in the recovery folder while Velinor runs, so that the
// work survives a crash or a kill. A copy is a base and a journal of the edits after it: each edit
// is noted as a record in memory, and once typing pauses (or, while it goes on, every few seconds)
// the records are appended to the journal by a thread of its own, so a pause costs what the edits
// cost. The base is the document's file when it was opened from disk and is unchanged there,
// otherwise its text, written whole at the first pause and again when the journal outgrows the
// text (folded). Saving or closing a document removes its copy; destroying the keeper (a clean
// exit) removes them all.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Copies are taken this long after the last edit, and at the latest this long after the first
    // edit not yet copied.
    static constexpr int kQuietMs = 1000;
    static constexpr int kLongestWaitMs = 5000;
    // From this size on, the memory a base's text goes into is made ready by the writing thread
    // while the user types: fresh memory costs the copy far more than the copying itself.
    static constexpr qint64 kPreparedRoomFrom = 1 << 20;
    // A journal is folded into a new base when it grows past half its text, and never below this.
    static constexpr qint64 kSmallestFold = 1 << 20;

    RecoveryKeeper(DocumentManager &documents, const QString &recoveryFolder, QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    QString recoveryFolder() const { return m_folder; }

    // Opens the found copies as modified documents under their old captions (DocumentManager::
    // restoreDocument: no two windows save to one file); their copies become this session's. The
    // sessions they came from are removed. Returns the captions of copies that could not be read;
    // those are set aside (OrphanedCopies::setAside).
    QStringList restore(std::shared_ptr<OrphanedCopies> found);

    // Takes the copies of the documents edited since their last copy now, without waiting.
    void copyNow();
    // Blocks until every copy asked for so far is on disk (or has failed).
    void waitForWrites();
    // Takes the copies of every document edited since its last copy, those whose earlier copy is
    // still on its way too, and returns when all are on disk: the program is about to end.
    void writeCopiesNow();
    // The folder of this session's copies; empty before the first copy.
    QString sessionFolder();

signals:
    // A copy of the document reached the disk.
    void copyWritten(DocumentWindow *document);
    // A copy could not be written (a full disk, a file-size limit): said once, until a copy is
    // written again.
    void copyFailed(const QString &caption);

private:
    // Where a document's copy stands. The records in `pending` lead from the text the journal has
    // reached to the present text.
    struct Journal
    {
        enum class Base {
            None, // the next copy writes the text as the base
            File, // the document's file is the text the records start from; not written yet
            Written,
        };
        Base base = Base::None;
        QByteArray pending;       // records not yet handed to the writing thread
        qint64 journalBytes = 0;  // handed over since the base
        qint64 textSize = 0;      // the text's size once the records are applied
        bool retried = false;     // a failed copy was tried again since the last edit
    };

    int idOf(DocumentWindow *document);
    Journal &journalOf(DocumentWindow *document);
    // The next copy writes the text whole: no base yet, or the journal is due to be folded.
    bool needsTextBase(DocumentWindow *document);
    void edited(DocumentWindow *document);
    void changing(DocumentWindow *document, qint64 position, qint64 removed, const QByteArray &inserted);
    void replaced(DocumentWindow *document);
    void forget(DocumentWindow *document);
    void prepareRoom(DocumentWindow *document);
    DocumentCopy describe(DocumentWindow *document) const;
    void writeBase(DocumentWindow *document, DocumentCopy copy, bool textBase);
    void appendRecords(DocumentWindow *document);
    // The writing thread's answer for a document's copy.
    void copyAnswered(DocumentWindow *document, int id, bool textBase, bool written, bool fileChanged,
                      const QString &caption);
    // Runs the job on the writing thread, after every job posted before it; the first job starts
    // the thread, so that a start-up and a session without edits cost nothing.
    template <typename Job>
    void post(Job job);

    DocumentManager &m_documents;
    QString m_folder;
    QThread m_thread;
    QObject *m_writer;     // lives on m_thread: the jobs run in its event loop
    RecoveryStore m_store; // used on m_thread only
    QTimer *m_quiet;
    QTimer *m_longestWait;
    QHash<DocumentWindow *, int> m_ids;
    int m_nextId = 1;
    QSet<DocumentWindow *> m_edited; // edited since their last copy
    QHash<DocumentWindow *, Journal> m_journals;
    QSet<int> m_writing;         // bases with text on their way to the disk
    QHash<int, QByteArray> m_rooms; // memory made ready for the next copy of large documents
    QSet<int> m_preparing;
    bool m_failureReported = false;
};
