#include "widgets/theme_file_icons.h"

#include "widgets/theme_icon.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace {

const QString kGenericFile = QStringLiteral("text-x-generic");

} // namespace

QIcon ThemeFileIconProvider::cached(const QString &key, const QStringList &names) const
{
    QMutexLocker locked(&m_lock);
    auto found = m_icons.constFind(key);
    if (found != m_icons.constEnd())
        return *found;
    const QIcon icon = themeIcon(names);
    m_icons.insert(key, icon);
    return icon;
}

QIcon ThemeFileIconProvider::icon(IconType type) const
{
    const QString name = type == Computer ? QStringLiteral("computer")
                         : type == Desktop ? QStringLiteral("user-desktop")
                         : type == Trashcan ? QStringLiteral("user-trash")
                         : type == Network ? QStringLiteral("network-workgroup")
                         : type == Drive ? QStringLiteral("drive-harddisk")
                         : type == Folder ? QStringLiteral("folder")
                                          : kGenericFile;
    return cached(name, {name});
}

QIcon ThemeFileIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    // By the name alone: the lists show many files, and reading each one to tell its type would
    // cost a read per file shown.
    static const QMimeDatabase mimeTypes;
    const QMimeType type = mimeTypes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return cached(type.name(), {type.iconName(), type.genericIconName(), kGenericFile});
}

void useThemeFileIcons(QFileSystemModel *model)
{
    // Never deleted: a model's gatherer thread may still ask it while the model is being destroyed,
    // and its icons must not be destroyed after the application object at exit.
    static ThemeFileIconProvider *const provider = new ThemeFileIconProvider;
    model->setIconProvider(provider);
}
