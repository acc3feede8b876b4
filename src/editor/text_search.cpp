/*
 * Runs a QRegularExpression's pattern directly over UTF-8 bytes by compiling it again with PCRE2's
 * 8-bit library. Utf8Expression owns the compiled code, its match data, a JIT stack and the match
 * context that carries it. eachMatch drives it from the range start, each search resuming at the
 * previous match's end. findMatches collects the spans, and findReplacements pairs each with its
 * replacement, which for a regular expression replacementFor builds by matching a QString copy of
 * the match and its surroundings with the original expression.
 */
#include "editor/text_search.h"

#include "base/search_pattern.h"

// Must precede the include so pcre2.h maps its generic names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>

namespace {

// The expression compiled for UTF-8 text.
class Utf8Expression
{
public:
    // An invalid expression, or a pattern PCRE2 rejects, leaves m_code empty, and isValid then
    // reports false.
    explicit Utf8Expression(const QRegularExpression &expression)
    {
        if (!expression.isValid())
            return;
        using Q = QRegularExpression;
        const Q::PatternOptions given = expression.patternOptions();
        // Bytes that form no character are skipped, never read as part of one.
        uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
        // Each QRegularExpression option maps to the PCRE2 flag of the same meaning; options
        // outside this list are not carried over.
        const std::pair<Q::PatternOption, uint32_t> same[] = {
            {Q::CaseInsensitiveOption, PCRE2_CASELESS},      {Q::DotMatchesEverythingOption, PCRE2_DOTALL},
            {Q::MultilineOption, PCRE2_MULTILINE},           {Q::ExtendedPatternSyntaxOption, PCRE2_EXTENDED},
            {Q::InvertedGreedinessOption, PCRE2_UNGREEDY},   {Q::DontCaptureOption, PCRE2_NO_AUTO_CAPTURE},
            {Q::UseUnicodePropertiesOption, PCRE2_UCP}};
        for (const auto &[option, flag] : same)
            if (given & option)
                flags |= flag;
        const QByteArray pattern = expression.pattern().toUtf8();
        int error = 0;
        PCRE2_SIZE errorOffset = 0;
        m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()), size_t(pattern.size()), flags,
                                   &error, &errorOffset, nullptr));
        if (!m_code)
            return;
        pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE);
        // Match data and context depend on the compiled code, so they are made only after
        // compilation succeeds.
        m_data.reset(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
        // A JIT stack starting at 32 KiB and allowed to grow to 4 MiB, handed to each match
        // through the context.
        m_stack.reset(pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr));
        m_context.reset(pcre2_match_context_create(nullptr));
        pcre2_jit_stack_assign(m_context.get(), nullptr, m_stack.get());
    }

    bool isValid() const { return m_code != nullptr; }

    // The first non-empty match at or after `offset` in the first `length` bytes.
    bool next(const QByteArray &text, qint64 length, qint64 offset, TextMatch &found)
    {
        // `length` ends the subject, so "$" matches at the range end, while bytes before `offset`
        // stay visible to look-behinds; PCRE2_NOTEMPTY rejects empty matches.
        const int result = pcre2_match(m_code.get(), reinterpret_cast<PCRE2_SPTR>(text.constData()), size_t(length),
                                       size_t(offset), PCRE2_NOTEMPTY, m_data.get(), m_context.get());
        if (result < 0) // no match, or the engine's limits reached (a runaway pattern): the search ends
            return false;
        const PCRE2_SIZE *vector = pcre2_get_ovector_pointer(m_data.get());
        found = {qint64(vector[0]), qint64(vector[1])};
        return true;
    }

