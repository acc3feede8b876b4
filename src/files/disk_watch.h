#pragma once

#include "files/disk_stamp.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

class DocumentManager;
class DocumentWindow;
class QWidget;

// Notices when another program changes or removes the file behind a document window: by watching
// the files, and by looking again whenever Velinor's window becomes active. Velinor's own loads and
// saves are remembered (the file's stamp), so they raise nothing.
// - An unmodified document asks whether to read its file again, or reads it unasked once the user
//   chose "always" (kept in setup/zmeny_na_disku.ini). A modified one is read again only when the
//   user says so; either way the question is asked when its window is the active one.
// - Saving over a file another program changed since asks first.
// - A window whose file is gone says so above its text; saving writes the file again.
// Changes arriving in a burst give one question, and a question showing is never joined by another.
class DiskWatch : public QObject
{
    Q_OBJECT

public:
    DiskWatch(DocumentManager &documents, QWidget *dialogParent);

    // Before a save writes `document` to `path`: false when the file was changed by another program
    // since Velinor last read or wrote it and the user keeps it.
    bool mayOverwrite(DocumentWindow *document, const QString &path);

    // Looks at every watched file now, as when Velinor's window is activated.
    void checkNow();

    // The file a document window is compared with; empty when it has none (never loaded or saved).
    QString watchedPath(DocumentWindow *document) const;

    // Whether unmodified documents are read again without asking.
    static bool reloadsUnasked();
    static void setReloadsUnasked(bool unasked);

    // How long a burst of changes is let settle before the files are looked at.
    static constexpr int kSettleMs = 300;

private:
    struct Watched
    {
        QString path;
        DiskStamp known;    // the file as Velinor last read or wrote it
        DiskStamp declined; // a change the user chose not to read
        bool pending = false;
    };
    enum class Answer { Reload, ReloadAlways, Keep };

    void remember(DocumentWindow *document, const QString &path);
    void forget(DocumentWindow *document);
    void fileTouched(const QString &path);
    void folderTouched(const QString &folder);
    void checkPending();
    // Brings the window in line with its file; false while a question about it has to wait.
    bool settle(DocumentWindow *document, bool mayAsk);
    Answer askToReload(const QString &path, bool modified);
    void reload(DocumentWindow *document);
    void watch(const QString &path);
    void unwatchUnused();

    DocumentManager &m_documents;
    QWidget *m_dialogParent;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QHash<DocumentWindow *, Watched> m_watched;
    bool m_asking = false;
};
