#pragma once

#include <QAbstractFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMutex>

class QFileSystemModel;

// The icons of the file lists (the file panel's folders and files, the picture folders): the icon
// theme's pictures of folders, drives and file types, drawn through themeIcon. Qt's own provider
// looks every file type up through the theme's whole tree of sizes, which with the bundled theme
// read some 7 MiB of it for a folder of a few kinds of files.
//
// A file system model asks its provider on its own gatherer thread as well as on the GUI thread,
// and keeps a pointer to it: useThemeFileIcons gives every model the one provider, which lives as
// long as the program.
class ThemeFileIconProvider : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;

private:
    QIcon cached(const QString &key, const QStringList &names) const;

    mutable QMutex m_lock;
    mutable QHash<QString, QIcon> m_icons;
};

// Gives the model the program's one ThemeFileIconProvider.
void useThemeFileIcons(QFileSystemModel *model);
