/*
 * Builds and drives the find-and-replace bar of one editor. The fields and check boxes feed
 * currentOptions into a DocumentSearcher, which does the searching and answers through its
 * resultsChanged, stepped and replacedAll signals; those update the count label and the notice.
 * Typing, toggling an option and opening the bar all end in searchAgain, which restarts the search
 * with the right scope, while the buttons and keys step through matches or replace them. Finding,
 * replacing and closing first call remember, so the text, replacement and options are saved and
 * the next bar's constructor loads them back.
 */
#include "widgets/find_bar.h"

#include "editor/search_marks.h"
#include "editor/syntax_edit.h"
#include "widgets/find_memory.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace {

using Sci = QsciScintillaBase;

// "1 shoda", "3 shody", "17 shod".
QString matchesText(qsizetype count)
{
    // Czech number agreement: only 1 takes "shoda", 2 to 4 take "shody", and every other count
    // takes "shod". For example, 3 gives "3 shody", while 17 and 22 give "17 shod" and "22 shod",
    // because only the whole count is compared. A count of 0 never gets here, since showResults
    // prints "Nenalezeno" for it.
    if (count == 1)
        return QStringLiteral("1 shoda");
    if (count >= 2 && count <= 4)
        return QStringLiteral("%1 shody").arg(count);
    return QStringLiteral("%1 shod").arg(count);
}

QPushButton *barButton(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // The button is not auto-default and takes focus only by Tab. A click therefore leaves the
    // keyboard focus in the field, and Enter keeps reaching eventFilter.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QCheckBox *barCheckBox(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    return box;
}

} // namespace

