/*
 * Wraps a Hunspell dictionary behind the Speller interface. open() picks a NAME.aff/NAME.dic pair
 * in the folder for the language, builds the dictionary under a lock for the whole process, and
 * refuses one whose declared encoding Qt cannot convert. Each word is converted to that encoding
 * before spell() or suggest(), and suggestions are converted back.
 */
#include "editor/hunspell_speller.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <mutex>

namespace {

// Hunspell's dictionaries share a table of Unicode cases that each one counts when it is made and
// the last one frees, in a plain global without a lock: dictionaries are made (on a loading
// thread) and destroyed (on the GUI thread) under this lock, so that the count stays true.
std::mutex &libraryLock()
{
    // A function-local static is created on first use, and the language makes that creation
    // thread-safe.
    static std::mutex lock;
    return lock;
}

} // namespace

void HunspellSpeller::DictionaryDeleter::operator()(Hunspell *dictionary) const
{
    // Destruction takes the same lock as creation in open().
    const std::lock_guard<std::mutex> hold(libraryLock());
    delete dictionary;
}

HunspellSpeller::HunspellSpeller(Dictionary dictionary) : m_dictionary(std::move(dictionary))
{
    // Compared in upper case so "utf-8" and "UTF8" also match; UTF-8 dictionaries need no
    // converter.
    const QString encoding = QString::fromStdString(m_dictionary->get_dict_encoding()).toUpper();
    m_utf8 = encoding == QLatin1String("UTF-8") || encoding == QLatin1String("UTF8");
}

HunspellSpeller::~HunspellSpeller() = default;

QString HunspellSpeller::dictionaryName(const QString &folder, const QString &language)
{
    // "en-GB" becomes "en_GB", with primary "en".
    QString name = language.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString primary = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (primary.isEmpty())
        return {};
    const QStringList parts = name.split(QLatin1Char('_'));
    // Without a country part this is empty and skipped by present().
    const QString exact = parts.size() > 1 ? primary + QLatin1Char('_') + parts.at(1).toUpper() : QString();
    const QDir dir(folder);
    const auto present = [&dir](const QString &candidate) {
        return !candidate.isEmpty() && dir.exists(candidate + QLatin1String(".dic"))
               && dir.exists(candidate + QLatin1String(".aff"));
    };
    // For "en-GB" the candidates are "en_GB", then "en_EN", then "en".
    for (const QString &candidate : {exact, primary + QLatin1Char('_') + primary.toUpper(), primary})
        if (present(candidate))
            return candidate;
    // Otherwise the first "en_*.dic" by name that also has its .aff wins, so "en_AU" comes before
    // "en_US".
    const QStringList others = dir.entryList({primary + QLatin1String("_*.dic")}, QDir::Files, QDir::Name);
    for (const QString &file : others)
        if (present(QFileInfo(file).completeBaseName()))
            return QFileInfo(file).completeBaseName();
    return {};
}

std::unique_ptr<Speller> HunspellSpeller::open(const QString &folder, const QString &language)
{
    const QString name = dictionaryName(folder, language);
    if (name.isEmpty())
        return nullptr;
    const QByteArray base = QFile::encodeName(QDir(folder).filePath(name));
    Dictionary dictionary = [&base] {
        const std::lock_guard<std::mutex> hold(libraryLock());
        return Dictionary(new Hunspell((base + ".aff").constData(), (base + ".dic").constData()));
    }();
    // A dictionary that declares no encoding cannot be used, so no speller is returned.
    if (dictionary->get_dict_encoding().empty())
        return nullptr;
    auto speller = std::unique_ptr<HunspellSpeller>(new HunspellSpeller(std::move(dictionary)));
    // A dictionary that is not UTF-8 is only kept when Qt has a converter for its encoding.
    if (!speller->m_utf8 && !QStringEncoder(speller->m_dictionary->get_dict_encoding().c_str()).isValid())
        return nullptr;
    return speller;
}

std::string HunspellSpeller::encode(const QString &word) const
{
    if (m_utf8)
        return word.toStdString();
    // A converter is made on each call from the dictionary's encoding name.
    QStringEncoder encoder(m_dictionary->get_dict_encoding().c_str());
    const QByteArray bytes = encoder.encode(word);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QString HunspellSpeller::decode(const std::string &bytes) const
{
    if (m_utf8)
        return QString::fromStdString(bytes);
    QStringDecoder decoder(m_dictionary->get_dict_encoding().c_str());
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool HunspellSpeller::isCorrect(const QString &word)
{
    return m_dictionary->spell(encode(word));
}

QStringList HunspellSpeller::suggestions(const QString &word)
{
    QStringList list;
    for (const std::string &suggestion : m_dictionary->suggest(encode(word)))
        list.append(decode(suggestion));
    return list;
}
