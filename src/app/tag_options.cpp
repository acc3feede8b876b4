/*
 * Reads and writes the matching-tag options as two booleans in one section of their own ini file.
 */
#include "app/tag_options.h"

#include "base/ini_file.h"
#include "base/program_folder.h"

namespace {

const QString kSection = QStringLiteral("Znacky");
const QString kCloseTags = QStringLiteral("UzaviratTagy");
const QString kFoldElements = QStringLiteral("SbalovatElementy");

IniFile optionsFile()
{
    return IniFile(ProgramFolder::file(ProgramFile::TagOptionsFile));
}

} // namespace

TagOptions readTagOptions()
{
    const IniFile file = optionsFile();
    TagOptions options;
    // Each key falls back to the default-constructed value, so a missing key reads as off.
    options.closeTags = file.readBool(kSection, kCloseTags, options.closeTags);
    options.foldElements = file.readBool(kSection, kFoldElements, options.foldElements);
    return options;
}

void writeTagOptions(const TagOptions &options)
{
    // The setup folder, with any missing parents, is created before the file is opened for
    // writing.
    ProgramFolder::ensureFolder(ProgramFile::SetupFolder);
    IniFile file = optionsFile();
    file.writeBool(kSection, kCloseTags, options.closeTags);
    file.writeBool(kSection, kFoldElements, options.foldElements);
}
