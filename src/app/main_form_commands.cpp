/*
 * Carries out the main window's own commands. Each panel or palette handler flips one piece of
 * state (a palette tab, the palette dock, another dock, a tag option) and then calls
 * updateViewMarks, so the view menu's check marks follow. The window list in the "Okno" menu is
 * rebuilt from the MDI area's windows each time the menu opens. The environment help is a file in
 * the program folder, opened by the desktop.
 */
#include "app/main_form.h"

#include "app/child_form.h"
#include "app/go_to_line_form.h"
#include "app/layout_records.h"
#include "app/palette_control.h"
#include "app/ruler.h"
#include "base/program_folder.h"
#include "files/document_manager.h"
#include "editor/syntax_edit.h"
#include "files/find_in_files_panel.h"

#include <QDesktopServices>
#include <QDockWidget>
#include <QFileInfo>
#include <QFontDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

// The main window's own commands: panels and palette, the window list and the environment help.

// ---- panels and palette ---------------------------------------------------------------------------

void TMainForm::togglePaletteTab(int index)
{
    // The new state is the opposite of the tab's current visibility; the mark at the same index
    // follows it.
    const bool shown = !m_palette->isTabVisible(index);
    m_palette->setTabVisible(index, shown);
    m_view.paletteTabMarks[size_t(index)] = shown;
    updateViewMarks();
}

void TMainForm::Zobrazit_vsePCClick()
{
    // The tabs keep their own visibility; their items are all marked or all cleared.
    const bool shown = !m_docks.palette->isVisibleTo(this);
    m_docks.palette->setVisible(shown);
    m_view.paletteTabMarks.assign(paletteLayout().size(), shown);
    updateViewMarks();
}

// ---- options of matching tags ----------------------------------------------------------------------

void TMainForm::applyTagOptions(DocumentWindow *window) const
{
    window->editor()->setTagClosing(m_view.tags.closeTags);
    window->editor()->setElementFolding(m_view.tags.foldElements);
}

void TMainForm::flipTagOption(bool TagOptions::*option)
{
    // The change is made on a copy. m_view.tags changes only after writeTagOptions returns.
    TagOptions flipped = m_view.tags;
    flipped.*option = !(flipped.*option);
    writeTagOptions(flipped); // a file that cannot be written is reported and the option stays
    m_view.tags = flipped;
    // Every open document window takes the new options at once; windows made later get them from
    // the factory.
    for (DocumentWindow *window : m_documents->documents())
        applyTagOptions(window);
    updateViewMarks();
}

bool TMainForm::flipDock(QDockWidget *target)
{
    // Visibility is measured against this window, which matches updateViewMarks.
    const bool shown = !target->isVisibleTo(this);
    target->setVisible(shown);
    updateViewMarks();
    return shown;
}

void TMainForm::Panel_barevClick()
{
    flipDock(m_docks.colourBar);
}

void TMainForm::Panel_zdrojuClick()
{
    flipDock(m_docks.filePanel);
}

void TMainForm::PanelrychlevkladaniClick()
{
    flipDock(m_docks.quickInsert);
}

void TMainForm::HledatVSouborechClick()
{
    m_docks.findInFiles->show();
    // raise() brings the dock to the front when it shares a tab group with another dock.
    m_docks.findInFiles->raise();
    m_findInFiles->prepare();
}

void TMainForm::dockFilePanel(Qt::DockWidgetArea area)
{
    // Adding a dock that is already in the window moves it to the given area; the left/right marks
    // then follow.
    addDockWidget(area, m_docks.filePanel);
    updateViewMarks();
}

void TMainForm::rebuildWindowList()
{
    for (QAction *old : std::as_const(m_windowListActions)) {
        // The old entries are taken out of the menu and deleted later by the event loop, so only
        // the fixed items before the separator remain.
        m_windowMenu->removeAction(old);
        old->deleteLater();
    }
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        // The numbers start at 1, and "&" makes the first digit the mnemonic; for example, the
        // third window titled "index.html" becomes "&3 index.html".
        auto *item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()), m_windowMenu);
        item->setCheckable(true);
        // Only the active subwindow's entry is checked.
        item->setChecked(window == m_mdiArea->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
        m_windowMenu->addAction(item);
        m_windowListActions.append(item);
    }
}

// ---- help -----------------------------------------------------------------------------------------

void TMainForm::NapovedakprostrediClick()
{
    const QString path = ProgramFolder::file(ProgramFile::ProgramHelp);
    // The desktop opens the help only when the file exists.
    if (QFileInfo::exists(path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    QMessageBox::information(this, windowTitle(),
                             QStringLiteral("Soubor \"napoveda.html\" s nápovědou k programu\nnebyl nalzen!"));
    close();
}
