#pragma once

#include <QString>

#include <vector>

// What a page check found: one row of the check's list, one mark in the gutter.
enum class FindingKind {
    MarkupError,   // HTML Tidy's errors
    MarkupWarning, // HTML Tidy's warnings
    MissingFile,   // a local file the page names does not exist
    LetterCase,    // it exists only with other letter case
    AbsolutePath,  // file:, C:\..., /home/...: a path of this machine that breaks on a server
    MissingAnchor, // "#name" with no id or <a name> of that name in the page
};

struct PageFinding
{
    int line = 0;   // 1-based, the editor's lines; 0 when the finding belongs to the whole page
    int column = 0; // 1-based, in characters (a tab counts one); 0 when unknown
    FindingKind kind = FindingKind::MarkupError;
    QString message;
};

// The kind as the list names it ("Chyba", "Chybějící soubor", ...).
QString findingKindText(FindingKind kind);

// By line, then column; the order of equal places is kept.
void sortFindings(std::vector<PageFinding> &findings);
