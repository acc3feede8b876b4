#pragma once

#include <QString>

// What "Hledat v souborech" remembers between uses, in setup/hledani_v_souborech.ini: the last
// search, replacement, folder, file patterns and options. A text with a line break is not kept.
struct FindInFilesState
{
    QString text;
    QString replacement;
    QString folder;
    QString patterns = QStringLiteral("*.html;*.htm;*.shtml;*.css;*.js;*.php;*.inc;*.sql;*.xml;*.txt");
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false;
    bool subfolders = true;
};

// Reads the remembered state; a missing file or key gives the defaults above.
FindInFilesState readFindInFilesState();
// Writes it; false when the file could not be written (the search goes on without it).
bool writeFindInFilesState(const FindInFilesState &state);
