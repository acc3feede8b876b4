/*
 * Gives each finding kind the Czech name the list shows, and puts findings into page order by line
 * and then column.
 */
#include "tools/page_findings.h"

#include <algorithm>

QString findingKindText(FindingKind kind)
{
    switch (kind) {
    case FindingKind::MarkupError: return QStringLiteral("Chyba");
    case FindingKind::MarkupWarning: return QStringLiteral("Varování");
    case FindingKind::MissingFile: return QStringLiteral("Chybějící soubor");
    case FindingKind::LetterCase: return QStringLiteral("Velikost písmen");
    case FindingKind::AbsolutePath: return QStringLiteral("Absolutní cesta");
    case FindingKind::MissingAnchor: return QStringLiteral("Chybějící kotva");
    }
    return {};
}

void sortFindings(std::vector<PageFinding> &findings)
{
    // The sort is stable, so findings at the same place keep the order they were appended in;
    // checkPage appends Tidy's findings before the link findings.
    std::stable_sort(findings.begin(), findings.end(), [](const PageFinding &a, const PageFinding &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
}
