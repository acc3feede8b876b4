#include "editor/spelling.h"

#include "base/background_work.h"
#include "base/file_write.h"
#include "base/ini_file.h"
#include "base/program_folder.h"
#include "base/velinor_error.h"
#include "editor/hunspell_speller.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

#include <future>

namespace {
const QString kSection = QStringLiteral("Pravopis");
const QString kEnabledKey = QStringLiteral("Kontrolovat");
} // namespace

Spelling &Spelling::shared()
{
    static Spelling *instance = new Spelling; // lives as long as the program
    return *instance;
}

// One language's dictionary being loaded: the loading thread keeps its promise, the GUI thread
// takes the speller from `made` (no other member is touched by both).
struct Spelling::Load
{
    QString key;
    QString language; // as the page wrote it, for the notice
    std::promise<std::unique_ptr<Speller>> promise;
    std::future<std::unique_ptr<Speller>> made;
};

Spelling::Spelling()
{
    setSpellerFactory({});
}

// A load still running is not waited for: its thread holds only its Load and its own copy of the
// factory, and hands the speller over by a call that first checks this object is still there. On
// quitting, the application waits for the global thread pool (at most the one dictionary being
// read) before it is gone.
Spelling::~Spelling() = default;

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
    m_loads.clear(); // what they bring is given up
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
    const auto found = m_spellers.find(key);
    if (found != m_spellers.end())
        return found->second.get();
    if (m_loads.count(key) == 0)
        startLoad(key, language);
    return nullptr;
}

bool Spelling::loading(const QString &language) const
{
    return m_loads.count(language.toLower()) > 0;
}

Speller *Spelling::waitForSpeller(const QString &language)
{
    Speller *ready = speller(language);
    const auto running = m_loads.find(language.toLower());
    if (ready || running == m_loads.end())
        return ready;
    const std::shared_ptr<Load> load = running->second;
    load->made.wait();
    loadFinished(load); // its own call, when it comes, finds it taken
    return speller(language);
}

void Spelling::startLoad(const QString &key, const QString &language)
{
    auto load = std::make_shared<Load>();
    load->key = key;
    load->language = language;
    load->made = load->promise.get_future();
    m_loads.emplace(key, load);
    backgroundWorkStarted(); // the program is busy until the marks are made with it
    QPointer<Spelling> self(this);
    QThreadPool::globalInstance()->start([load, self, factory = m_factory] {
        std::unique_ptr<Speller> made;
        try {
            made = factory(load->language);
        } catch (...) {
            // A dictionary that cannot be read is a missing one.
        }
        load->promise.set_value(std::move(made));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [load, self] {
                backgroundWorkEnded();
                if (self)
                    self->loadFinished(load);
            },
            Qt::QueuedConnection);
    });
}

void Spelling::loadFinished(const std::shared_ptr<Load> &load)
{
    const auto current = m_loads.find(load->key);
    if (current == m_loads.end() || current->second != load)
        return; // given up for another factory, or already taken
    m_loads.erase(current);
    std::unique_ptr<Speller> &speller = m_spellers[load->key] = load->made.get();
    if (speller) {
        emit changed(); // the words let through while it loaded are checked now
        return;
    }
    emit notice(QStringLiteral("Slovník pro jazyk „%1“ není nainstalován (hledán ve složce %2). "
                               "Slova v tomto jazyce se nekontrolují.")
                    .arg(load->language, dictionaryFolder()));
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
    if (!checker && loading(language))
        return true; // for now, and not remembered: its dictionary is on its way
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
