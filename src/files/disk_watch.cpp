/*
 * Keeps each document window in step with its file on disk. DocumentManager's open, save and close
 * signals feed remember and forget, so Velinor's own writes become the known stamp and raise
 * nothing. Watcher signals only mark entries pending and restart the single-shot settle timer;
 * checkPending then runs settle on each pending window, which compares a fresh DiskStamp with the
 * known and declined stamps and quietly accepts the change, shows a notice, asks or reloads.
 * m_asking keeps a second question from opening inside the event loop of the first. mayOverwrite
 * is the check a save runs before writing.
 */
#include "files/disk_watch.h"

#include "base/ini_file.h"
#include "base/program_folder.h"
#include "base/regular_file.h"
#include "base/text_file.h"
#include "base/velinor_error.h"
#include "core/command_registry.h"
#include "core/document_window.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// Section and key of the reload-unasked choice in the setup INI file; reloadsUnasked reads it with
// false as the default.
const QString kSection = QStringLiteral("Soubory");
const QString kReloadUnaskedKey = QStringLiteral("NacistZnovuBezPtani");

// A question that finds a modal window open (a file dialog, another question) waits this long.
constexpr int kBusyRetryMs = 500;

QString goneNotice(const QString &path)
{
    return QStringLiteral("Soubor %1 už na disku není: smazal ho nebo přesunul jiný program. "
                          "Uložením se zapíše znovu.").arg(QDir::toNativeSeparators(path));
}

} // namespace

// Parented to the manager, so it goes when the manager goes.
DiskWatch::DiskWatch(DocumentManager &documents, QWidget *dialogParent)
    : QObject(&documents), m_documents(documents), m_dialogParent(dialogParent)
{
    setObjectName(QStringLiteral("DiskWatch"));
    // Single-shot: every restart replaces the waiting timeout, so a burst of changes ends in one
    // checkPending.
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatch::checkPending);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DiskWatch::fileTouched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::folderTouched);

    connect(&documents, &DocumentManager::documentOpened, this, &DiskWatch::remember);
    connect(&documents, &DocumentManager::documentSaved, this, &DiskWatch::remember);
    connect(&documents, &DocumentManager::documentClosed, this, &DiskWatch::forget);
    // A window brought to the front is looked at again: its question may have waited for it.
    connect(&documents, &DocumentManager::activeWindowChanged, this, [this](DocumentWindow *window) {
        // value() gives a default entry with pending false for a null or unwatched window, so
        // nothing is started for it.
        if (m_watched.value(window).pending)
            m_settle.start(0);
    });
    // Activation marks every entry pending, so changes held back while the user was elsewhere are
    // looked at now.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            checkNow();
    });
}

QString DiskWatch::watchedPath(DocumentWindow *document) const
{
    return m_watched.value(document).path;
}

bool DiskWatch::reloadsUnasked()
{
    // Read from the file on each call, so a choice just saved takes effect at once.
    return IniFile(ProgramFolder::file(ProgramFile::DiskChangesFile)).readBool(kSection, kReloadUnaskedKey, false);
}

void DiskWatch::setReloadsUnasked(bool unasked)
{
    // When the setup folder cannot be made, the choice is not stored and no error is shown.
    if (!ProgramFolder::ensureFolder(ProgramFile::SetupFolder))
        return;
    try {
        IniFile(ProgramFolder::file(ProgramFile::DiskChangesFile)).writeBool(kSection, kReloadUnaskedKey, unasked);
    } catch (const VelinorError &error) {
        showErrorReport(error.message());
    }
}

// ---- what Velinor itself read or wrote --------------------------------------------------------

void DiskWatch::remember(DocumentWindow *document, const QString &path)
{
    // operator[] creates the entry for a window seen for the first time; a save as overwrites the
    // old path.
    Watched &watched = m_watched[document];
    watched.path = QFileInfo(path).absoluteFilePath();
    // The whole file is read once here for its digest.
    watched.known = DiskStamp::of(watched.path);
    // The new known stamp makes any earlier declined change meaningless.
    watched.declined = {};
    watched.pending = false;
    document->setFileNotice({});
    // A save through a new file replaced the one watched, and a save as names another file.
    watch(watched.path);
    unwatchUnused();
}

void DiskWatch::forget(DocumentWindow *document)
{
    if (m_watched.remove(document))
        unwatchUnused();
}

