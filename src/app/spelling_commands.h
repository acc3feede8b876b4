#pragma once

class CommandRegistry;

// The spelling commands: the view menu's switch (for every document, remembered), the next and
// the previous misspelt word of the target document, and its spelling language.
void registerSpellingCommands(CommandRegistry &registry);