FindBar::FindBar(SyntaxEdit *editor, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_searcher(new DocumentSearcher(editor))
{
    setObjectName(QStringLiteral("FindBar"));
    m_marks = new SearchMarks(m_searcher);

    m_findField = new QLineEdit(this);
    m_findField->setObjectName(QStringLiteral("Hledat_Edit"));
    m_findField->setPlaceholderText(QStringLiteral("Hledaný text"));
    m_findField->setClearButtonEnabled(true);
    // Both fields are at least 24 widths of "x" in the bar's font, so they stay usable when the
    // bar is narrow.
    m_findField->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    m_replaceField = new QLineEdit(this);
    m_replaceField->setObjectName(QStringLiteral("Nahradit_Edit"));
    m_replaceField->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    m_replaceField->setPlaceholderText(QStringLiteral("Nahradit čím (\\1 nebo $1 je skupina výrazu)"));
    m_matchCase = barCheckBox(QStringLiteral("VelikostPismen_CheckBox"), QStringLiteral("Velká a malá písmena"), this);
    m_wholeWords = barCheckBox(QStringLiteral("CelaSlova_CheckBox"), QStringLiteral("Celá slova"), this);
    m_regularExpression =
        barCheckBox(QStringLiteral("RegularniVyraz_CheckBox"), QStringLiteral("Regulární výraz"), this);
    m_inSelection = barCheckBox(QStringLiteral("JenVeVyberu_CheckBox"), QStringLiteral("Jen ve výběru"), this);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("PocetShod_Label"));
    // The minimum width fits a six-digit "n z m", so the row does not shift as the count text
    // changes within that size.
    m_count->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000 z 000000")));
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("Oznameni_Label"));
    // The notice can be selected with the mouse, so a regular-expression error can be copied.
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *previous = barButton(QStringLiteral("Predchozi_Button"), QStringLiteral("Předchozí"), this);
    previous->setToolTip(QStringLiteral("Předchozí shoda (Shift+F3)"));
    auto *next = barButton(QStringLiteral("Dalsi_Button"), QStringLiteral("Další"), this);
    next->setToolTip(QStringLiteral("Další shoda (F3)"));
    auto *replace = barButton(QStringLiteral("Nahradit_Button"), QStringLiteral("Nahradit"), this);
    auto *replaceNext = barButton(QStringLiteral("NahraditDalsi_Button"), QStringLiteral("Nahradit a najít"), this);
    auto *replaceAll = barButton(QStringLiteral("NahraditVse_Button"), QStringLiteral("Nahradit vše"), this);
    replaceAll->setToolTip(QStringLiteral("Nahradí všechny shody najednou (Alt+Enter); vrátíte je jedním krokem zpět"));
    auto *closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("ZavritHledani_Button"));
    closeButton->setText(QStringLiteral("✕"));
    closeButton->setToolTip(QStringLiteral("Zavřít (Esc)"));
    closeButton->setAutoRaise(true);

    // Column 0 holds the labels, column 1 the fields (the only stretching column), and column 2
    // the button rows; the options row spans columns 1 and 2.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    auto *findLabel = new QLabel(QStringLiteral("Hledat:"), this);
    findLabel->setBuddy(m_findField);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_findField, 0, 1);
    // Row by row: the text and the way through the matches, the replacement and its buttons, the
    // options with the notice beside them; the fields take the width that is left.
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(m_count);
    findRow->addStretch();
    findRow->addWidget(closeButton);
    grid->addLayout(findRow, 0, 2);
    auto *optionsRow = new QHBoxLayout;
    for (QWidget *option : {m_matchCase, m_wholeWords, m_regularExpression, m_inSelection})
        optionsRow->addWidget(option);
    optionsRow->addWidget(m_notice, 1);

    // The replace buttons sit in one widget of their own, so open can show or hide them together
    // with the replace field and its label.
    m_replaceRow = new QWidget(this);
    auto *replaceLabel = new QLabel(QStringLiteral("Nahradit:"), this);
    replaceLabel->setBuddy(m_replaceField);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(m_replaceField, 1, 1);
    auto *replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addWidget(replace);
    replaceRow->addWidget(replaceNext);
    replaceRow->addWidget(replaceAll);
    replaceRow->addStretch();
    grid->addWidget(m_replaceRow, 1, 2);
    grid->addLayout(optionsRow, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    m_replaceLabel = replaceLabel;

    // Only the text, the replacement and three options are remembered; "Jen ve výběru" is set by
    // open from the selection instead.
    const FindMemory memory = FindMemory::load();
    m_findField->setText(memory.options.text);
    m_replaceField->setText(memory.replacement);
    m_matchCase->setChecked(memory.options.matchCase);
    m_wholeWords->setChecked(memory.options.wholeWords);
    m_regularExpression->setChecked(memory.options.regularExpression);

    // m_typingStart is read before searching, while the selection is still the match of the
    // previous text. The new search then selects the first match from there, so the shown match
    // follows what is typed. For example, with "a" matched at byte 40, typing "b" starts at 40, so
    // a match of "ab" at 40 stays selected.
    connect(m_findField, &QLineEdit::textEdited, this, [this] {
        m_typingStart = m_editor->SendScintilla(Sci::SCI_GETSELECTIONSTART);
        searchAgain();
        m_searcher->selectFrom(m_typingStart);
    });
    for (QCheckBox *box : {m_matchCase, m_wholeWords, m_regularExpression})
        connect(box, &QCheckBox::toggled, this, &FindBar::searchAgain);
    // m_freshScope makes searchAgain take the editor's selection as the new scope instead of the
    // searcher's old one.
    connect(m_inSelection, &QCheckBox::toggled, this, [this] {
        m_freshScope = true;
        searchAgain();
    });
    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    // With a current match, it is replaced; with none, the button only finds the next match, so a
    // first press selects a match and a second press replaces it.
    connect(replace, &QPushButton::clicked, this, [this] {
        remember();
        const int index = m_searcher->currentIndex();
        if (index >= 0)
            m_searcher->replaceCurrent(m_replaceField->text());
        else
            m_searcher->findNext(DocumentSearcher::Direction::Forward);
    });
    // Unlike the Replace button, this calls replaceCurrent even when no match is current, leaving
    // that case to the searcher.
    connect(replaceNext, &QPushButton::clicked, this, [this] {
        remember();
        m_searcher->replaceCurrent(m_replaceField->text());
    });
    connect(replaceAll, &QPushButton::clicked, this, &FindBar::replaceAllMatches);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    connect(m_searcher, &DocumentSearcher::resultsChanged, this, &FindBar::showResults);
    connect(m_searcher, &DocumentSearcher::stepped, this, &FindBar::showStep);
    // The notice reports the count, with its own text for zero replacements; it replaces the
    // "Nahrazuji ..." shown by replaceAllMatches.
    connect(m_searcher, &DocumentSearcher::replacedAll, this, [this](int count) {
        setNotice(count == 0 ? QStringLiteral("Nebylo co nahradit.")
                             : QStringLiteral("Nahrazeno: %1 (zpět jedním krokem: Ctrl+Z)").arg(count),
                  false);
    });
    // Both fields go through eventFilter, where Enter, Shift+Enter, Alt+Enter and Escape are
    // handled.
    m_findField->installEventFilter(this);
    m_replaceField->installEventFilter(this);
    // The bar starts hidden; only open shows it.
    hide();
}

