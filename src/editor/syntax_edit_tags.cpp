// SyntaxEdit: matching tags. The marks on the caret's pair of tags, the jump to the partner, the
// element's selection, the end tag put in when ">" is typed, and the folding of elements. The
// markup is read by tag_matching.h on a window of the text around the caret, so that the work of
// a caret move does not grow with the document.
#include "editor/syntax_edit.h"

#include "editor/syntax_edit_private.h"

#include <algorithm>

std::optional<TagDialect> SyntaxEdit::tagDialect() const
{
    switch (m_highlighter) {
    case Highlighter::Html: return TagDialect::Html;
    case Highlighter::Php: return TagDialect::Php;
    case Highlighter::Xml: return TagDialect::Xml;
    default: return std::nullopt;
    }
}

SyntaxEdit::TextWindow SyntaxEdit::textAround(long from, long to) const
{
    auto *self = const_cast<SyntaxEdit *>(this);
    const long start = std::max(0L, from - kTagWindowBytes);
    const long end = std::min(self->SendScintilla(SCI_GETLENGTH), to + kTagWindowBytes);
    return {start, textRange(start, end)};
}

// ---- the marks ----------------------------------------------------------------------------------

void SyntaxEdit::updateTagMarks()
{
    std::array<long, 4> ranges{};
    const std::optional<TagDialect> dialect = tagDialect();
    if (dialect && !hasSelectedText()) {
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        const TextWindow window = textAround(caret, caret);
        if (const std::optional<TagPair> pair = tagPairAt(window.bytes, caret - window.start, *dialect))
            ranges = {window.start + long(pair->tag.start), window.start + long(pair->tag.end),
                      window.start + long(pair->partner.start), window.start + long(pair->partner.end)};
    }
    markTags(ranges);
}

void SyntaxEdit::markTags(const std::array<long, 4> &ranges)
{
    if (ranges == m_tagMarks)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kTagIndicator));
    if (m_tagMarks != std::array<long, 4>{}) {
        // The old marks moved with any edit since: the whole text is cleared, which costs no more
        // than the few runs of marks it holds.
        SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    }
    m_tagMarks = ranges;
    for (int i = 0; i < 4; i += 2)
        if (ranges[size_t(i + 1)] > ranges[size_t(i)])
            SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(ranges[size_t(i)]),
                          ranges[size_t(i + 1)] - ranges[size_t(i)]);
}

// ---- commands -----------------------------------------------------------------------------------

bool SyntaxEdit::goToMatchingTag()
{
    const std::optional<TagDialect> dialect = tagDialect();
    if (!dialect)
        return false;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const TextWindow window = textAround(caret, caret);
    const std::optional<TagPair> pair = tagPairAt(window.bytes, caret - window.start, *dialect);
    if (!pair)
        return false;
    // Onto the partner's name, inside it, so that the same key leads back.
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(window.start + long(pair->partner.nameStart)));
    scrollToCaret();
    emit statusChanged();
    return true;
}

bool SyntaxEdit::selectElement()
{
    const std::optional<TagDialect> dialect = tagDialect();
    if (!dialect)
        return false;
    const long from = SendScintilla(SCI_GETSELECTIONSTART);
    const long to = SendScintilla(SCI_GETSELECTIONEND);
    if (to - from > 2 * kTagWindowBytes)
        return false; // larger than any element looked for
    const TextWindow window = textAround(from, to);
    const std::optional<ByteSpan> element = elementAround(window.bytes, from - window.start, to - window.start, *dialect);
    if (!element)
        return false;
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(window.start + long(element->start)),
                  window.start + long(element->end));
    emit statusChanged();
    return true;
}

void SyntaxEdit::closeTypedStartTag()
{
    const std::optional<TagDialect> dialect = tagDialect();
    if (!dialect || hasSelectedText())
        return;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const TextWindow window = textAround(caret, caret);
    const QByteArray endTag = endTagToClose(window.bytes, caret - window.start, *dialect);
    if (!endTag.isEmpty())
        SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(caret), endTag.constData()); // the caret stays
}

// ---- folding ------------------------------------------------------------------------------------

void SyntaxEdit::setElementFolding(bool on)
{
    m_elementFolding = on;
    updateFolding();
}

// The lexer's properties belong to the document: a loaded document needs them again.
void SyntaxEdit::applyFoldProperties()
{
    const bool folds = m_elementFolding && tagDialect();
    SendScintilla(SCI_SETPROPERTY, "fold", folds ? "1" : "0");
    SendScintilla(SCI_SETPROPERTY, "fold.html", folds ? "1" : "0");
}

void SyntaxEdit::updateFolding()
{
    const bool folds = m_elementFolding && tagDialect();
    applyFoldProperties();
    if (folds) {
        setFolding(BoxedTreeFoldStyle, kFoldMargin);
    } else {
        // Nothing may stay hidden once the margin that shows it is gone.
        if (!SendScintilla(SCI_GETALLLINESVISIBLE))
            SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
        setFolding(NoFoldStyle, kFoldMargin);
    }
    updateChangeNotifications();
}
