/*
 * Draws a small rounded tag naming the line break ("CR", "LF", "CR LF") just after the end of each
 * shown line, over the editor's viewport, in the default style's colours swapped. paint() caches
 * the pixel end point of every shown line, keyed by a View of scroll position, zoom, margins,
 * size, styling progress and m_textGeneration, and measures them again only when one of these
 * changes.
 */
#include "editor/line_end_marks.h"

#include <Qsci/qsciscintillabase.h>

#include <QPainter>
#include <QPainterPath>

QString lineEndMark(LineBreak lineBreak)
{
    // CRLF, and any value not named, gives "CR LF".
    switch (lineBreak) {
    case LineBreak::CR:
        return QStringLiteral("CR");
    case LineBreak::LF:
        return QStringLiteral("LF");
    case LineBreak::CRLF:
        break;
    }
    return QStringLiteral("CR LF");
}

bool LineEndMarks::View::operator==(const View &other) const
{
    // The key holds every value the cached end points depend on.
    return first == other.first && last == other.last && xOffset == other.xOffset && zoom == other.zoom
           && endStyled == other.endStyled && margins == other.margins && area == other.area
           && textGeneration == other.textGeneration;
}

void LineEndMarks::paint(QsciScintillaBase &editor, QPainter &painter, const QString &mark)
{
    using Sci = QsciScintillaBase;
    View view;
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    view.first = editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    // The last line has no line break, so it gets no mark: with 10 lines the marks go on lines up
    // to 8. The +1 covers a partly shown bottom row.
    view.last = std::min(lines - 2, view.first + editor.SendScintilla(Sci::SCI_LINESONSCREEN) + 1);
    if (view.last < view.first)
        return;
    // The widths of margins 0 to 4 are summed; the text area starts after them, and the marks are
    // clipped to it.
    for (unsigned long margin = 0; margin < 5; ++margin)
        view.margins += editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin);
    view.xOffset = editor.SendScintilla(Sci::SCI_GETXOFFSET);
    view.zoom = editor.SendScintilla(Sci::SCI_GETZOOM);
    // Styling progress is part of the key, so end points are measured again as more of the text
    // gets styled.
    view.endStyled = editor.SendScintilla(Sci::SCI_GETENDSTYLED);
    view.area = editor.viewport()->size();
    view.textGeneration = m_textGeneration;
    const QRect textArea = editor.viewport()->rect().adjusted(int(view.margins), 0, 0, 0);

    if (!(view == m_view)) {
        m_view = view;
        m_ends.clear();
        for (long line = view.first; line <= view.last; ++line) {
            const long end = editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
            m_ends.emplace_back(int(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, end)),
                                int(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, end)));
        }
    }

    const long style = Sci::STYLE_DEFAULT;
    // The component gives colours as BGR packed in a long: the low byte is red, the high byte
    // blue.
    const auto colour = [](long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); };
    const QColor ink = colour(editor.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style)));
    const QColor paper = colour(editor.SendScintilla(Sci::SCI_STYLEGETBACK, static_cast<unsigned long>(style)));
    // The first shown line's height is used for every tag.
    const int lineHeight = int(editor.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(view.first)));
    const int textWidth = painter.fontMetrics().horizontalAdvance(mark);

    painter.save();
    painter.setClipRect(textArea, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const QPoint &end : m_ends) {
        // Two pixels after the last character, so the caret standing there stays visible.
        const QRectF block(end.x() + 2, end.y() + 1, textWidth + 4, lineHeight - 2);
        // Tags scrolled wholly out of the text area sideways are skipped.
        if (block.right() < textArea.left() || block.left() > textArea.right())
            continue;
        QPainterPath shape;
        shape.addRoundedRect(block, 2, 2);
        painter.fillPath(shape, ink);
        painter.setPen(paper);
        painter.drawText(block, Qt::AlignCenter, mark);
    }
    painter.restore();
}