void FindBar::open(Mode mode)
{
    const bool replacing = mode == Mode::Replace;
    // The braced list needs a single element type, and m_replaceField is a QLineEdit pointer,
    // hence the cast to QWidget.
    for (QWidget *part : {m_replaceRow, static_cast<QWidget *>(m_replaceField), m_replaceLabel})
        part->setVisible(replacing);
    // A short selection on one line is what to look for; a longer one is where to look.
    const QString selected = m_editor->hasSelection() ? m_editor->selectedText() : QString();
    // Example: a selected "foo" becomes the search text. A selection of more than 200 characters,
    // or one spanning lines, instead checks "Jen ve výběru" and becomes the scope. With nothing
    // selected, the field keeps its text and the box is cleared.
    const bool wordLike = !selected.isEmpty() && selected.size() <= 200 && !selected.contains(u'\n')
                          && !selected.contains(u'\r');
    {
        // The blocker keeps the box's toggled handler from searching before the field text is set;
        // that handler's m_freshScope is set here by hand instead.
        const QSignalBlocker blocker(m_inSelection);
        m_inSelection->setChecked(!selected.isEmpty() && !wordLike);
        m_freshScope = true;
    }
    if (wordLike)
        m_findField->setText(m_regularExpression->isChecked() ? QRegularExpression::escape(selected) : selected);
    m_typingStart = m_editor->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    show();
    m_findField->setFocus();
    // All the field's text is selected, so the first key typed replaces it.
    m_findField->selectAll();
    searchAgain();
    // Selecting from the selection's start makes the selected text itself the current match, not
    // the one after it.
    if (wordLike)
        m_searcher->selectFrom(m_typingStart);
}

void FindBar::replaceAllMatches()
{
    // The notice stays "Nahrazuji ..." until the replacedAll signal replaces it.
    remember();
    setNotice(QStringLiteral("Nahrazuji ..."), false);
    m_searcher->replaceAll(m_replaceField->text());
}

void FindBar::findNext()
{
    // F3 or Shift+F3 on a hidden bar opens it first, so the selection is taken as the text to find
    // before stepping.
    if (isHidden())
        open(Mode::Find);
    remember();
    m_searcher->findNext(DocumentSearcher::Direction::Forward);
}

void FindBar::findPrevious()
{
    if (isHidden())
        open(Mode::Find);
    remember();
    m_searcher->findNext(DocumentSearcher::Direction::Backward);
}

void FindBar::close()
{
    remember();
    // The searcher's results are cleared before hiding, and the focus goes back to the text.
    m_searcher->clear();
    hide();
    m_editor->setFocus();
}

SearchOptions FindBar::currentOptions() const
{
    return {m_findField->text(), m_matchCase->isChecked(), m_wholeWords->isChecked(),
            m_regularExpression->isChecked()};
}

