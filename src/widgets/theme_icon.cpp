#include "widgets/theme_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPaintDevice>
#include <QResource>
#include <QSettings>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A size folder of the theme as its index.theme describes it, read as Qt's own loader reads it.
struct SizeFolder
{
    enum Type { Fixed, Scalable, Threshold };
    QString path;
    int size = 0;
    int scale = 1;
    int minSize = 0;
    int maxSize = 0;
    int threshold = 2;
    Type type = Threshold;
};

// The freedesktop choice of a folder for a size, as Qt 6 makes it: an exact match at the scale
// first, otherwise the nearest folder.
bool matchesSize(const SizeFolder &folder, int size, int scale)
{
    if (folder.scale != scale)
        return false;
    switch (folder.type) {
    case SizeFolder::Fixed:
        return folder.size == size;
    case SizeFolder::Scalable:
        return size <= folder.maxSize && size >= folder.minSize;
    case SizeFolder::Threshold:
        return size >= folder.size - folder.threshold && size <= folder.size + folder.threshold;
    }
    return false;
}

int sizeDistance(const SizeFolder &folder, int size, int scale)
{
    const int scaledSize = size * scale;
    switch (folder.type) {
    case SizeFolder::Fixed:
        return qAbs(folder.size * folder.scale - scaledSize);
    case SizeFolder::Scalable:
        if (scaledSize < folder.minSize * folder.scale)
            return folder.minSize * folder.scale - scaledSize;
        if (scaledSize > folder.maxSize * folder.scale)
            return scaledSize - folder.maxSize * folder.scale;
        return 0;
    case SizeFolder::Threshold:
        if (scaledSize < (folder.size - folder.threshold) * folder.scale)
            return folder.minSize * folder.scale - scaledSize;
        if (scaledSize > (folder.size + folder.threshold) * folder.scale)
            return scaledSize - folder.maxSize * folder.scale;
        return 0;
    }
    return INT_MAX;
}

// One drawing of the icon: a file of the theme and the folder it is in.
struct Picture
{
    SizeFolder folder;
    QString file;
    QIcon drawing; // made when first drawn, so the file is read only then
};

using Pictures = std::vector<Picture>;

class ResourceThemeIconEngine : public QIconEngine
{
public:
    ResourceThemeIconEngine(const QString &name, std::shared_ptr<Pictures> pictures)
        : m_name(name), m_pictures(std::move(pictures))
    {
    }

    QIconEngine *clone() const override { return new ResourceThemeIconEngine(m_name, m_pictures); }
    QString iconName() override { return m_name; }
    bool isNull() override { return false; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize pixmapSize = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixmapSize, mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const int wholeScale = qCeil(scale);
        Picture *picture = pictureFor(size / wholeScale, wholeScale);
        if (!picture)
            return QPixmap();
        if (picture->drawing.isNull())
            picture->drawing = QIcon(picture->file);
        return picture->drawing.pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Picture *picture = pictureFor(size, 1);
        if (!picture)
            return QSize(0, 0);
        if (picture->folder.type == SizeFolder::Scalable)
            return size;
        const int side = qMin(picture->folder.size, qMin(size.width(), size.height()));
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Picture &picture : *m_pictures)
            sizes.append(QSize(picture.folder.size, picture.folder.size));
        return sizes;
    }

private:
    Picture *pictureFor(const QSize &size, int scale) const
    {
        const int side = qMin(size.width(), size.height());
        for (Picture &picture : *m_pictures)
            if (matchesSize(picture.folder, side, scale))
                return &picture;
        Picture *nearest = nullptr;
        int nearestDistance = INT_MAX;
        for (Picture &picture : *m_pictures) {
            const int distance = sizeDistance(picture.folder, side, scale);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = &picture;
            }
        }
        return nearest;
    }

    QString m_name;
    std::shared_ptr<Pictures> m_pictures; // shared by the clones
};

// The folder listings of a resource tree, without reading a file: QResource::children reads the
// tree and the names only.
class ResourceFolder : public QResource
{
public:
    using QResource::QResource;
    using QResource::children;
};

