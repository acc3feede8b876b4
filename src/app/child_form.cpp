/*
 * Builds one document window, stacking a file-notice label, a ruler and a syntax editor with no
 * gaps, and later appending a find bar below them when first asked for. It adds a pop-up menu
 * filled from the command registry, spelling corrections for the clicked word, and a completion
 * list. The constructor wires the editor's signals to this window, which re-emits them as its own
 * statusChanged, viewChanged, languageChanged, insertKeyPressed and completionListShown. Saved
 * settings are applied through FormShow on the first showEvent only. The spelling items are
 * rebuilt on each pop-up request and deleted on the next one.
 */
#include "app/child_form.h"

#include "app/completion_list.h"
#include "app/completion_popup.h"
#include "app/layout_records.h"
#include "app/main_window_builder.h"
#include "app/ruler.h"
#include "app/settings.h"
#include "app/startup_document.h"
#include "core/command_registry.h"
#include "editor/spelling.h"
#include "editor/syntax_edit.h"
#include "widgets/find_bar.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

TChildForm::TChildForm(const CommandRegistry &commands, const QList<QKeySequence> &menuShortcuts, QWidget *parent)
    : DocumentWindow(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("TChildForm"));
    setWindowTitle(QStringLiteral("Novy1.html"));
    m_editor = new SyntaxEdit(this);
    m_editor->setObjectName(QStringLiteral("SyntaxEdit"));
    m_ruler = new Ruler(m_editor, this);
    auto *layout = new QVBoxLayout(this);
    // Zero margins and spacing keep the notice, ruler and editor flush, so the ruler sits directly
    // on the editor's top edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // What the window has to say about its file (gone from the disk), above everything else.
    auto *fileNotice = new QLabel(this);
    fileNotice->setObjectName(QStringLiteral("FileNotice_Label"));
    fileNotice->setWordWrap(true);
    fileNotice->setMargin(4);
    fileNotice->setAutoFillBackground(true);
    QPalette noticeColours = fileNotice->palette();
    // A fixed light background with black text lets the notice stand out whatever palette the
    // style supplies.
    noticeColours.setColor(QPalette::Window, QColor(0xff, 0xf0, 0xc0));
    noticeColours.setColor(QPalette::WindowText, Qt::black);
    fileNotice->setPalette(noticeColours);
    fileNotice->hide();
    // An empty text hides the label, so clearing the notice takes the same path as setting one;
    // the label stays hidden until the first non-empty text arrives.
    connect(this, &DocumentWindow::fileNoticeChanged, fileNotice, [fileNotice](const QString &text) {
        fileNotice->setText(text);
        fileNotice->setVisible(!text.isEmpty());
    });
    // Adding order is top-to-bottom order, and findBar() later appends below the editor.
    layout->addWidget(fileNotice);
    layout->addWidget(m_ruler);
    layout->addWidget(m_editor);

    // The startup lines are joined with CRLF and one more CRLF is appended, so the lines "a" and
    // "b" give "a\r\nb\r\n".
    m_editor->setText(startupDocumentLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Without this the preset text would count as an edit, and a fresh window would start
    // modified.
    m_editor->clearModified();

    connect(m_editor, &SyntaxEdit::statusChanged, this, &TChildForm::SyntaxEditStatusChange);
    connect(m_editor, &SyntaxEdit::keyPressed, this, [this](QKeyEvent *event) {
        // Only Insert raises insertKeyPressed; every other key is ignored here.
        if (event->key() == Qt::Key_Insert)
            emit insertKeyPressed();
    });

    m_spellMarker = new SpellMarker(m_editor, Spelling::shared());
    // The menu is built before the context-menu signal is connected two lines below, so m_popup is
    // never null when showPopupMenu runs.
    buildPopupMenu();
    // CustomContextMenu makes the editor emit customContextMenuRequested with an editor-local
    // position instead of showing a menu of its own.
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, &TChildForm::showPopupMenu);

    // The completion list: Ctrl+Space, or by itself half a second after a "." is typed.
    m_completionTimer = new QTimer(this);
    m_completionTimer->setSingleShot(true);
    // Each "." restarts this single-shot timer, so several dots typed within half a second give
    // one list, 500 ms after the last dot.
    m_completionTimer->setInterval(500);
    connect(m_completionTimer, &QTimer::timeout, this, &TChildForm::showCompletionList);
    connect(m_editor, &QsciScintillaBase::SCN_CHARADDED, this, [this](int character) {
        if (character == '.')
            m_completionTimer->start();
    });
    // Any editor command bound to Ctrl+Space loses that key, so the editor's own binding does not
    // compete with the QShortcut made below.
    if (QsciCommand *command = m_editor->standardCommands()->boundTo(QKeySequence(Qt::CTRL | Qt::Key_Space)[0].toCombined()))
        command->setKey(0);
    auto *completionShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), m_editor);
    // WidgetShortcut fires only while this editor has focus, so with several windows open each
    // shortcut acts on its own window.
    completionShortcut->setContext(Qt::WidgetShortcut);
    connect(completionShortcut, &QShortcut::activated, this, &TChildForm::showCompletionList);
    // This runs last, after the Ctrl+Space change, so it works on the editor's final set of
    // bindings.
    releaseMenuShortcuts(menuShortcuts);
}

