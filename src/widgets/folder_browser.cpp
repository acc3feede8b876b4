/*
 * Builds a two-pane file picker: a volume list and a folder tree on the left, a file-type filter
 * and the matching file names on the right. m_folder is the state they share. setFolder moves
 * every widget to it, and choosing a volume or a folder in the tree changes it. Each change, like
 * each change of filter, refills the name list through fillFileList with the chosen filter's
 * masks. selectedNames gives the names in list order, and pathOf joins a name to the current
 * folder.
 */
#include "widgets/folder_browser.h"

#include "widgets/theme_file_icons.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>

namespace {

// The root folders of the mounted volumes, the one holding `folder` among them.
QStringList volumeRoots(const QString &folder)
{
    // Only valid, ready volumes are listed, each root once. The given folder's own root is added
    // even when it is not among them, and sorting gives the combo a fixed order.
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    const QString own = QStorageInfo(folder).rootPath();
    if (!own.isEmpty() && !roots.contains(own))
        roots.append(own);
    roots.sort();
    return roots;
}

} // namespace

FolderBrowser::FolderBrowser(const std::vector<PictureFilter> &filters, QAbstractItemView::SelectionMode selection,
                             QWidget *parent)
    : QWidget(parent)
{
    DriveComboBox = new QComboBox(this);
    DriveComboBox->setObjectName(QStringLiteral("DriveComboBox"));
    DriveComboBox->addItems(volumeRoots(QDir::currentPath()));

    m_folders = new QFileSystemModel(this);
    useThemeFileIcons(m_folders);
    // The tree shows folders and drives only, without "." and "..".
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    DirectoryListBox = new QTreeView(this);
    DirectoryListBox->setObjectName(QStringLiteral("DirectoryListBox"));
    DirectoryListBox->setModel(m_folders);
    // Every column but the name is hidden, together with the header.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        DirectoryListBox->hideColumn(column);
    DirectoryListBox->header()->hide();

    FilterComboBox = new QComboBox(this);
    FilterComboBox->setObjectName(QStringLiteral("FilterComboBox"));
    for (const PictureFilter &filter : filters)
        FilterComboBox->addItem(filter.description, filter.masks);

    FileListBox = new QListWidget(this);
    FileListBox->setObjectName(QStringLiteral("FileListBox"));
    FileListBox->setSelectionMode(selection);
    FileListBox->setUniformItemSizes(true); // hundreds of names lay out at once

    // activated fires only when the user picks a volume, so setFolder's own setCurrentIndex does
    // not start another setFolder.
    connect(DriveComboBox, &QComboBox::activated, this, &FolderBrowser::DriveComboBoxChange);
    connect(DirectoryListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderBrowser::DirectoryListBoxChange);
    connect(FilterComboBox, &QComboBox::currentIndexChanged, this, &FolderBrowser::fillFileList);

    auto *lists = new QGridLayout(this);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(DriveComboBox, 0, 0);
    lists->addWidget(FilterComboBox, 0, 1);
    lists->addWidget(DirectoryListBox, 1, 0);
    lists->addWidget(FileListBox, 1, 1);

    // The browser opens at the process's current folder.
    setFolder(QDir::currentPath());
}

void FolderBrowser::setFolder(const QString &folder)
{
    m_folder = QDir::cleanPath(folder);
    const QString drive = QStorageInfo(m_folder).rootPath();
    {
        const QSignalBlocker blockDrives(DriveComboBox);
        // When the folder's volume root is not in the combo, the combo keeps its old choice while
        // the tree still moves to that root.
        const int driveIndex = DriveComboBox->findText(drive);
        if (driveIndex >= 0)
            DriveComboBox->setCurrentIndex(driveIndex);
    }
    // The tree is rooted at the volume, not at the folder, so the folders above the chosen one
    // stay reachable.
    m_folders->setRootPath(drive);
    DirectoryListBox->setRootIndex(m_folders->index(drive));
    {
        // With the selection model's signals blocked, moving the tree's current item does not call
        // DirectoryListBoxChange. m_folder then keeps its cleaned form, and the list is filled
        // once, by the call below.
        const QSignalBlocker blockFolders(DirectoryListBox->selectionModel());
        const QModelIndex index = m_folders->index(m_folder);
        DirectoryListBox->setCurrentIndex(index);
        DirectoryListBox->scrollTo(index);
    }
    fillFileList();
}

QString FolderBrowser::pathOf(const QListWidgetItem *item) const
{
    return joinFolderAndName(m_folder, item->text());
}

QStringList FolderBrowser::selectedNames() const
{
    QList<QListWidgetItem *> selected = FileListBox->selectedItems();
    // selectedItems gives no list order, so the items are sorted by row; names come back top to
    // bottom.
    std::sort(selected.begin(), selected.end(), [this](QListWidgetItem *a, QListWidgetItem *b) {
        return FileListBox->row(a) < FileListBox->row(b);
    });
    QStringList names;
    for (const QListWidgetItem *item : selected)
        names.append(item->text());
    return names;
}

void FolderBrowser::DriveComboBoxChange(int index)
{
    // The volume's root path, as the combo lists it, becomes the folder.
    setFolder(DriveComboBox->itemText(index));
}

void FolderBrowser::DirectoryListBoxChange()
{
    const QModelIndex current = DirectoryListBox->currentIndex();
    // Without a valid current item, m_folder and the list stay as they are.
    if (!current.isValid())
        return;
    m_folder = m_folders->filePath(current);
    fillFileList();
}

void FolderBrowser::fillFileList()
{
    FileListBox->clear();
    // The list is cleared and filled again each time, with the names in m_folder that match the
    // current filter's masks.
    FileListBox->addItems(matchingFileNames(m_folder, FilterComboBox->currentData().toString()));
}
