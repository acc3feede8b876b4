#pragma once

#include <QRegularExpression>
#include <QString>

// What the user asks a search for: the same options serve the search in a document and the search
// in files, so both find exactly the same matches.
struct SearchOptions
{
    QString text;
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false; // Perl syntax, as most editors take it
};

// The options as one compiled expression. A plain text is matched literally; whole words means no
// letter, digit or underscore on either side of the match. When the expression does not compile,
// the result is invalid and `error` (when given) says why in Czech, with the position.
QRegularExpression searchExpression(const SearchOptions &options, QString *error = nullptr);

// The replacement for one match: for a regular expression, \1 to \9 and $1 to $99 (${name} too)
// stand for the match's groups, \0, $0 and $& for the whole match, \n and \t for a line break and a
// tab, \\ and $$ for the character itself; a plain search takes the replacement as it stands.
QString expandReplacement(const QRegularExpressionMatch &match, const QString &replacement,
                          bool regularExpression);
