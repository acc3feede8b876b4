#pragma once

#include <QWidget>

#include <vector>

class DocumentSearcher;

// Marks on the editor's vertical scroll bar: a short line where a match lies in the document, a
// stronger one for the current match. A see-through layer over the scroll bar's track, so the bar
// works as before. The rows are worked out once per result (one line lookup per pixel row, then one
// pass over the matches), not on every paint.
class SearchMarks : public QWidget
{
    Q_OBJECT

public:
    explicit SearchMarks(DocumentSearcher *searcher);

    // Pixel rows of the track that hold a match (for tests and the paint).
    const std::vector<bool> &rows() const { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeOverTrack();
    void computeRows();
    int rowOfPosition(qint64 position) const;

    DocumentSearcher *m_searcher;
    std::vector<bool> m_rows;
    std::vector<qint64> m_rowStarts; // the first byte of each row
    int m_currentRow = -1;
};
