#include "editor/spelling.h"

#include "base/file_write.h"
#include "base/ini_file.h"
#include "base/program_folder.h"
#include "base/velinor_error.h"
#include "editor/hunspell_speller.h"

#include <QFile>

namespace {
const QString kSection = QStringLiteral("Pravopis");
const QString kEnabledKey = QStringLiteral("Kontrolovat");
} // namespace

Spelling &Spelling::shared()
{
    static Spelling *instance = new Spelling; // lives as long as the program
    return *instance;
}

Spelling::Spelling()
{
    setSpellerFactory({});
}

QString Spelling::dictionaryFolder()
{
    const QString chosen = qEnvironmentVariable("VELINOR_DICTIONARY_FOLDER");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/hunspell") : chosen;
}

void Spelling::setSpellerFactory(SpellerFactory factory)
{
    m_factory = factory ? std::move(factory) : [](const QString &language) {
        return HunspellSpeller::open(dictionaryFolder(), language);
    };
    m_spellers.clear();
    m_answers.clear();
    m_personalWords.reset();
    m_enabled.reset();
    emit changed();
}

bool Spelling::enabled() const
{
    if (!m_enabled) {
        const QString path = ProgramFolder::file(ProgramFile::SpellingSettings);
        m_enabled = !QFile::exists(path) || IniFile(path).readBool(kSection, kEnabledKey, true);
    }
    return *m_enabled;
}

void Spelling::setEnabled(bool enabled)
{
    m_enabled = enabled;
    try {
        ProgramFolder::ensureFolder(ProgramFile::SetupFolder);
        IniFile(ProgramFolder::file(ProgramFile::SpellingSettings)).writeBool(kSection, kEnabledKey, enabled);
    } catch (const VelinorError &) {
        // The switch still holds for this run.
    }
    emit changed();
}

Speller *Spelling::speller(const QString &language)
{
    const QString key = language.toLower();
    auto found = m_spellers.find(key);
    if (found == m_spellers.end()) {
        found = m_spellers.emplace(key, m_factory(language)).first;
        if (!found->second)
            emit notice(QStringLiteral("Slovník pro jazyk „%1“ není nainstalován (hledán ve složce %2). "
                                       "Slova v tomto jazyce se nekontrolují.")
                            .arg(language, dictionaryFolder()));
    }
    return found->second.get();
}

bool Spelling::isCorrect(const QString &language, const QString &word)
{
    if (personalWords().contains(word))
        return true;
    QHash<QString, bool> &answers = m_answers[language.toLower()];
    const auto known = answers.constFind(word);
    if (known != answers.constEnd())
        return *known;
    Speller *checker = speller(language);
    const bool correct = !checker || checker->isCorrect(word);
    answers.insert(word, correct);
    return correct;
}

QStringList Spelling::suggestions(const QString &language, const QString &word, int most)
{
    Speller *checker = speller(language);
    return checker ? checker->suggestions(word).mid(0, most) : QStringList();
}

const QSet<QString> &Spelling::personalWords()
{
    if (!m_personalWords) {
        m_personalWords.emplace();
        QFile file(ProgramFolder::file(ProgramFile::PersonalDictionary));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (const QString word = QString::fromUtf8(line).trimmed(); !word.isEmpty())
                    m_personalWords->insert(word);
    }
    return *m_personalWords;
}

void Spelling::addToPersonalList(const QString &word)
{
    if (word.isEmpty() || personalWords().contains(word))
        return;
    m_personalWords->insert(word);
    const QString path = ProgramFolder::file(ProgramFile::PersonalDictionary);
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    bytes += word.toUtf8() + '\n';
    ProgramFolder::ensureFolder(ProgramFile::SetupFolder);
    if (!writeWholeFile(path, bytes))
        emit notice(QStringLiteral("Slovo „%1“ nelze uložit do osobního slovníku %2.").arg(word, path));
    emit changed();
}
