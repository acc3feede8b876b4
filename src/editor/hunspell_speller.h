#pragma once

#include "editor/speller.h"

#include <memory>

class Hunspell;

// A Speller over a Hunspell dictionary: a pair NAME.aff and NAME.dic in one folder. It may be opened
// on one thread and used on another; dictionaries may be opened and destroyed on any threads.
class HunspellSpeller : public Speller
{
public:
    // The dictionary for a language ("cs", "en-GB", "en_US") in `folder`: the exact name, else the
    // language's own country ("cs_CZ", "de_DE"), else any of the language ("en_US"). Nothing when
    // the folder has none or it cannot be read.
    static std::unique_ptr<Speller> open(const QString &folder, const QString &language);
    static QString dictionaryName(const QString &folder, const QString &language);

    ~HunspellSpeller() override;
    bool isCorrect(const QString &word) override;
    QStringList suggestions(const QString &word) override;

private:
    // Destroys a dictionary under the library's lock (see the source).
    struct DictionaryDeleter
    {
        void operator()(Hunspell *dictionary) const;
    };
    using Dictionary = std::unique_ptr<Hunspell, DictionaryDeleter>;

    explicit HunspellSpeller(Dictionary dictionary);
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    Dictionary m_dictionary;
    bool m_utf8 = true;
};
