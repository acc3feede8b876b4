/*
 * Draws search-match marks on a see-through child widget laid over the groove of the editor's
 * vertical scroll bar. The constructor parents the widget to that bar and watches the bar's resize
 * and show events to keep the widget in place. It also recomputes when the searcher reports new
 * results. computeRows maps each pixel row to the byte where its first displayed line starts, then
 * walks the matches once to flag rows. paintEvent only reads those flags and the current row.
 */
#include "editor/search_marks.h"

#include "editor/document_searcher.h"
#include "editor/syntax_edit.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;
}

SearchMarks::SearchMarks(DocumentSearcher *searcher)
    : QWidget(searcher->editor()->verticalScrollBar()), m_searcher(searcher)
{
    setObjectName(QStringLiteral("SearchMarks"));
    // Clicks and drags fall through to the scroll bar beneath, so the bar behaves as if the layer
    // were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The bar's resize and show events reach eventFilter, which keeps this layer on the groove and
    // the rows in step with its height.
    parentWidget()->installEventFilter(this);
    connect(searcher, &DocumentSearcher::resultsChanged, this, [this] {
        computeRows();
        update();
    });
    placeOverTrack();
    show();
}

bool SearchMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        placeOverTrack();
        computeRows();
    }
    return QWidget::eventFilter(watched, event);
}

void SearchMarks::placeOverTrack()
{
    // The parent is the vertical scroll bar given to the constructor, so this cast holds.
    auto *bar = static_cast<QScrollBar *>(parentWidget());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.pageStep = bar->pageStep();
    // The groove is asked of the style with the bar's own range, position and page step, so the
    // marks span the slider's travel and not the arrow buttons.
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    // A style that reports no groove leaves the layer over the whole bar.
    setGeometry(groove.isValid() ? groove : bar->rect());
    raise();
}

void SearchMarks::computeRows()
{
    const int height = this->height();
    // Every row is cleared first, so no results or a zero-height layer leave no marks.
    m_rows.assign(size_t(std::max(height, 0)), false);
    m_rowStarts.clear();
    m_currentRow = -1;
    const std::vector<TextMatch> &matches = m_searcher->matches();
    if (height <= 0 || matches.empty())
        return;
    SyntaxEdit *editor = m_searcher->editor();
    // The track shows the displayed lines (the bar scrolls by them): row r begins at this byte.
    const long shownLines = std::max(1L, editor->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE,
                                                               editor->SendScintilla(Sci::SCI_GETLINECOUNT)));
    m_rowStarts.resize(size_t(height));
    for (int row = 0; row < height; ++row) {
        const long shown = long(qint64(row) * shownLines / height);
        const long line = editor->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shown));
        m_rowStarts[size_t(row)] = editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    }
    // The row only moves forward, so this single pass expects matches in ascending start order;
    // each match lands in the last row whose start is at or before it (row starts 0, 40, 90 put a
    // match at 60 in row 1).
    int row = 0;
    for (const TextMatch &match : matches) {
        while (row + 1 < height && m_rowStarts[size_t(row + 1)] <= match.start)
            ++row;
        m_rows[size_t(row)] = true;
    }
    const int current = m_searcher->currentIndex();
    if (current >= 0)
        m_currentRow = rowOfPosition(matches[size_t(current)].start);
}

int SearchMarks::rowOfPosition(qint64 position) const
{
    // upper_bound finds the first row starting after the position, and the row before it is the
    // answer; a position before row 0's start still gives row 0.
    const auto after = std::upper_bound(m_rowStarts.begin(), m_rowStarts.end(), position);
    return std::max(0, int(after - m_rowStarts.begin()) - 1);
}

void SearchMarks::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Match marks take the right half of the layer, at least 3 pixels wide; the current match gets
    // a 3-pixel band across the whole width, centred on its row.
    const int markWidth = std::max(3, width() / 2);
    const int x = width() - markWidth;
    const QColor match(0xE0, 0xA0, 0x00);
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row])
            painter.fillRect(x, int(row), markWidth, 2, match);
    if (m_currentRow >= 0)
        painter.fillRect(0, m_currentRow - 1, width(), 3, QColor(0xFF, 0x60, 0x00));
}
