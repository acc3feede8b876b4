#pragma once

class CommandRegistry;

// The find and replace items of "Hl&edat": "Najít ..." (Ctrl+E) and "Nahradit ..." (Ctrl+H) open the
// target document's find bar, "Najít další" (F3) and "Najít předchozí" (Shift+F3) step through the
// matches of the text in it.
void registerFindCommands(CommandRegistry &registry);
