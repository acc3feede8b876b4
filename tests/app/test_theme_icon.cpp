// The icons of the bundled theme as Velinor builds them (themeIcon): the same pictures Qt's theme
// lookup gives, for a fraction of the theme file in memory.
#include "app/icon_names.h"
#include "app/platform_setup.h"
#include "widgets/theme_file_icons.h"
#include "widgets/theme_icon.h"

#include "support/ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The resident part of the bundled theme file in this process, in KiB.
int residentThemeKiB()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    int kib = 0;
    bool inTheme = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (!line.isEmpty() && !line.contains(':'))
            continue;
        if (line.contains('-') && line.count(' ') > 4) // a mapping's own line
            inTheme = line.endsWith("breeze-icons.rcc");
        else if (inTheme && line.startsWith("Rss:"))
            kib += line.mid(4).trimmed().split(' ').value(0).toInt();
    }
    return kib;
}

// The names the page preview's toolbar uses besides those of the main window's table.
const char *const kPreviewIconNames[] = {"process-stop", "view-refresh", "go-previous", "go-next",
                                         "go-jump-locationbar"};

QStringList usedIconNames()
{
    QStringList names = allIconNames();
    for (const char *name : kPreviewIconNames)
        names.append(QString::fromLatin1(name));
    return names;
}

QImage painted(const QIcon &icon, int side, qreal ratio, QIcon::Mode mode)
{
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, side, side), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class TestThemeIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: it needs a process in which no icon of the theme was looked up yet.
    void makingEveryIconKeepsTheThemeFileOutOfMemory();
    void drawsAsTheThemeLookupDoes_data();
    void drawsAsTheThemeLookupDoes();
    void namesOutsideTheThemeFallBackToTheLookup();
    void fileListsShowTheTypesOwnIcons_data();
    void fileListsShowTheTypesOwnIcons();
};

void TestThemeIcon::initTestCase()
{
    testsupport::muteOffscreenPlatformWarnings();
    if (!useBundledIconTheme())
        QSKIP("the bundled icon theme is not installed");
}

void TestThemeIcon::makingEveryIconKeepsTheThemeFileOutOfMemory()
{
    if (residentThemeKiB() < 0)
        QSKIP("no /proc/self/smaps");
    QList<QIcon> icons;
    for (const QString &name : usedIconNames())
        icons.append(themeIcon(name));
    // The file panel's icons of a folder of a web author's files come from the same pictures.
    const ThemeFileIconProvider fileIcons;
    for (const char *name : {"a.html", "b.css", "c.js", "d.php", "e.png", "f.jpg", "g.txt", "h.xml"})
        icons.append(fileIcons.icon(QFileInfo(QDir::temp(), QString::fromLatin1(name))));
    icons.append(fileIcons.icon(QAbstractFileIconProvider::Folder));
    // Making them reads the theme's index and folder listings, none of the pictures. Qt's own
    // lookup of the same names leaves some 12 MiB of the file resident here.
    const int made = residentThemeKiB();
    QVERIFY2(made < 1536, qPrintable(QStringLiteral("%1 KiB of the theme file resident").arg(made)));
    // Drawing the standard toolbar's icons (the table's first names) reads a file for each.
    for (const QIcon &icon : icons.mid(0, 16))
        QVERIFY(!icon.pixmap(22, 22).isNull());
    const int drawn = residentThemeKiB();
    QVERIFY2(drawn < 2560, qPrintable(QStringLiteral("%1 KiB of the theme file resident").arg(drawn)));
}

void TestThemeIcon::drawsAsTheThemeLookupDoes_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : usedIconNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestThemeIcon::drawsAsTheThemeLookupDoes()
{
    QFETCH(QString, name);
    const QIcon icon = themeIcon(name);
    const QIcon lookedUp = QIcon::fromTheme(name);
    QVERIFY(!icon.isNull());
    QVERIFY(!lookedUp.isNull());
    // Drawn from the theme's files by Velinor, not handed over to Qt's lookup.
    QVERIFY(icon.cacheKey() != lookedUp.cacheKey());
    QCOMPARE(icon.name(), name);
    QCOMPARE(icon.availableSizes(), lookedUp.availableSizes());
    // Menus (16), toolbars (22, or 24 under some styles) and the sizes between and above them, on
    // normal and double-density screens, in every mode a control draws an icon in.
    for (int side : {12, 16, 20, 22, 24, 32, 48, 64}) {
        const QSize size(side, side);
        QCOMPARE(icon.actualSize(size), lookedUp.actualSize(size));
        for (qreal ratio : {1.0, 2.0}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QString where = QStringLiteral("%1 px at %2x, mode %3").arg(side).arg(ratio).arg(int(mode));
                const QImage drawn = icon.pixmap(size, ratio, mode).toImage();
                QVERIFY2(!drawn.isNull(), qPrintable(where));
                QVERIFY2(drawn == lookedUp.pixmap(size, ratio, mode).toImage(), qPrintable(where));
                QVERIFY2(painted(icon, side, ratio, mode) == painted(lookedUp, side, ratio, mode), qPrintable(where));
            }
        }
    }
}

void TestThemeIcon::namesOutsideTheThemeFallBackToTheLookup()
{
    // A name Breeze lacks is left to Qt, whose lookup also tries shorter names and parent themes:
    // "document-save-velinor" is drawn as "document-save".
    const QIcon shortened = themeIcon(QStringLiteral("document-save-velinor"));
    QVERIFY(!shortened.isNull());
    QVERIFY(shortened.pixmap(16, 16).toImage() == themeIcon(QStringLiteral("document-save")).pixmap(16, 16).toImage());
    QVERIFY(themeIcon(QStringLiteral("velinor-no-such-icon")).isNull());
}

void TestThemeIcon::fileListsShowTheTypesOwnIcons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("icon");
    QTest::newRow("page") << "stranka.html" << "text-html";
    QTest::newRow("stylesheet") << "styl.css" << "text-css";
    QTest::newRow("picture") << "obrazek.JPG" << "image-jpeg";
    QTest::newRow("PHP") << "index.php" << "application-x-php";
    QTest::newRow("plain text") << "cti.txt" << "text-plain";
    // Without an extension the type is not read from the file: the lists show many files.
    QTest::newRow("no extension") << "zaloha" << "application-octet-stream";
    QTest::newRow("folder") << "" << "folder";
}

void TestThemeIcon::fileListsShowTheTypesOwnIcons()
{
    QFETCH(QString, file);
    QFETCH(QString, icon);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QFileInfo info(file.isEmpty() ? folder.path() : folder.filePath(file));
    if (!file.isEmpty()) {
        QFile touched(info.filePath());
        QVERIFY(touched.open(QIODevice::WriteOnly));
        touched.write("<?php echo 1; ?>"); // content that names no type of its own
    }
    const QIcon shown = ThemeFileIconProvider().icon(info);
    QCOMPARE(shown.name(), icon);
    QVERIFY(shown.pixmap(16, 16).toImage() == QIcon::fromTheme(icon).pixmap(16, 16).toImage());
}

QTEST_MAIN(TestThemeIcon)
#include "test_theme_icon.moc"
