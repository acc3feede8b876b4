/*
 * Turns SearchOptions into a compiled QRegularExpression and expands replacement templates for its
 * matches. searchExpression escapes plain text, wraps whole-word searches in lookarounds and
 * reports compile errors against the text the user typed; expandReplacement walks the template
 * once, copying characters and substituting the match's groups.
 */
#include "base/search_pattern.h"

QRegularExpression searchExpression(const SearchOptions &options, QString *error)
{
    QString pattern = options.regularExpression ? options.text : QRegularExpression::escape(options.text);
    if (options.wholeWords)
        pattern = QStringLiteral("(?<![\\w])(?:%1)(?![\\w])").arg(pattern);
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption
                                               | QRegularExpression::MultilineOption;
    if (!options.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    if (options.text.isEmpty()) {
        if (error)
            *error = QStringLiteral("Není co hledat.");
        // An empty pattern would match between every two characters: hand back one that never runs.
        return QRegularExpression(QStringLiteral("("));
    }
    QRegularExpression expression(pattern, flags);
    if (!expression.isValid()) {
        if (error) {
            // The offset counts in the pattern the user typed, not in the wrapped one.
            const int wrapped = options.wholeWords ? int(QStringLiteral("(?<![\\w])(?:").size()) : 0;
            // The whole-word wrapper puts 12 characters in front: a wrapped error offset of 15 is
            // shown as character 4, and the bound keeps an offset inside the wrapper within the
            // typed text.
            const qsizetype offset =
                qBound<qsizetype>(0, expression.patternErrorOffset() - wrapped, options.text.size());
            *error = QStringLiteral("Chybný regulární výraz u znaku %1: %2")
                         .arg(offset + 1)
                         .arg(expression.errorString());
        }
        return expression;
    }
    expression.optimize();
    if (error)
        error->clear();
    return expression;
}

namespace {

QString group(const QRegularExpressionMatch &match, int number)
{
    // A group number above the last captured one gives an empty string.
    return number <= match.lastCapturedIndex() ? match.captured(number) : QString();
}

} // namespace

QString expandReplacement(const QRegularExpressionMatch &match, const QString &replacement,
                          bool regularExpression)
{
    if (!regularExpression)
        return replacement;
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        const QChar next = i + 1 < replacement.size() ? replacement.at(i + 1) : QChar();
        // A backslash as the last character fails this test and the next, so it is copied as it
        // stands, as is a lone "$" at the end.
        if (c == u'\\' && !next.isNull()) {
            ++i;
            // Only one digit is read after a backslash: "\12" is group 1 followed by "2".
            if (next.isDigit())
                out += group(match, next.digitValue());
            else if (next == u'n')
                out += u'\n';
            else if (next == u't')
                out += u'\t';
            else
                out += next;
        } else if (c == u'$' && !next.isNull()) {
            if (next == u'$') {
                out += u'$';
                ++i;
            } else if (next == u'&') {
                out += match.captured(0);
                ++i;
            } else if (next.isDigit()) {
                int number = next.digitValue();
                ++i;
                // A second digit belongs to the number while such a group exists.
                if (i + 1 < replacement.size() && replacement.at(i + 1).isDigit()) {
                    const int longer = number * 10 + replacement.at(i + 1).digitValue();
                    if (longer <= match.lastCapturedIndex()) {
                        number = longer;
                        ++i;
                    }
                }
                out += group(match, number);
            } else if (next == u'{') {
                const qsizetype close = replacement.indexOf(u'}', i + 2);
                // Without a closing brace only the "$" is copied; the "{" and what follows go
                // through the later steps as ordinary text.
                if (close < 0) {
                    out += c;
                    continue;
                }
                const QString name = replacement.mid(i + 2, close - i - 2);
                bool isNumber = false;
                // A numeric name such as "${12}" picks a group by number with no two-digit limit;
                // any other name is looked up as a named group.
                const int number = name.toInt(&isNumber);
                out += isNumber ? group(match, number) : match.captured(name);
                i = close;
            } else {
                // A "$" before any other character stays, and that character is handled on the
                // next step.
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}
