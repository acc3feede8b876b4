/*
 * Builds a side panel for browsing files: a filter combo, a drive combo, a folder tree and a file
 * list, where a double-clicked file goes to the callback given to the constructor. Two
 * QFileSystemModel instances share the work: one holds folders only and feeds the tree, the other
 * holds one folder's files, filtered by name masks. Choosing a volume, picking a tree node and the
 * start-up call all go through setFolder. setFolder roots the file list and moves the tree's
 * current node to match. The filter combo changes only the file model's masks.
 */
#include "files/file_panel.h"

#include "widgets/theme_file_icons.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// One row of the filter combo: its caption, and its masks separated by ';', which the combo keeps
// as item data for applyFilter to split.
struct PanelFilter
{
    const char *description;
    const char *masks;
};

// The file panel's filters, in order; the first is chosen at the start.
const PanelFilter kFilters[] = {
    {"Všechny soubory (*.*)", "*"},
    {"HTML Dokument (*.html;*.htm;*.shtml;*.hhc)", "*.html;*.htm;*.shtml;*.hhc"},
    {"Javascript files (*.java)", "*.java"},
    {"CSS files (*.css)", "*.css"},
    {"PHP files (*.php;*php3;*.php4;*phtml;*.inc)", "*.php;*php3;*.php4;*phtml;*.inc"},
    {"SQL files (*.sql)", "*.sql"},
    {"XHTML Dokument (*.html;*.htm;*.xhtml)", "*.html;*.htm;*.xhtml"},
    {"XML Document (*.xml;*.xsd;*.xsl;*.xslt;*.vxml;*.dtd;)", "*.xml;*.xsd;*.xsl;*.xslt;*.vxml;*.dtd"},
};

} // namespace

FilePanel::FilePanel(std::function<void(const QString &)> openFile, QWidget *parent)
    : QWidget(parent), m_openFile(std::move(openFile))
{
    setObjectName(QStringLiteral("FilePanel"));
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TableSheet"));
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("Soubory"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tabs);

    FilterComboBox = new QComboBox(page);
    FilterComboBox->setObjectName(QStringLiteral("FilterComboBox"));
    // Each item's data is its mask string, and applyFilter reads it back by index, so the combo's
    // order is the order of kFilters.
    for (const PanelFilter &filter : kFilters)
        FilterComboBox->addItem(QString::fromUtf8(filter.description), QString::fromLatin1(filter.masks));

    DriveComboBox = new QComboBox(page);
    DriveComboBox->setObjectName(QStringLiteral("DriveComboBox"));
    // Volumes that are not valid or not ready are skipped. Each item keeps its root path as data,
    // which showVolume passes to setFolder.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // A volume whose display name is its root path is shown once, as "/". Otherwise both are
        // shown, as "D:/ (Data)".
        const QString name = volume.displayName() == volume.rootPath()
                                 ? volume.rootPath()
                                 : QStringLiteral("%1 (%2)").arg(volume.rootPath(), volume.displayName());
        DriveComboBox->addItem(name, volume.rootPath());
    }

    m_folders = new QFileSystemModel(this);
    useThemeFileIcons(m_folders);
    // The tree model lists folders and drives only, without "." and "..". Rooting it at the
    // filesystem root lets setFolder find any folder by its path.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    DirectoryListBox = new QTreeView(page);
    DirectoryListBox->setObjectName(QStringLiteral("DirectoryListBox"));
    DirectoryListBox->setModel(m_folders);
    // Only the name column stays visible; the model's other columns and the header are hidden.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        DirectoryListBox->hideColumn(column);
    DirectoryListBox->header()->hide();

    m_files = new QFileSystemModel(this);
    useThemeFileIcons(m_files);
    m_files->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Because name filters do not disable, files that fail the masks are hidden rather than shown
    // greyed out.
    m_files->setNameFilterDisables(false);
    FileListBox = new QListView(page);
    FileListBox->setObjectName(QStringLiteral("FileListBox"));
    FileListBox->setModel(m_files);
    FileListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FileListBox->setDragEnabled(true);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FilterComboBox);
    layout->addWidget(DriveComboBox);
    layout->addWidget(DirectoryListBox, 1);
    layout->addWidget(FileListBox, 1);

    // The connections are made after the combos are filled, so filling them calls no slot; that is
    // why applyFilter(0) is called by hand at the end.
    connect(FilterComboBox, &QComboBox::currentIndexChanged, this, &FilePanel::applyFilter);
    connect(DriveComboBox, &QComboBox::activated, this, &FilePanel::showVolume);
    // Moving through the tree changes the listed folder. When setFolder moves the tree's current
    // node, the call comes back here and stops at its same-folder check.
    connect(DirectoryListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { setFolder(m_folders->filePath(current)); });
    // A double-clicked file is passed on as a full path; when no callback was given, nothing
    // happens.
    connect(FileListBox, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (m_openFile)
            m_openFile(m_files->filePath(index));
    });

    applyFilter(0);
    // The panel starts at the process's working folder.
    setFolder(QDir::currentPath());
}

void FilePanel::applyFilter(int index)
{
    // The chosen item's masks, such as "*.html;*.htm", become the file model's name filters, with
    // empty pieces between semicolons dropped.
    m_files->setNameFilters(FilterComboBox->itemData(index).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

void FilePanel::showVolume(int index)
{
    setFolder(DriveComboBox->itemData(index).toString());
}

void FilePanel::setFolder(const QString &folder)
{
    // An empty path, or the folder already shown, does nothing; this also ends the round trip
    // through the tree's currentChanged connection.
    if (folder.isEmpty() || folder == this->folder())
        return;
    // setRootPath starts the file model loading the folder and returns the index the list shows as
    // its root.
    FileListBox->setRootIndex(m_files->setRootPath(folder));
    const QModelIndex inTree = m_folders->index(folder);
    DirectoryListBox->setCurrentIndex(inTree);
    DirectoryListBox->scrollTo(inTree);
}

QString FilePanel::folder() const
{
    // The listed folder is the file model's root, so it follows the last effective setFolder call.
    return m_files->rootPath();
}

QStringList FilePanel::listedFiles() const
{
    QStringList names;
    const QModelIndex root = FileListBox->rootIndex();
    // Returns names only, without folders, for the rows the file model holds under the list's root
    // at the time of the call.
    for (int row = 0; row < m_files->rowCount(root); ++row)
        names.append(m_files->fileName(m_files->index(row, 0, root)));
    return names;
}
