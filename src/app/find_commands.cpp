/*
 * Registers four Document-target commands that pass the find, replace, next and previous actions
 * to the target window's find bar. The bar is created on first use by TChildForm::findBar.
 */
#include "app/find_commands.h"

#include "app/child_form.h"
#include "core/command_registry.h"
#include "widgets/find_bar.h"

namespace {

FindBar *findBarOf(const CommandContext &context)
{
    // Every document window the main window opens is a TChildForm.
    return static_cast<TChildForm *>(context.window)->findBar();
}

} // namespace

void registerFindCommands(CommandRegistry &registry)
{
    using Target = CommandRegistry::Target;
    registry.add(QStringLiteral("NajitClick"), Target::Document,
                 [](const CommandContext &context) { findBarOf(context)->open(FindBar::Mode::Find); });
    registry.add(QStringLiteral("NahraditClick"), Target::Document,
                 [](const CommandContext &context) { findBarOf(context)->open(FindBar::Mode::Replace); });
    registry.add(QStringLiteral("NajitDalsiClick"), Target::Document,
                 [](const CommandContext &context) { findBarOf(context)->findNext(); });
    registry.add(QStringLiteral("NajitPredchoziClick"), Target::Document,
                 [](const CommandContext &context) { findBarOf(context)->findPrevious(); });
}