void DiskWatch::watch(const QString &path)
{
    // The folder too: a file removed and written anew (a checkout) is seen coming back.
    const QString folder = QFileInfo(path).absolutePath();
    // One folder entry is shared by every document in that folder.
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    // The watcher lets go of a file that was removed or replaced; the new one is watched again.
    if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
}

void DiskWatch::unwatchUnused()
{
    // Paths and folders still named by some entry; whatever else the watcher holds (a folder left
    // by a save as, a closed document's file) is removed.
    QStringList used;
    for (const Watched &watched : std::as_const(m_watched))
        used << watched.path << QFileInfo(watched.path).absolutePath();
    QStringList unused;
    for (const QString &path : m_watcher.files() + m_watcher.directories())
        if (!used.contains(path))
            unused << path;
    if (!unused.isEmpty())
        m_watcher.removePaths(unused);
}

// ---- noticing changes -------------------------------------------------------------------------

void DiskWatch::fileTouched(const QString &path)
{
    // Several windows may show one file; all of them are marked.
    for (Watched &watched : m_watched)
        if (watched.path == path)
            watched.pending = true;
    m_settle.start(kSettleMs); // each change of a burst starts the wait again
}

void DiskWatch::folderTouched(const QString &folder)
{
    // A folder change marks every document in it; settle's stamp comparison keeps the untouched
    // ones quiet.
    for (Watched &watched : m_watched)
        if (QFileInfo(watched.path).absolutePath() == folder)
            watched.pending = true;
    m_settle.start(kSettleMs);
}

void DiskWatch::checkNow()
{
    for (Watched &watched : m_watched)
        watched.pending = true;
    checkPending();
}

void DiskWatch::checkPending()
{
    // A question's exec runs the event loop, where the settle timer can fire again.
    if (m_asking)
        return; // looked at again once the question showing is answered
    if (std::none_of(m_watched.cbegin(), m_watched.cend(), [](const Watched &w) { return w.pending; }))
        return;
    // A file dialog or another question is open: try again after kBusyRetryMs rather than stack a
    // box on it.
    if (QApplication::activeModalWidget()) {
        m_settle.start(kBusyRetryMs);
        return;
    }
    // Questions only while the user is at Velinor, and only about the window in front: the others
    // wait until they are brought forward.
    const bool userHere = QGuiApplication::applicationState() == Qt::ApplicationActive;
    // Keys are copied because a question may close windows and change m_watched while it is looped
    // over.
    const QList<DocumentWindow *> documents = m_watched.keys();
    bool asked = false;
    for (DocumentWindow *document : documents) {
        auto it = m_watched.find(document);
        if (it == m_watched.end() || !it->pending)
            continue;
        // Only the active window may ask, and at most once per pass.
        const bool mayAsk = userHere && !asked && document == m_documents.activeWindow();
        const bool settled = settle(document, mayAsk);
        // A window that was not allowed to ask and is not settled stays pending until it is
        // brought forward.
        asked = asked || (mayAsk && settled);
        it = m_watched.find(document); // a question runs the event loop: the table may have changed
        if (it != m_watched.end())
            it->pending = !settled;
    }
    // What arrived while a question was showing.
    if (asked)
        m_settle.start(0);
}

bool DiskWatch::settle(DocumentWindow *document, bool mayAsk)
{
    // The entry exists: checkPending found it pending just before.
    Watched &watched = m_watched[document];
    const QString path = watched.path;
    // Added again, since the watcher lets go of a file that was replaced.
    watch(path);
    // current reuses the known digest when size, times and inode match and the known stamp is old
    // enough; otherwise the file is read.
    const DiskStamp now = DiskStamp::current(path, watched.known);
    if (!now.exists) {
        // Known stays as it was, so a file that comes back with the same bytes only clears the
        // notice.
        document->setFileNotice(goneNotice(path));
        return true;
    }
    document->setFileNotice({});
    // A file that cannot be read has an empty digest and matches nothing, so it goes on to the
    // question.
    if (now.sameContents(watched.known)) {
        watched.known = now; // touched, or written again with the same bytes
        return true;
    }
    // A change the user kept is not asked about again while its bytes stay the same.
    if (now.sameContents(watched.declined)) {
        watched.declined = now;
        return true;
    }
    if (!mayAsk)
        return false;

    const bool modified = document->editor()->differsFromFile();
    Answer answer = Answer::Reload;
    if (modified || !reloadsUnasked()) {
        // The QPointer catches the window deleted during exec; the table check catches forget
        // having run through destroyed.
        QPointer<DocumentWindow> alive(document);
        m_asking = true;
        answer = askToReload(path, modified);
        m_asking = false;
        if (!alive || !m_watched.contains(document))
            return true;
    }
    if (answer == Answer::Keep) {
        // Looked up again rather than through `watched`, since the question's event loop may have
        // inserted into or removed from the table.
        m_watched[document].declined = now;
        return true;
    }
    if (answer == Answer::ReloadAlways)
        setReloadsUnasked(true);
    reload(document);
    return true;
}

