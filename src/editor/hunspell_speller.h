#pragma once

#include "editor/speller.h"

#include <memory>

class Hunspell;

// A Speller over a Hunspell dictionary: a pair NAME.aff and NAME.dic in one folder.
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
    explicit HunspellSpeller(std::unique_ptr<Hunspell> dictionary);
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    std::unique_ptr<Hunspell> m_dictionary;
    bool m_utf8 = true;
};