// The theme of one resource folder: its size folders and which files each holds. The files are
// kept as 64-bit hashes of "folder/file" (the theme has some 20,000; their names would take
// megabytes); two of them sharing a hash is beyond any real theme.
class ResourceTheme
{
public:
    explicit ResourceTheme(const QString &root) : m_root(root)
    {
        // Read as Qt reads it: every group with a size is a folder, in the order of allKeys.
        const QSettings index(root + QStringLiteral("/index.theme"), QSettings::IniFormat);
        const QStringList keys = index.allKeys();
        for (const QString &key : keys) {
            if (!key.endsWith(QLatin1String("/Size")))
                continue;
            SizeFolder folder;
            folder.size = index.value(key).toInt();
            if (folder.size == 0)
                continue;
            folder.path = key.left(key.size() - 5);
            const QString type = index.value(folder.path + QLatin1String("/Type")).toString();
            folder.type = type == QLatin1String("Fixed")      ? SizeFolder::Fixed
                          : type == QLatin1String("Scalable") ? SizeFolder::Scalable
                                                              : SizeFolder::Threshold;
            folder.threshold = index.value(folder.path + QLatin1String("/Threshold"), 2).toInt();
            folder.minSize = index.value(folder.path + QLatin1String("/MinSize"), folder.size).toInt();
            folder.maxSize = index.value(folder.path + QLatin1String("/MaxSize"), folder.size).toInt();
            folder.scale = index.value(folder.path + QLatin1String("/Scale"), 1).toInt();
            m_folders.push_back(folder);
        }
        for (const SizeFolder &folder : m_folders)
            for (const QString &file : ResourceFolder(root + QLatin1Char('/') + folder.path).children())
                m_files.push_back(fileKey(folder.path, file));
        std::sort(m_files.begin(), m_files.end());
    }

    const QString &root() const { return m_root; }

    // The theme's drawings of `name` in the order Qt keeps them; none when the theme lacks the name
    // or has a bitmap of it (Qt treats bitmaps apart).
    std::shared_ptr<Pictures> pictures(const QString &name) const
    {
        auto pictures = std::make_shared<Pictures>();
        const QString svgFile = name + QLatin1String(".svg");
        const QString pngFile = name + QLatin1String(".png");
        for (const SizeFolder &folder : m_folders) {
            if (holds(folder, pngFile))
                return nullptr;
            if (holds(folder, svgFile))
                pictures->push_back({folder, m_root + QLatin1Char('/') + folder.path + QLatin1Char('/') + svgFile, {}});
        }
        return pictures->empty() ? nullptr : pictures;
    }

private:
    static size_t fileKey(const QString &folder, const QString &file)
    {
        return qHash(QString(folder + QLatin1Char('/') + file), 0);
    }

    bool holds(const SizeFolder &folder, const QString &file) const
    {
        return std::binary_search(m_files.begin(), m_files.end(), fileKey(folder.path, file));
    }

    QString m_root;
    std::vector<SizeFolder> m_folders;
    std::vector<size_t> m_files;
};

// The folder of the current theme when the theme lives in a resource file alone; empty otherwise.
QString resourceThemeRoot()
{
    const QString name = QIcon::themeName();
    if (name.isEmpty())
        return QString();
    QString root;
    for (const QString &path : QIcon::themeSearchPaths()) {
        const QString folder = QDir(path).path() + QLatin1Char('/') + name;
        if (!QFileInfo(folder).isDir())
            continue;
        if (!root.isEmpty() || !folder.startsWith(QLatin1Char(':')))
            return QString(); // the theme is spread over several folders or lies on disk
        root = folder;
    }
    return QFileInfo::exists(root + QStringLiteral("/index.theme")) ? root : QString();
}

} // namespace

namespace {

// Made once; the file lists ask for icons from their gatherer threads too.
const ResourceTheme *resourceTheme()
{
    static QMutex lock;
    QMutexLocker locked(&lock);
    const QString root = resourceThemeRoot();
    if (root.isEmpty())
        return nullptr;
    static std::unique_ptr<ResourceTheme> theme;
    if (!theme || theme->root() != root)
        theme = std::make_unique<ResourceTheme>(root);
    return theme.get();
}

} // namespace

QIcon themeIcon(const QString &name)
{
    return themeIcon(QStringList{name});
}

QIcon themeIcon(const QStringList &names)
{
    const ResourceTheme *theme = resourceTheme();
    for (const QString &name : names) {
        if (!theme) {
            const QIcon icon = QIcon::fromTheme(name);
            if (!icon.isNull())
                return icon;
            continue;
        }
        if (std::shared_ptr<Pictures> pictures = theme->pictures(name))
            return QIcon(new ResourceThemeIconEngine(name, std::move(pictures)));
    }
    // Names the bundled theme lacks or has as bitmaps: Qt's own lookup, with its inherited themes.
    return names.isEmpty() || !theme ? QIcon() : QIcon::fromTheme(names.last());
}