void FindBar::searchAgain()
{
    // Every new search clears the notice, so an old wrap message or expression error does not
    // outlive the text it belonged to.
    setNotice(QString(), false);
    std::optional<SearchRange> scope;
    if (m_inSelection->isChecked()) {
        // The scope is the selection when the box is checked; later selections (the matches) do not change it.
        scope = m_searcher->scope();
        if (!scope || std::exchange(m_freshScope, false))
            scope = SearchRange{m_editor->SendScintilla(Sci::SCI_GETSELECTIONSTART),
                                m_editor->SendScintilla(Sci::SCI_GETSELECTIONEND)};
    }
    // An empty scope searches the whole document.
    m_searcher->search(currentOptions(), scope);
}

void FindBar::showResults()
{
    const QString error = m_searcher->error();
    // The background is reset first, so it turns red only in the "Nenalezeno" case below.
    m_findField->setStyleSheet(QString());
    // The checks go in priority order. An expression error replaces the count, an empty field
    // shows no count at all instead of "Nenalezeno", and a search still running shows "Hledám ..."
    // before any number.
    if (!error.isEmpty()) {
        m_count->clear();
        setNotice(error, true);
        return;
    }
    if (m_findField->text().isEmpty()) {
        m_count->clear();
        return;
    }
    if (m_searcher->isSearching()) {
        m_count->setText(QStringLiteral("Hledám ..."));
        return;
    }
    const auto count = m_searcher->matches().size();
    const int current = m_searcher->currentIndex();
    if (count == 0) {
        m_count->setText(QStringLiteral("Nenalezeno"));
        m_findField->setStyleSheet(QStringLiteral("QLineEdit { background: #FFD8D8; }"));
    } else if (current >= 0) {
        // currentIndex is 0-based; index 2 of 17 matches shows "3 z 17".
        m_count->setText(QStringLiteral("%1 z %2").arg(current + 1).arg(count));
    } else {
        // Matches were found but none is current, so only their number is shown, with Czech
        // agreement.
        m_count->setText(matchesText(qsizetype(count)));
    }
}

void FindBar::showStep(DocumentSearcher::Step step, DocumentSearcher::Direction direction)
{
    // The wrap message names the selection or the document according to whether the search has a
    // scope, and its start or end according to the direction. A Found step clears the notice; any
    // other step leaves it as it is.
    if (step == DocumentSearcher::Step::Wrapped) {
        const bool inScope = m_searcher->scope().has_value();
        setNotice(direction == DocumentSearcher::Direction::Forward
                      ? (inScope ? QStringLiteral("Hledání pokračovalo od začátku výběru.")
                                 : QStringLiteral("Hledání pokračovalo od začátku dokumentu."))
                      : (inScope ? QStringLiteral("Hledání pokračovalo od konce výběru.")
                                 : QStringLiteral("Hledání pokračovalo od konce dokumentu.")),
                  false);
    } else if (step == DocumentSearcher::Step::Found) {
        setNotice(QString(), false);
    }
}

void FindBar::setNotice(const QString &text, bool error)
{
    m_notice->setText(text);
    // Errors get one colour and ordinary notices another; the label is hidden when it is empty.
    m_notice->setStyleSheet(error ? QStringLiteral("color: #B00000;") : QStringLiteral("color: #805000;"));
    m_notice->setVisible(!text.isEmpty());
}

void FindBar::remember() const
{
    // Each call rewrites the memory file, so every find, replace and close writes it.
    FindMemory{currentOptions(), m_replaceField->text()}.save();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // The checks go in order. Escape closes from either field, and Alt+Enter and plain Enter in
    // the replacement field are caught before plain Enter anywhere, which would otherwise find
    // instead of replace. The keypad modifier is masked off, so keypad Enter acts like Return.
    // Shift+Enter finds the previous match from either field. Every other key reaches the field
    // unchanged.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (enter && watched == m_replaceField && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            replaceAllMatches();
            return true;
        }
        if (enter && watched == m_replaceField && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            remember();
            m_searcher->replaceCurrent(m_replaceField->text());
            return true;
        }
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            findNext();
            return true;
        }
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            findPrevious();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
