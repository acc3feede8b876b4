#include "files/recovery_keeper.h"

#include "base/recovery_journal.h"
#include "core/document_window.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "files/shutdown_guard.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

RecoveryKeeper::RecoveryKeeper(DocumentManager &documents, const QString &recoveryFolder, QObject *parent)
    : QObject(parent), m_documents(documents), m_folder(recoveryFolder), m_writer(new QObject),
      m_store(recoveryFolder)
{
    setObjectName(QStringLiteral("RecoveryKeeper"));
    // The writing thread's copy may be the first write past a file-size limit: it must fail, not
    // end the program with the very work it was keeping.
    ignoreFileSizeLimitSignal();
    m_thread.setObjectName(QStringLiteral("RecoveryWriter"));
    m_writer->moveToThread(&m_thread); // the thread starts with the first job

    m_quiet = new QTimer(this);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMs);
    m_longestWait = new QTimer(this);
    m_longestWait->setSingleShot(true);
    m_longestWait->setInterval(kLongestWaitMs);
    connect(m_quiet, &QTimer::timeout, this, &RecoveryKeeper::copyNow);
    connect(m_longestWait, &QTimer::timeout, this, &RecoveryKeeper::copyNow);

    connect(&documents, &DocumentManager::documentEdited, this, &RecoveryKeeper::edited);
    connect(&documents, &DocumentManager::documentChanging, this, &RecoveryKeeper::changing);
    connect(&documents, &DocumentManager::documentReplaced, this, &RecoveryKeeper::replaced);
    connect(&documents, &DocumentManager::documentSaved, this, &RecoveryKeeper::forget);
    connect(&documents, &DocumentManager::documentClosed, this, &RecoveryKeeper::forget);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // A clean exit: the documents were saved or their changes dropped on purpose.
    if (m_thread.isRunning()) {
        RecoveryStore *store = &m_store;
        QMetaObject::invokeMethod(m_writer, [store] { store->clear(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    delete m_writer;
}

template <typename Job>
void RecoveryKeeper::post(Job job)
{
    if (!m_thread.isRunning())
        m_thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_writer, std::move(job), Qt::QueuedConnection);
}

int RecoveryKeeper::idOf(DocumentWindow *document)
{
    auto it = m_ids.find(document);
    if (it == m_ids.end())
        it = m_ids.insert(document, m_nextId++);
    return it.value();
}

RecoveryKeeper::Journal &RecoveryKeeper::journalOf(DocumentWindow *document)
{
    auto it = m_journals.find(document);
    if (it == m_journals.end()) {
        Journal journal;
        const SyntaxEdit *editor = document->editor();
        // Unmodified, a loaded text is its file's (undone back to its save point at most).
        if (editor->loadedFileStamp() && !editor->isModified())
            journal.base = Journal::Base::File;
        journal.textSize = editor->utf8Size();
        it = m_journals.insert(document, journal);
    }
    return it.value();
}

bool RecoveryKeeper::needsTextBase(DocumentWindow *document)
{
    const Journal &journal = journalOf(document);
    switch (journal.base) {
    case Journal::Base::None: return true;
    case Journal::Base::File: return false;
    case Journal::Base::Written:
        // A journal longer than half its text is folded: replaying it would cost more than reading
        // a new base, and the base and journal together stay under twice the text (and a megabyte).
        // A text of another size than the records lead to (an edit the journal missed) is written
        // whole too.
        return journal.journalBytes + journal.pending.size() > std::max(kSmallestFold, journal.textSize / 2)
               || journal.textSize != document->editor()->utf8Size();
    }
    return true;
}

void RecoveryKeeper::edited(DocumentWindow *document)
{
    if (!m_edited.contains(document)) {
        m_edited.insert(document);
        if (needsTextBase(document))
            prepareRoom(document);
    }
    m_quiet->start(); // restarted by every edit
    if (!m_longestWait->isActive())
        m_longestWait->start();
}

void RecoveryKeeper::changing(DocumentWindow *document, qint64 position, qint64 removed, const QByteArray &inserted)
{
    Journal &journal = journalOf(document);
    journal.retried = false;
    if (journal.base == Journal::Base::None)
        return; // the next copy takes the text as it is then
    journal.pending += recovery_journal::replacement(position, removed, inserted.constData(), inserted.size());
    journal.textSize += inserted.size() - removed;
}

void RecoveryKeeper::replaced(DocumentWindow *document)
{
    // The records so far lead to a text that is gone; the next journal starts from the new one.
    const auto it = m_journals.constFind(document);
    const bool hadCopy = it != m_journals.cend() && it->base == Journal::Base::Written;
    m_journals.remove(document);
    if (hadCopy)
        edited(document);
}

void RecoveryKeeper::prepareRoom(DocumentWindow *document)
{
    const qint64 text = document->editor()->utf8Size();
    if (text < kPreparedRoomFrom)
        return;
    const qint64 size = text + text / 16 + 65536; // room to grow while the user types on
    const int id = idOf(document);
    // Not while the last base is being written: one document's copies hold one text's memory at most.
    if (m_writing.contains(id) || m_preparing.contains(id) || m_rooms.value(id).capacity() >= size)
        return;
    m_preparing.insert(id);
    post([this, id, size] {
        QByteArray room(size, Qt::Uninitialized);
        for (qsizetype page = 0; page < room.size(); page += 4096)
            room.data()[page] = 0; // the system hands the page over now, on this thread
        QMetaObject::invokeMethod(this, [this, id, room] {
            m_preparing.remove(id);
            if (std::find(m_ids.cbegin(), m_ids.cend(), id) != m_ids.cend())
                m_rooms.insert(id, room); // its only other holder, this call, ends now
        }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::forget(DocumentWindow *document)
{
    // Saved: the file holds the text. Closed: the user answered the save question.
    m_edited.remove(document);
    m_journals.remove(document);
    const auto it = m_ids.constFind(document);
    if (it == m_ids.cend())
        return;
    const int id = it.value();
    m_ids.erase(it);
    m_rooms.remove(id);
    RecoveryStore *store = &m_store;
    post([store, id] { store->remove(id); });
}

DocumentCopy RecoveryKeeper::describe(DocumentWindow *document) const
{
    const SyntaxEdit *editor = document->editor();
    DocumentCopy copy;
    copy.caption = document->windowTitle();
    copy.highlighter = editor->highlighter();
    copy.lineBreak = editor->lineBreak();
    copy.encoding = editor->encoding();
    copy.lineCount = editor->lineCount();
    copy.maxLineWidth = editor->maxLineWidth();
    copy.written = QDateTime::currentDateTime();
    return copy;
}

void RecoveryKeeper::copyNow()
{
    m_quiet->stop();
    m_longestWait->stop();
    RecoveryStore *store = &m_store;
    bool waiting = false;
    for (DocumentWindow *document : QSet<DocumentWindow *>(m_edited)) {
        document->editor()->settleChanges(); // the last insertion's record
        const int id = idOf(document);
        const bool textBase = needsTextBase(document);
        if (textBase && m_writing.contains(id)) {
            waiting = true; // one text at a time; the next when this one is written
            continue;
        }
        m_edited.remove(document);
        const SyntaxEdit *editor = document->editor();
        if (!editor->isModified()) {
            // Back at its save point: nothing to keep, and the next journal starts from here.
            m_journals.remove(document);
            post([store, id] { store->remove(id); });
            continue;
        }
        DocumentCopy description = describe(document);
        Journal &journal = journalOf(document);
        std::optional<DocumentCopy> base;
        if (textBase) {
            base = description;
            base->utf8 = editor->utf8Text(m_rooms.take(id));
            journal = Journal{Journal::Base::Written, {}, 0, base->utf8.size(), journal.retried};
            m_writing.insert(id);
        } else if (journal.base == Journal::Base::File) {
            base = description;
            base->baseFile = editor->loadedFileStamp();
            journal.base = Journal::Base::Written;
        }
        if (base)
            base->generation = QRandomGenerator::global()->generate64();
        // The note says how the document stands now: caption, encoding, line breaks, highlighter.
        const QByteArray records = journal.pending + recovery_journal::note(documentNote(description));
        journal.pending.clear();
        journal.journalBytes += records.size();
        post([this, store, id, document, textBase, base = std::move(base), records, caption = description.caption] {
            using Written = RecoveryStore::Written;
            Written written = base ? store->write(id, *base) : Written::Yes;
            if (written == Written::Yes)
                written = store->append(id, records);
            if (written == Written::Failed)
                qWarning("Velinor: the recovery copy of %s could not be written", qPrintable(caption));
            QMetaObject::invokeMethod(this, [=] {
                copyAnswered(document, id, textBase, written == Written::Yes, written == Written::FileChanged, caption);
            }, Qt::QueuedConnection);
        });
    }
    if (waiting)
        m_quiet->start();
}

void RecoveryKeeper::copyAnswered(DocumentWindow *document, int id, bool textBase, bool written, bool fileChanged,
                                  const QString &caption)
{
    if (textBase)
        m_writing.remove(id);
    if (written) {
        m_failureReported = false;
    } else if (!fileChanged && !m_failureReported) {
        m_failureReported = true;
        emit copyFailed(caption);
    }
    if (m_ids.value(document) != id)
        return; // saved or closed meanwhile
    if (!written) {
        // The journal on disk ended with the failure (or its file changed under it): the next copy
        // writes the text whole, tried once more by itself and then with the next edit.
        Journal &journal = journalOf(document);
        const bool retried = journal.retried;
        journal = Journal{Journal::Base::None, {}, 0, document->editor()->utf8Size(), true};
        if (!retried || fileChanged)
            edited(document);
        return;
    }
    if (m_edited.contains(document) && needsTextBase(document))
        prepareRoom(document); // edited while this copy was written
    emit copyWritten(document);
}

void RecoveryKeeper::waitForWrites()
{
    if (m_thread.isRunning())
        QMetaObject::invokeMethod(m_writer, [] {}, Qt::BlockingQueuedConnection);
}

void RecoveryKeeper::writeCopiesNow()
{
    waitForWrites();
    // The answers of the copies just written wait in the queue: taken now, no document is left
    // waiting for its turn.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    copyNow();
    waitForWrites();
}

QString RecoveryKeeper::sessionFolder()
{
    if (!m_thread.isRunning())
        return {};
    QString folder;
    RecoveryStore *store = &m_store;
    QMetaObject::invokeMethod(m_writer, [store, &folder] { folder = store->sessionFolder(); },
                              Qt::BlockingQueuedConnection);
    return folder;
}

QStringList RecoveryKeeper::restore(std::shared_ptr<OrphanedCopies> found)
{
    QStringList unreadable;
    RecoveryStore *store = &m_store;
    for (const FoundCopy &entry : found->copies()) {
        const std::optional<DocumentCopy> copy = readDocumentCopy(entry.file);
        if (!copy) {
            unreadable.append(entry.caption);
            found->setAside(entry.file); // kept, not removed with its session
            continue;
        }
        SplitText text;
        text.utf8 = copy->utf8;
        text.lineCount = copy->lineCount;
        text.longestLine = std::max(0, copy->maxLineWidth - 1);
        text.lineBreak = copy->lineBreak;
        text.encoding = copy->encoding;
        DocumentWindow *document = m_documents.restoreDocument(copy->caption, text, copy->highlighter);
        const int id = idOf(document);
        const QString file = entry.file;
        post([store, id, file] { store->adopt(id, file); });
    }
    // After the copies have moved over: until then a crash would leave them where they were.
    post([found] { found->discard(); });
    return unreadable;
}
