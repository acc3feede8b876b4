#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <atomic>
#include <vector>

// The search of one document's text, away from the editing component. The component keeps UTF-8,
// and so does the search: the expression compiled from the options (base/search_pattern.h) is
// compiled once more for UTF-8 text, with the same pattern and the same flags, so it finds the same
// matches without the text being converted. Pure code, safe to run on a worker thread.

// One match: the bytes start..end of the UTF-8 text.
struct TextMatch
{
    qint64 start = 0;
    qint64 end = 0;
    bool operator==(const TextMatch &other) const { return start == other.start && end == other.end; }
};

// One match and the UTF-8 text that replaces it.
struct TextReplacement
{
    TextMatch match;
    QByteArray text;
};

// A part of the text to search (bytes); the whole text when `end` is negative. The part ends the
// subject (an expression's "$" matches there), while what stands before it is seen by look-behinds.
struct SearchRange
{
    qint64 start = 0;
    qint64 end = -1;
};

// All matches of `expression` in the UTF-8 `text`, in order. An empty match is never reported, so
// "a*" finds the runs of a's, not every gap between characters. Bytes that form no character match
// nothing. Stops early, with what it has found so far, when `cancel` becomes true.
std::vector<TextMatch> findMatches(const QByteArray &text, const QRegularExpression &expression,
                                   SearchRange range = {}, const std::atomic_bool *cancel = nullptr);

// The same matches, each with its replacement (for a regular expression the group references
// expanded as expandReplacement does; line breaks in the replacement become the component's "\n").
std::vector<TextReplacement> findReplacements(const QByteArray &text, const QRegularExpression &expression,
                                              const QString &replacement, bool regularExpression,
                                              SearchRange range = {}, const std::atomic_bool *cancel = nullptr);

// The replacement of one match found in `text`, the match's surroundings seen by the expression.
QByteArray replacementFor(const QByteArray &text, TextMatch match, const QRegularExpression &expression,
                          const QString &replacement, bool regularExpression);
