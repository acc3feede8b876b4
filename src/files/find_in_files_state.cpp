/*
 * Reads and writes FindInFilesState as keys of one INI section in the file that ProgramFolder
 * names. Reading falls back, key by key, to the struct's default values. Writing creates the setup
 * folder first and stores an empty text or replacement when the value holds a line break. It
 * returns false when IniFile throws a VelinorError.
 */
#include "files/find_in_files_state.h"

#include "base/ini_file.h"
#include "base/program_folder.h"
#include "base/velinor_error.h"

#include <QDir>

namespace {

// All keys, both read and written, live in this one section.
const QString kSection = QStringLiteral("Hledani");

// A text with \n or \r is stored as an empty string, so it comes back as an empty field.
QString keepable(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ? QString() : text;
}

} // namespace

FindInFilesState readFindInFilesState()
{
    const IniFile file(ProgramFolder::file(ProgramFile::FindInFilesState));
    FindInFilesState state;
    // Each read passes the default member as its fallback.
    state.text = file.readString(kSection, QStringLiteral("Text"), state.text);
    state.replacement = file.readString(kSection, QStringLiteral("Nahradit"), state.replacement);
    state.folder = file.readString(kSection, QStringLiteral("Slozka"), state.folder);
    state.patterns = file.readString(kSection, QStringLiteral("Soubory"), state.patterns);
    state.matchCase = file.readBool(kSection, QStringLiteral("RozlisovatVelikost"), state.matchCase);
    state.wholeWords = file.readBool(kSection, QStringLiteral("CelaSlova"), state.wholeWords);
    state.regularExpression = file.readBool(kSection, QStringLiteral("RegularniVyrazy"), state.regularExpression);
    state.subfolders = file.readBool(kSection, QStringLiteral("Podslozky"), state.subfolders);
    return state;
}

bool writeFindInFilesState(const FindInFilesState &state)
{
    // The setup folder is made first so that the first write has a folder to go to.
    QDir().mkpath(ProgramFolder::file(ProgramFile::SetupFolder));
    IniFile file(ProgramFolder::file(ProgramFile::FindInFilesState));
    // A VelinorError from any of these writes ends the writing, and the function returns false.
    try {
        file.writeString(kSection, QStringLiteral("Text"), keepable(state.text));
        file.writeString(kSection, QStringLiteral("Nahradit"), keepable(state.replacement));
        // The folder and the patterns are written as typed, with no line-break check.
        file.writeString(kSection, QStringLiteral("Slozka"), state.folder);
        file.writeString(kSection, QStringLiteral("Soubory"), state.patterns);
        file.writeBool(kSection, QStringLiteral("RozlisovatVelikost"), state.matchCase);
        file.writeBool(kSection, QStringLiteral("CelaSlova"), state.wholeWords);
        file.writeBool(kSection, QStringLiteral("RegularniVyrazy"), state.regularExpression);
        file.writeBool(kSection, QStringLiteral("Podslozky"), state.subfolders);
    } catch (const VelinorError &) {
        return false;
    }
    return true;
}
