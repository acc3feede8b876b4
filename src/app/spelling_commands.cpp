/*
 * Registers the spelling commands with a command registry: one toggles the shared spelling switch,
 * two move through misspelt words of the target document, and three set that document's spelling
 * language. Each is a lambda keyed by its command name.
 */
#include "app/spelling_commands.h"

#include "app/child_form.h"
#include "core/command_registry.h"
#include "editor/spell_marker.h"
#include "editor/spelling.h"

#include <QApplication>

namespace {

// Fits only commands registered with Target::Document, whose context window is cast to TChildForm
// without a check.
SpellMarker *markerOf(const CommandContext &context)
{
    return static_cast<TChildForm *>(context.window)->spellMarker();
}

} // namespace

void registerSpellingCommands(CommandRegistry &registry)
{
    using Target = CommandRegistry::Target;
    registry.add(QStringLiteral("KontrolaPravopisuClick"), Target::Optional, [](const CommandContext &) {
        Spelling::shared().setEnabled(!Spelling::shared().enabled());
    });
    // Both directions share one lambda, with the direction captured by value.
    for (const bool forward : {true, false})
        registry.add(forward ? QStringLiteral("DalsiChybneSlovoClick") : QStringLiteral("PredchoziChybneSlovoClick"),
                     Target::Document, [forward](const CommandContext &context) {
                         // When goToMisspelt reports false, the only response is a beep.
                         if (!markerOf(context)->goToMisspelt(forward))
                             QApplication::beep();
                     });
    const std::pair<const char *, SpellLanguageChoice> languages[] = {
        {"PravopisPodleStrankyClick", SpellLanguageChoice::Page},
        {"PravopisCestinaClick", SpellLanguageChoice::Czech},
        {"PravopisAnglictinaClick", SpellLanguageChoice::English}};
    for (const auto &[command, choice] : languages)
        registry.add(QString::fromLatin1(command), Target::Document, [choice = choice](const CommandContext &context) {
            static_cast<TChildForm *>(context.window)->setSpellLanguage(choice);
        });
}
