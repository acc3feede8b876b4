#pragma once

#include "editor/speller.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// What every document's spell checking shares: the switch (setup/pravopis.ini), one speller per
// language, the answers already given, and the personal word list (setup/pravopis_slovnik.txt).
// A language's dictionary is loaded on a worker thread when its first word is checked: until it is
// there, every word counts as correct (and that answer is not remembered); when it arrives,
// `changed` has the marks made anew. A language without a dictionary is said so once, by `notice`,
// and its words are then left unmarked.
class Spelling : public QObject
{
    Q_OBJECT

public:
    // Called on a worker thread: whatever it uses must be safe there. The speller it makes is used
    // on the GUI thread only.
    using SpellerFactory = std::function<std::unique_ptr<Speller>(const QString &language)>;

    static Spelling &shared();
    Spelling(); // the program has one (shared()); tests make their own too
    ~Spelling() override;

    // The switch of the view menu, read from and written to setup/pravopis.ini; on by default.
    bool enabled() const;
    void setEnabled(bool enabled);

    // Nothing when the language has no dictionary, or while its dictionary is loading (the load is
    // started here when it has not been).
    Speller *speller(const QString &language);
    bool loading(const QString &language) const;
    // The speller once the language's dictionary has loaded, waiting for it: for a user's command
    // that must not answer before the dictionary can.
    Speller *waitForSpeller(const QString &language);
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
    struct Load;
    void startLoad(const QString &key, const QString &language);
    void loadFinished(const std::shared_ptr<Load> &load);
    const QSet<QString> &personalWords();

    SpellerFactory m_factory;
    std::map<QString, std::unique_ptr<Speller>> m_spellers; // an empty pointer: no dictionary
    std::map<QString, std::shared_ptr<Load>> m_loads;       // the languages being loaded
    QHash<QString, QHash<QString, bool>> m_answers;         // language -> word -> correct
    std::optional<QSet<QString>> m_personalWords;
    mutable std::optional<bool> m_enabled;
};