private:
    // One deleter type for all four PCRE2 objects, chosen by overload.
    struct Free
    {
        void operator()(pcre2_code *p) const { pcre2_code_free(p); }
        void operator()(pcre2_match_data *p) const { pcre2_match_data_free(p); }
        void operator()(pcre2_jit_stack *p) const { pcre2_jit_stack_free(p); }
        void operator()(pcre2_match_context *p) const { pcre2_match_context_free(p); }
    };
    std::unique_ptr<pcre2_code, Free> m_code;
    std::unique_ptr<pcre2_match_data, Free> m_data;
    std::unique_ptr<pcre2_jit_stack, Free> m_stack;
    std::unique_ptr<pcre2_match_context, Free> m_context;
};

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Calls `found(match)` for every match in the range.
template<typename Found>
void eachMatch(const QByteArray &text, const QRegularExpression &expression, SearchRange range,
               const std::atomic_bool *cancel, Found found)
{
    // The expression is compiled anew on each call.
    Utf8Expression compiled(expression);
    if (!compiled.isValid())
        return;
    // A negative range end means the whole text; the start is clamped into 0..length.
    const qint64 length = range.end >= 0 ? std::min<qint64>(range.end, text.size()) : text.size();
    qint64 offset = std::clamp<qint64>(range.start, 0, length);
    TextMatch match;
    while (offset <= length && compiled.next(text, length, offset, match)) {
        found(match);
        // Each match is non-empty and starts at or after offset, so offset grows every time and
        // the loop ends.
        offset = match.end;
        // Cancellation is checked after a match is delivered, so that match is always kept.
        if (cancel && cancel->load(std::memory_order_relaxed))
            return;
    }
}

QByteArray componentBreaks(QString text)
{
    // CRLF goes first: replacing lone CR first would turn a "\r\n" pair into "\n\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.toUtf8();
}

} // namespace

std::vector<TextMatch> findMatches(const QByteArray &text, const QRegularExpression &expression, SearchRange range,
                                   const std::atomic_bool *cancel)
{
    std::vector<TextMatch> matches;
    eachMatch(text, expression, range, cancel, [&matches](TextMatch match) { matches.push_back(match); });
    return matches;
}

QByteArray replacementFor(const QByteArray &text, TextMatch match, const QRegularExpression &expression,
                          const QString &replacement, bool regularExpression)
{
    // A literal replacement is inserted as written, only its line breaks adjusted.
    if (!regularExpression)
        return componentBreaks(replacement);
    // The groups come from the expression run on the match with a little of its surroundings, so
    // that look-arounds see what they saw; character boundaries kept.
    constexpr qint64 kContext = 256;
    // Starts up to 256 bytes back, moved forward off continuation bytes so the head decodes from a
    // character's first byte.
    qint64 before = std::max<qint64>(0, match.start - kContext);
    while (before < match.start && isContinuation(text.at(before)))
        ++before;
    qint64 after = std::min<qint64>(text.size(), match.end + kContext);
    // Ends up to 256 bytes ahead, moved back while on a continuation byte so no character is cut.
    while (after > match.end && after < text.size() && isContinuation(text.at(after)))
        --after;
    const QString head = QString::fromUtf8(text.constData() + before, match.start - before);
    const QString subject = head + QString::fromUtf8(text.constData() + match.start, after - match.start);
    // head.size() counts UTF-16 units, the subject's own positions; anchoring there makes the
    // expression match where the UTF-8 match began.
    const QRegularExpressionMatch found = expression.match(subject, head.size(), QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
    return componentBreaks(expandReplacement(found, replacement, true));
}

std::vector<TextReplacement> findReplacements(const QByteArray &text, const QRegularExpression &expression,
                                              const QString &replacement, bool regularExpression,
                                              SearchRange range, const std::atomic_bool *cancel)
{
    std::vector<TextReplacement> replacements;
    // The literal replacement is built once and shared by every match.
    const QByteArray plain = componentBreaks(replacement);
    eachMatch(text, expression, range, cancel, [&](TextMatch match) {
        replacements.push_back(
            {match, regularExpression ? replacementFor(text, match, expression, replacement, true) : plain});
    });
    return replacements;
}