DiskWatch::Answer DiskWatch::askToReload(const QString &path, bool modified)
{
    const QString file = QDir::toNativeSeparators(path);
    QMessageBox box(QMessageBox::Question, m_dialogParent->window()->windowTitle(),
                    modified ? QStringLiteral("Soubor %1 byl změněn jiným programem.\n"
                                              "Dokument obsahuje neuložené změny, které se novým načtením ztratí.\n"
                                              "Načíst soubor znovu?").arg(file)
                             : QStringLiteral("Soubor %1 byl změněn jiným programem.\nNačíst ho znovu?").arg(file),
                    QMessageBox::NoButton, m_dialogParent);
    box.setObjectName(QStringLiteral("DiskChange_Question"));
    QPushButton *reload = box.addButton(QStringLiteral("&Načíst znovu"), QMessageBox::AcceptRole);
    reload->setObjectName(QStringLiteral("Reload_Button"));
    // The always button exists only for unmodified documents; otherwise it stays null.
    QPushButton *always = nullptr;
    if (!modified) {
        always = box.addButton(QStringLiteral("&Vždy načíst znovu"), QMessageBox::AcceptRole);
        always->setObjectName(QStringLiteral("ReloadAlways_Button"));
    }
    QPushButton *keep = box.addButton(QStringLiteral("&Ponechat"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("Keep_Button"));
    box.setEscapeButton(keep);
    // Unsaved work is never one Enter away from being lost.
    box.setDefaultButton(modified ? keep : reload);
    box.exec();
    if (box.clickedButton() == reload)
        return Answer::Reload;
    if (always && box.clickedButton() == always)
        return Answer::ReloadAlways;
    // Anything else, including Escape, counts as keeping the document as it is.
    return Answer::Keep;
}

void DiskWatch::reload(DocumentWindow *document)
{
    Watched &watched = m_watched[document];
    // The bytes read here also give the new stamp through ofBytes, so the digest is of exactly the
    // text loaded.
    QFile file(watched.path);
    QByteArray bytes;
    if (!openRegularFile(file) || (bytes = file.readAll(), file.error() != QFileDevice::NoError)) {
        // The file as it now is becomes declined, so the same change is not asked about again;
        // with an empty known, current reads it anew.
        watched.declined = DiskStamp::current(watched.path, {});
        showErrorReport(VelinorError::cannotOpen(watched.path).message());
        return;
    }
    SyntaxEdit *editor = document->editor();
    // The editor's own line break and encoding are kept for the reloaded text.
    editor->reloadText(splitReloadedBytes(bytes, editor->lineBreak(), editor->encoding()));
    watched.known = DiskStamp::ofBytes(watched.path, bytes);
    watched.declined = {};
}

// ---- saving over another program's change -----------------------------------------------------

bool DiskWatch::mayOverwrite(DocumentWindow *document, const QString &path)
{
    const auto it = m_watched.constFind(document);
    // Not watched, or saved to another path: there is no known stamp to compare, so the save goes
    // ahead.
    if (it == m_watched.cend() || it->path != QFileInfo(path).absoluteFilePath())
        return true;
    const DiskStamp now = DiskStamp::current(it->path, it->known);
    // A file that is gone is simply written again.
    if (!now.exists || now.sameContents(it->known))
        return true;
    // No is the default button, so Enter does not overwrite the other program's change.
    return QMessageBox::warning(m_dialogParent, m_dialogParent->window()->windowTitle(),
                                QStringLiteral("Soubor %1 byl mezitím změněn jiným programem.\n"
                                               "Uložením se jeho změny přepíšou. Přesto uložit?")
                                    .arg(QDir::toNativeSeparators(it->path)),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
