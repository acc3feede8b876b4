#pragma once

#include "base/text_file.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QsciScintillaBase;

// The marks that show where lines end while non-printable characters are shown. The component
// keeps every document's lines joined by "\n" and would mark each end "LF"; Velinor marks them
// with the break the document is saved with instead.

// "CR LF", "CR" or "LF".
QString lineEndMark(LineBreak lineBreak);

// Paints `mark` after the end of every visible line that has a line after it, as the component
// paints its own marks: the text in the paper colour on a rounded block of the text colour.
//
// Where the visible lines end is asked of the component only when the view, the text or its
// styling changed since the last paint: the component lays a line out to answer, a long wait for a
// line of a megabyte, and the caret's blink alone repaints twice a second.
class LineEndMarks
{
public:
    void paint(QsciScintillaBase &editor, QPainter &painter, const QString &mark);
    // The text changed (the places of its line ends with it).
    void textChanged() { ++m_textGeneration; }
    // The fonts or the highlighter changed (the widths of the text with them).
    void forget() { m_view = View(); }

private:
    struct View
    {
        long first = -1;
        long last = -1;
        long xOffset = 0;
        long zoom = 0;
        long endStyled = 0;
        long margins = 0;
        QSize area;
        quint64 textGeneration = 0;
        bool operator==(const View &other) const;
    };
    View m_view;
    std::vector<QPoint> m_ends; // the top left of each visible line's end, first to last
    quint64 m_textGeneration = 0;
};
