/*
 * Keeps the find bar's last text, replacement and three options as one JSON object in a file of
 * the program folder; load reads it and save overwrites it.
 */
#include "widgets/find_memory.h"

#include "base/program_folder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Key names of the JSON object, shared by load and save; renaming one loses what was remembered
// under it.
const QString kText = QStringLiteral("hledat");
const QString kReplacement = QStringLiteral("nahradit");
const QString kMatchCase = QStringLiteral("velikostPismen");
const QString kWholeWords = QStringLiteral("celaSlova");
const QString kRegularExpression = QStringLiteral("regularniVyraz");
} // namespace

FindMemory FindMemory::load()
{
    FindMemory memory;
    QFile file(ProgramFolder::file(ProgramFile::FindMemoryFile));
    if (!file.open(QIODevice::ReadOnly))
        return memory;
    // At most 1 MiB is read. Text that is not a JSON object, or an object lacking a key, gives an
    // empty string or false for those fields.
    const QJsonObject object = QJsonDocument::fromJson(file.read(1 << 20)).object();
    memory.options.text = object.value(kText).toString();
    memory.replacement = object.value(kReplacement).toString();
    memory.options.matchCase = object.value(kMatchCase).toBool();
    memory.options.wholeWords = object.value(kWholeWords).toBool();
    memory.options.regularExpression = object.value(kRegularExpression).toBool();
    return memory;
}

void FindMemory::save() const
{
    const QJsonObject object{{kText, options.text},
                             {kReplacement, replacement},
                             {kMatchCase, options.matchCase},
                             {kWholeWords, options.wholeWords},
                             {kRegularExpression, options.regularExpression}};
    // The setup folder is created first; if that fails, nothing is written.
    if (!ProgramFolder::ensureFolder(ProgramFile::SetupFolder))
        return;
    QFile file(ProgramFolder::file(ProgramFile::FindMemoryFile));
    // Truncate drops the earlier content, so the file always holds just this one object.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(object).toJson());
}
