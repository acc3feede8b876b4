#pragma once

#include "editor/document_searcher.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SearchMarks;
class SyntaxEdit;

// The bar under a document's editor that finds and replaces: it searches as the text is typed,
// shows how many matches there are and which one is selected ("3 z 17"), says when the search went
// round the end of the document, and says in place why a regular expression does not compile.
// Not modal: the editor stays usable while it is open. Enter finds the next match, Shift+Enter the
// previous one, Escape closes the bar and returns to the text; in the replacement field Enter replaces
// the selected match and finds the next one, Alt+Enter replaces all.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Find, Replace };

    explicit FindBar(SyntaxEdit *editor, QWidget *parent = nullptr);

    // Shows the bar with the replace row or without it, the selected text (a short one on one line)
    // or the last text looked for in the field, and the focus there.
    void open(Mode mode);
    // F3 and Shift+F3: the next or previous match of the text in the field.
    void findNext();
    void findPrevious();
    void close();
    void replaceAllMatches();

    DocumentSearcher *searcher() const { return m_searcher; }
    QLineEdit *findField() const { return m_findField; }
    QLineEdit *replaceField() const { return m_replaceField; }
    QLabel *countLabel() const { return m_count; }
    QLabel *noticeLabel() const { return m_notice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchAgain();
    void showResults();
    void showStep(DocumentSearcher::Step step, DocumentSearcher::Direction direction);
    void setNotice(const QString &text, bool error);
    void remember() const;
    SearchOptions currentOptions() const;

    SyntaxEdit *m_editor;
    DocumentSearcher *m_searcher;
    SearchMarks *m_marks;
    QLineEdit *m_findField;
    QLineEdit *m_replaceField;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QCheckBox *m_regularExpression;
    QCheckBox *m_inSelection;
    QLabel *m_count;
    QLabel *m_notice;
    QWidget *m_replaceRow;
    QWidget *m_replaceLabel;
    bool m_freshScope = false; // the next search takes the selection as its scope
    qint64 m_typingStart = 0; // the match shown while typing is the first at or after this byte
};