void TChildForm::releaseMenuShortcuts(const QList<QKeySequence> &menuShortcuts)
{
    // Where a menu shortcut and a key of the editor coincide, the menu wins.
    for (const QKeySequence &sequence : menuShortcuts) {
        if (sequence.isEmpty())
            continue;
        // Only the first key of a sequence is compared, so a chord such as Ctrl+K, Ctrl+D releases
        // Ctrl+K alone.
        const int key = sequence[0].toCombined();
        // Several commands can share a key, so the lookup repeats until none is bound to it; each
        // pass clears the matching key or alternate key of the command it found.
        while (QsciCommand *command = m_editor->standardCommands()->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            if (command->alternateKey() == key)
                command->setAlternateKey(0);
        }
    }
}

void TChildForm::buildPopupMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu_Child"));
    // Its items act on this window, whichever document is active.
    MainWindowBuilder builder(m_commands, this, [this] {
        // The registry's current context is copied and only its window is replaced; every other
        // field stays as the registry gives it.
        CommandContext context = m_commands.currentContext();
        context.window = this;
        return context;
    });
    builder.fillMenu(m_popup, documentPopupLayout());
    // "&Smazat" deletes the selection: without one there is nothing for it to do.
    for (QAction *remove : m_popup->actions())
        if (remove->objectName() == QLatin1String("Smazat_PopUpMenu"))
            connect(m_popup, &QMenu::aboutToShow, remove, [this, remove] { remove->setEnabled(m_editor->hasSelection()); });
    // The submenu's actions are taken by position: the i-th one becomes language i, so the submenu
    // must list them in DocumentLanguage order. Extra actions are ignored, and missing ones leave
    // null slots.
    if (QMenu *switchMenu = m_popup->findChild<QMenu *>(QStringLiteral("Zmenasyntaxe_PopUpMenu"))) {
        const QList<QAction *> actions = switchMenu->actions();
        for (int i = 0; i < kDocumentLanguageCount && i < actions.size(); ++i)
            m_languageActions[size_t(i)] = actions.at(i);
    }
}

void TChildForm::showPopupMenu(const QPoint &position)
{
    // The spelling items must be in place before popup(), which shows the menu's actions as they
    // are at that moment.
    addSpellingItems(position);
    m_popup->popup(m_editor->mapToGlobal(position));
}

// On a misspelt word the menu starts with its corrections, "Přidat do slovníku" and "Ignorovat vše".
void TChildForm::addSpellingItems(const QPoint &position)
{
    // Deleting a QAction removes it from the menu, so this puts the menu back to its built items
    // before any new corrections go in.
    qDeleteAll(m_spellingItems);
    m_spellingItems.clear();
    // Scintilla gives the document position nearest the click, or -1 when the point is not close
    // to any text.
    const long at = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                            static_cast<unsigned long>(position.x()), static_cast<long>(position.y()));
    const std::optional<SpellMarker::Misspelt> misspelt = m_spellMarker->misspeltAt(at);
    if (!misspelt)
        return;
    // Every item is inserted before this same action, so the items keep their creation order at
    // the top of the menu: corrections, placeholder, separator, add, ignore, separator. On an
    // empty menu, first is null and the items are appended.
    QAction *first = m_popup->actions().value(0);
    const auto add = [this, first](QAction *item) {
        item->setParent(m_popup);
        m_popup->insertAction(first, item);
        m_spellingItems.append(item);
        return item;
    };
    const QStringList suggestions = m_spellMarker->suggestions(misspelt->word);
    for (const QString &suggestion : suggestions) {
        QAction *item = add(new QAction(suggestion));
        item->setObjectName(QStringLiteral("Oprava_PopUpMenu"));
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        // The misspelling is captured by value, so the correction still uses the word and position
        // found when the menu opened.
        connect(item, &QAction::triggered, this, [this, misspelt = *misspelt, suggestion] {
            m_spellMarker->replace(misspelt, suggestion);
        });
    }
    if (suggestions.isEmpty())
        add(new QAction(QStringLiteral("(žádné návrhy)")))->setEnabled(false);
    add(new QAction)->setSeparator(true);
    QAction *addWord = add(new QAction(QStringLiteral("Přidat do slovníku")));
    addWord->setObjectName(QStringLiteral("PridatDoSlovniku_PopUpMenu"));
    connect(addWord, &QAction::triggered, this, [this, word = misspelt->word] { m_spellMarker->addToPersonalList(word); });
    QAction *ignore = add(new QAction(QStringLiteral("Ignorovat vše")));
    ignore->setObjectName(QStringLiteral("IgnorovatVse_PopUpMenu"));
    connect(ignore, &QAction::triggered, this, [this, word = misspelt->word] { m_spellMarker->ignoreEverywhere(word); });
    add(new QAction)->setSeparator(true);
}

