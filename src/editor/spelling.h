#pragma once

#include "editor/speller.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <map>
#include <memory>

// What every document's spell checking shares: the switch (setup/pravopis.ini), one speller per
// language, made when first needed, the answers already given, and the personal word list
// (setup/pravopis_slovnik.txt). A language without a dictionary is said so once, by `notice`,
// and its words are then left unmarked.
class Spelling : public QObject
{
    Q_OBJECT

public:
    using SpellerFactory = std::function<std::unique_ptr<Speller>(const QString &language)>;

    static Spelling &shared();

    // The switch of the view menu, read from and written to setup/pravopis.ini; on by default.
    bool enabled() const;
    void setEnabled(bool enabled);

    // Nothing when the language has no dictionary.
    Speller *speller(const QString &language);
    bool isCorrect(const QString &language, const QString &word);
    QStringList suggestions(const QString &language, const QString &word, int most);
    void addToPersonalList(const QString &word);

    // The Hunspell dictionaries of a folder (by default the system's); tests give their own.
    void setSpellerFactory(SpellerFactory factory);
    static QString dictionaryFolder();

signals:
    // The switch, the personal word list or the spellers changed: marks are to be made anew.
    void changed();
    // Something the user should read once (a missing dictionary).
    void notice(const QString &text);

private:
    Spelling();
    const QSet<QString> &personalWords();

    SpellerFactory m_factory;
    std::map<QString, std::unique_ptr<Speller>> m_spellers; // an empty pointer: no dictionary
    QHash<QString, QHash<QString, bool>> m_answers;         // language -> word -> correct
    std::optional<QSet<QString>> m_personalWords;
    mutable std::optional<bool> m_enabled;
};
