#pragma once

#include "base/search_pattern.h"

// What the find bar looked for last, with its options and replacement: every document's bar starts
// from it, and it outlives the program in setup/hledani.json (setup.ini is not touched).
struct FindMemory
{
    SearchOptions options;
    QString replacement;

    // The remembered state; the defaults when there is none or the file cannot be read.
    static FindMemory load();
    // Writes the file; a file that cannot be written is left as it is (the state is a convenience).
    void save() const;
};
