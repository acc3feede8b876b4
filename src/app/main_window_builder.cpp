/*
 * Builds Qt menus, menu bars and toolbars from tables of entries, giving each control its caption,
 * shortcut, tool tip, status tip, icon and the named command it runs through a CommandRegistry.
 * makeAction and fillToolBar make the QActions, both parented to the owner object; connectCommand
 * ties each to its command, and remember files it by object name in m_record when one is set. Menu
 * icons are looked up only when a menu first opens, while toolbar buttons get theirs at once. A
 * toolbar button may also carry a drop-down menu, found by name and filled by a second builder
 * that shares the same registry, owner and context source.
 */
#include "app/main_window_builder.h"

#include "core/command_registry.h"
#include "base/hint_text.h"
#include "app/icon_names.h"
#include "widgets/dialog_parts.h"
#include "widgets/theme_icon.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void applyHint(QAction *action, const char *hint)
{
    // splitHint divides one hint into a short part for the tool tip and a long part for the status
    // bar.
    const HintParts parts = splitHint(text(hint));
    action->setToolTip(parts.shortText); // empty: no tool tip (QAction would fall back to its caption)
    action->setStatusTip(parts.longText);
}

// The picture of the control named `objectName`, when it has one.
void applyIcon(QAction *action, const QString &objectName)
{
    // No icon is set when the name has no icon or the action is checkable.
    const QString name = iconNameOf(objectName);
    if (!name.isEmpty() && !action->isCheckable())
        action->setIcon(themeIcon(name));
}

// A button whose hint is empty shows no tool tip: the one Qt would make only repeats its caption.
class NoToolTip : public QObject
{
public:
    using QObject::QObject;

protected:
    // Swallows only tool tip events, so no tip pops up; every other event reaches the button
    // unchanged.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};

// Finds the drop-down table whose object name matches `name` and builds a new QMenu from it, owned
// by `parent`. Returns null when no table matches, and a separate menu on each call.
QMenu *findDropDown(const char *name, QWidget *parent, const CommandRegistry &registry, QObject *owner,
                    const CommandRegistry::ContextSource &contextSource)
{
    for (const DropDownMenu &dropDown : paletteDropDownMenus()) {
        if (qstrcmp(dropDown.objectName, name) != 0)
            continue;
        auto *menu = new QMenu(parent);
        menu->setObjectName(text(dropDown.objectName));
        MainWindowBuilder(registry, owner, contextSource).fillMenu(menu, dropDown.items);
        return menu;
    }
    return nullptr;
}

} // namespace

MainWindowBuilder::MainWindowBuilder(const CommandRegistry &registry, QObject *owner,
                                     CommandRegistry::ContextSource contextSource)
    : m_registry(registry), m_owner(owner), m_contextSource(std::move(contextSource))
{
}

// Records nothing unless m_record is set; the key is the action's object name.
void MainWindowBuilder::remember(QAction *action)
{
    // The first of two controls with one name (a menu item and its toolbar button) is kept.
    if (m_record && !m_record->contains(action->objectName()))
        m_record->insert(action->objectName(), action);
}

// An empty command leaves the action enabled with no connection. A command not yet in the registry
// leaves it disabled and unconnected, though it still carries the command property.
void MainWindowBuilder::connectCommand(QAction *action, const char *command)
{
    const QString name = text(command);
    if (name.isEmpty())
        return; // does nothing by design
    action->setProperty(kCommandProperty, name); // what the control runs, for whoever asks
    if (!m_registry.has(name)) {
        action->setEnabled(false); // its command comes later
        return;
    }
    // The slot captures a registry pointer and a copy of the context source rather than `this`,
    // because the builder may be a temporary, as the one in findDropDown is.
    const CommandRegistry *registry = &m_registry;
    const CommandRegistry::ContextSource source = m_contextSource;
    QObject::connect(action, &QAction::triggered, action, [registry, name, source] {
        // The context is fetched each time the action fires, not when it is connected.
        registry->run(name, source ? source() : registry->currentContext());
    });
}

QAction *MainWindowBuilder::makeAction(const MenuEntry &entry)
{
    auto *action = new QAction(text(entry.caption), m_owner);
    action->setObjectName(text(entry.objectName));
    // An empty shortcut string leaves the action with no shortcut; the text is parsed in
    // PortableText form.
    if (*entry.shortcut)
        action->setShortcut(QKeySequence(text(entry.shortcut), QKeySequence::PortableText));
    applyHint(action, entry.hint);
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    if (entry.markSetByCommand) // undo the click's own flip before the command runs
        QObject::connect(action, &QAction::triggered, action, [action] { action->setChecked(!action->isChecked()); });
    // This runs after the mark-restoring connection, and Qt calls slots in the order they were
    // connected. An unchecked item clicked turns checked, is put back to unchecked, and only then
    // does its command run and set the mark.
    connectCommand(action, entry.command);
    remember(action);
    return action;
}

