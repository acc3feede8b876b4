#pragma once

#include "tools/link_check.h"
#include "tools/page_findings.h"

#include <QByteArray>

// The page check: HTML Tidy's errors and warnings and the link check, on a copy of the text.
// Nothing is written anywhere; the text is never changed.

struct PageCheckRequest
{
    QByteArray utf8Text;     // the editor's text, unsaved edits included
    PageSyntax syntax = PageSyntax::Html; // a stylesheet has its links checked only
    QString documentFolder;  // where relative paths start; empty for a page never saved
    bool markup = true;      // HTML Tidy
    bool links = true;
};

// HTML Tidy's errors and warnings on the text (UTF-8, whatever encoding the file is saved in),
// in Czech where Tidy has Czech, in its own words otherwise.
std::vector<PageFinding> markupFindings(const QByteArray &utf8Text);

// Both checks, the link check on a thread of its own beside Tidy; sorted by place.
std::vector<PageFinding> checkPage(const PageCheckRequest &request);
