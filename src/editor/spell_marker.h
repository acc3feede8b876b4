#pragma once

#include "editor/spell_words.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class QTimer;
class Spelling;
class SyntaxEdit;

// Where a page's language for spelling comes from.
enum class SpellLanguageChoice { Page, Czech, English };

// Underlines the misspelt words of one editor (indicator 11), and only where the user looks: the
// lines on screen, and on a very long line only the part on screen and around the caret, so that a
// keystroke costs the same in a page of any size. It checks documents coloured as HTML only.
class SpellMarker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIndicator = 11;

    SpellMarker(SyntaxEdit *editor, Spelling &spelling);

    struct Misspelt
    {
        long start = 0; // bytes in the component
        long end = 0;
        QString word;
    };
    // The marked word at a position of the component, if any.
    std::optional<Misspelt> misspeltAt(long position) const;
    QStringList suggestions(const QString &word, int most = 8) const;
    // The word in place of a misspelt one, as one undo step.
    void replace(const Misspelt &misspelt, const QString &replacement);
    void ignoreEverywhere(const QString &word); // in this document, while it is open
    void addToPersonalList(const QString &word);

    // Selects the next (previous) misspelt word after (before) the selection; false when none is.
    // It waits for the page language's dictionary when that is still loading.
    bool goToMisspelt(bool forward);

    SpellLanguageChoice languageChoice() const { return m_choice; }
    void setLanguageChoice(SpellLanguageChoice choice);
    // "cs", or what the page declares on <html lang>, or the choice.
    QString language() const;

    // Marks the lines on screen anew (after a change of the switch, the highlighter, a word list).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool active() const;
    void markVisible();
    void markRange(long from, long to);
    SpellScanStart scanStartBefore(long *position) const;
    QByteArray bytes(long from, long to) const;
    // The misspelt words whose start lies in from..to, scanned from a point before `from`.
    std::vector<Misspelt> misspeltIn(long from, long to) const;

    SyntaxEdit *m_editor;
    Spelling &m_spelling;
    SpellLanguageChoice m_choice = SpellLanguageChoice::Page;
    QSet<QString> m_ignored;
    mutable std::optional<QString> m_pageLanguage; // read from the page's start when needed
    QTimer *m_pending;
    bool m_marksShown = false;
};