void MainWindowBuilder::fillMenu(QMenu *menu, const std::vector<MenuEntry> &entries)
{
    // Looking pictures up in the icon theme takes a while; a menu's items get theirs when it
    // first opens, not at start-up.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        // The property keeps the icon pass to the first opening only; submenus get their own pass
        // through the recursive call.
        if (menu->property("iconsApplied").toBool())
            return;
        menu->setProperty("iconsApplied", true);
        for (QAction *action : menu->actions())
            applyIcon(action, action->objectName());
    });
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Item:
            menu->addAction(makeAction(entry));
            break;
        case MenuEntry::Kind::Submenu: {
            QMenu *sub = menu->addMenu(text(entry.caption));
            sub->setObjectName(text(entry.objectName));
            // The submenu's action carries the entry's object name so that remember and the lazy
            // icon pass can find it by that name.
            sub->menuAction()->setObjectName(text(entry.objectName));
            applyHint(sub->menuAction(), entry.hint);
            remember(sub->menuAction());
            fillMenu(sub, entry.children);
            break;
        }
        }
    }
}

// Each top-level entry becomes a menu on the bar, and its children fill that menu.
void MainWindowBuilder::fillMenuBar(QMenuBar *menuBar, const std::vector<MenuEntry> &menus)
{
    for (const MenuEntry &entry : menus) {
        QMenu *menu = menuBar->addMenu(text(entry.caption));
        menu->setObjectName(text(entry.objectName));
        applyHint(menu->menuAction(), entry.hint);
        menu->menuAction()->setObjectName(text(entry.objectName));
        remember(menu->menuAction());
        fillMenu(menu, entry.children);
    }
}

void MainWindowBuilder::fillToolBar(QToolBar *toolBar, const std::vector<ToolButtonEntry> &buttons, bool boldCaptions)
{
    for (const ToolButtonEntry &entry : buttons) {
        switch (entry.kind) {
        case ToolButtonEntry::Kind::Divider:
            toolBar->addSeparator();
            break;
        case ToolButtonEntry::Kind::Label: {
            auto *label = new QLabel(text(entry.caption), toolBar);
            label->setObjectName(text(entry.objectName));
            toolBar->addWidget(label);
            break;
        }
        case ToolButtonEntry::Kind::Edit: {
            // For an edit field, the caption is the initial text rather than a label.
            auto *edit = new QLineEdit(text(entry.caption), toolBar);
            edit->setObjectName(text(entry.objectName));
            edit->setMaximumWidth(120);
            toolBar->addWidget(edit);
            break;
        }
        case ToolButtonEntry::Kind::ComboBox: {
            // The list holds only what the commands put there, and the text stays as typed.
            QComboBox *combo = listComboBox(toolBar, entry.objectName, {}, text(entry.caption));
            combo->setMinimumWidth(120);
            toolBar->addWidget(combo);
            break;
        }
        case ToolButtonEntry::Kind::Button: {
            auto *action = new QAction(text(entry.caption), m_owner);
            action->setIconText(text(entry.caption)); // as written: the default would drop a trailing "..."
            action->setObjectName(text(entry.objectName));
            applyHint(action, entry.hint);
            // Unlike menu items, toolbar buttons get their icons straight away.
            applyIcon(action, action->objectName());
            connectCommand(action, entry.command);
            remember(action);
            toolBar->addAction(action);
            // widgetForAction may return no QToolButton; the button-only settings below are then
            // skipped.
            auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
            if (!button)
                break;
            button->setObjectName(text(entry.objectName));
            // The filter is installed only when the short part of the hint is empty.
            if (splitHint(text(entry.hint)).shortText.isEmpty())
                button->installEventFilter(new NoToolTip(button));
            if (boldCaptions) {
                QFont font = button->font();
                font.setBold(true);
                button->setFont(font);
            }
            if (*entry.dropDownMenu) {
                if (QMenu *menu = findDropDown(entry.dropDownMenu, toolBar, m_registry, m_owner, m_contextSource)) {
                    // connectCommand may have disabled the action because its command is not
                    // registered yet; with a menu attached the button still has something to
                    // offer.
                    action->setEnabled(true);
                    button->setMenu(menu);
                    // InstantPopup opens the menu on any click instead of triggering the action.
                    button->setPopupMode(QToolButton::InstantPopup);
                }
            }
            break;
        }
        }
    }
}