void TChildForm::setSpellLanguage(SpellLanguageChoice choice)
{
    static const char *const names[] = {"PravopisPodleStranky_PopUpMenu", "PravopisCestina_PopUpMenu",
                                        "PravopisAnglictina_PopUpMenu"};
    // Index i of names must equal the enum value of its choice, so SpellLanguageChoice is assumed
    // to run 0, 1, 2 in this order. findChildren reaches the pop-up menu's actions because the
    // menu is a child of this window.
    for (int i = 0; i < 3; ++i)
        for (QAction *item : findChildren<QAction *>(QLatin1String(names[i])))
            item->setChecked(i == int(choice));
    m_spellMarker->setLanguageChoice(choice);
}

void TChildForm::switchLanguage(DocumentLanguage language)
{
    // Slots left null by buildPopupMenu are skipped.
    for (int i = 0; i < kDocumentLanguageCount; ++i)
        if (QAction *action = m_languageActions[size_t(i)])
            action->setChecked(i == int(language));
    // The highlighter changes before refresh so that the spell marker sees the new language.
    m_editor->setHighlighter(highlighterOf(language));
    m_spellMarker->refresh(); // only HTML is checked
    emit languageChanged(language);
}

void TChildForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag makes FormShow run on the first show only, so hiding and showing the window again
    // does not reset the user's view switches to the saved ones.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TChildForm::FormShow()
{
    // If the settings cannot be opened, the editor keeps its defaults, but statusChanged is still
    // emitted.
    if (const auto settings = Settings::open()) {
        setRulerShown(settings->read(Setting::Ruler));
        setNonPrintableShown(settings->read(Setting::NonPrintable));
        setLineNumbersShown(settings->read(Setting::LineNumbers));
        for (int i = 0; i < kHtmlTokenClassCount; ++i) {
            // The cast assumes the token classes are numbered contiguously from 0 up to
            // kHtmlTokenClassCount - 1.
            const auto tokenClass = HtmlTokenClass(i);
            m_editor->setHtmlTokenColours(tokenClass, settings->htmlColour(tokenClass, ColourSide::Background),
                                          settings->htmlColour(tokenClass, ColourSide::Foreground));
        }
    }
    emit statusChanged();
}

bool TChildForm::lineNumbersShown() const
{
    return m_editor->lineNumbersVisible();
}

void TChildForm::setLineNumbersShown(bool shown)
{
    m_editor->setLineNumbersVisible(shown);
    m_ruler->update(); // the gutter's width moves the ruler's ticks
    emit viewChanged();
}

bool TChildForm::rulerShown() const
{
    // isHidden rather than isVisible, so the answer reflects the ruler's own switch even while the
    // window itself is not shown.
    return !m_ruler->isHidden();
}

void TChildForm::setRulerShown(bool shown)
{
    m_ruler->setVisible(shown);
    emit viewChanged();
}

bool TChildForm::nonPrintableShown() const
{
    return m_editor->nonPrintableVisible();
}

void TChildForm::setNonPrintableShown(bool shown)
{
    m_editor->setNonPrintableVisible(shown);
    emit viewChanged();
}

void TChildForm::SyntaxEditStatusChange()
{
    // Every editor status change repaints the ruler before the window forwards the change.
    m_ruler->update();
    emit statusChanged();
}

void TChildForm::showCompletionList()
{
    if (!m_completionPopup) { // made when first needed
        m_completionPopup = new CompletionPopup(m_editor);
        connect(m_completionPopup, &CompletionPopup::chosen, this, &TChildForm::completionChosen);
    }
    // completionListShown is emitted only when open() returns true.
    if (m_completionPopup->open())
        emit completionListShown();
}

void TChildForm::completionChosen(const QString &row)
{
    const auto insertText = completionInsertText(row);
    // Rows that yield no text to insert are ignored.
    if (!insertText)
        return;
    // The typed word is replaced by the entry, as one undo step.
    const int line = m_editor->caretLine();
    const int start = completionReplaceStart(m_editor->line(line - 1), m_editor->caretColumn(), *insertText);
    // The range from the start of the typed word to the caret is selected, so the insert replaces
    // it.
    m_editor->select({line, start}, {line, m_editor->caretColumn()});
    m_editor->insert(*insertText);
}


FindBar *TChildForm::findBar()
{
    if (!m_findBar) {
        m_findBar = new FindBar(m_editor, this);
        // Added to the layout after the editor, so it sits under it. Made once; later calls return
        // the same bar.
        layout()->addWidget(m_findBar);
    }
    return m_findBar;
}
