/*
 * Resolves where the program's own files and the user's files live. path() is the executable's
 * folder unless an override has been set; kind() examines that folder, and userPath() turns path
 * and kind into the user folder. file() sends names under setup, projekty and recovery to the user
 * folder and every other name to the program folder.
 */
#include "base/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// A function-local static created on first use; empty means no override.
QString &overridePath()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setPath(const QString &folder)
{
    overridePath() = folder;
}

QString userFolderFor(const QString &programFolder, ProgramFolderKind kind, const QString &dataHome)
{
    // An empty data home leaves the program folder as the only place; otherwise
    // "/home/u/.local/share" gives "/home/u/.local/share/velinor".
    if (kind == ProgramFolderKind::WritableCopy || dataHome.isEmpty())
        return programFolder;
    return QDir::cleanPath(dataHome + QStringLiteral("/velinor"));
}

ProgramFolderKind ProgramFolder::kind()
{
    // The mark is tested before writability, so an installed folder counts as installed even when
    // writable. Its name is not under a user folder, so file() resolves it against path() without
    // calling kind() again.
    if (QFileInfo::exists(file(ProgramFile::InstallationMark)))
        return ProgramFolderKind::Installed;
    return QFileInfo(path()).isWritable() ? ProgramFolderKind::WritableCopy : ProgramFolderKind::ReadOnlyCopy;
}

QString ProgramFolder::userPath()
{
    // Each call examines the file system through kind(), so every file() below a user folder does
    // too.
    return userFolderFor(path(), kind(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString ProgramFolder::file(const QString &relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators are dropped, so "\setup\a.ini" becomes "setup/a.ini" and still goes to
    // the user folder.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    const QString top = rel.section(QLatin1Char('/'), 0, 0);
    // Only an exact first component counts: "setups/x" stays in the program folder.
    const bool usersOwn = top == QLatin1String("setup") || top == QLatin1String("projekty")
                          || top == QLatin1String("recovery");
    return QDir::cleanPath((usersOwn ? userPath() : path()) + QLatin1Char('/') + rel);
}

QString ProgramFolder::relativeName(ProgramFile which)
{
    switch (which) {
    case ProgramFile::SetupFolder: return QStringLiteral("setup");
    case ProgramFile::SettingsFile: return QStringLiteral("setup/setup.ini");
    case ProgramFile::EmailFile: return QStringLiteral("setup/email.ini");
    case ProgramFile::LocalLinkFile: return QStringLiteral("setup/local_link.ini");
    case ProgramFile::RecentFilesList: return QStringLiteral("setup/naposledy.txt");
    case ProgramFile::DiskChangesFile: return QStringLiteral("setup/zmeny_na_disku.ini");
    case ProgramFile::FindInFilesState: return QStringLiteral("setup/hledani_v_souborech.ini");
    case ProgramFile::PageCheckSettings: return QStringLiteral("setup/kontrola_stranky.ini");
    case ProgramFile::FindMemoryFile: return QStringLiteral("setup/hledani.json");
    case ProgramFile::TagOptionsFile: return QStringLiteral("setup/znacky.ini");
    case ProgramFile::SpellingSettings: return QStringLiteral("setup/pravopis.ini");
    case ProgramFile::PersonalDictionary: return QStringLiteral("setup/pravopis_slovnik.txt");
    case ProgramFile::ProjectFolder: return QStringLiteral("projekty");
    case ProgramFile::RecoveryFolder: return QStringLiteral("recovery");
    case ProgramFile::HelpFolder: return QStringLiteral("help");
    case ProgramFile::ProgramHelp: return QStringLiteral("help/napoveda.html");
    case ProgramFile::TagHelp: return QStringLiteral("help/napoveda_tagy.html");
    case ProgramFile::ExampleFolder: return QStringLiteral("examples");
    case ProgramFile::GalleryFolder: return QStringLiteral("wgal");
    case ProgramFile::InstallationMark: return QStringLiteral("installed");
    }
    // Reached only for a value outside the enumerators; the empty name then resolves to the
    // program folder itself.
    return {};
}

QString ProgramFolder::file(ProgramFile which)
{
    return file(relativeName(which));
}

bool ProgramFolder::ensureFolder(const QString &relative)
{
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(file(relative));
}

QString fileNameOf(const QString &path)
{
    // With no separator both searches give -1, so the whole path comes back; "a\b/c.txt" gives
    // "c.txt", and a trailing separator gives an empty name.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}
