// The lines a page check found something on, marked in the bookmark margin until the next check or
// until the line's text changes.

#include "editor/syntax_edit.h"
#include "editor/syntax_edit_private.h"

void SyntaxEdit::defineCheckMarker()
{
    SendScintilla(SCI_MARKERDEFINE, static_cast<unsigned long>(kCheckMarker), static_cast<long>(SC_MARK_CIRCLE));
    SendScintilla(SCI_MARKERSETFORE, static_cast<unsigned long>(kCheckMarker), static_cast<long>(0x000080)); // BGR
    SendScintilla(SCI_MARKERSETBACK, static_cast<unsigned long>(kCheckMarker), static_cast<long>(0x3030e0));
}

std::vector<int> SyntaxEdit::setCheckMarks(const std::vector<int> &lines)
{
    SendScintilla(SCI_MARKERDELETEALL, static_cast<unsigned long>(kCheckMarker));
    std::vector<int> handles;
    handles.reserve(lines.size());
    const int count = lineCount();
    int lastLine = -1;
    int lastHandle = -1;
    for (int line : lines) {
        if (line < 1 || line > count) {
            handles.push_back(-1);
            continue;
        }
        if (line != lastLine) { // one mark per line, shared by its findings
            lastLine = line;
            lastHandle = int(SendScintilla(SCI_MARKERADD, static_cast<unsigned long>(line - 1),
                                           static_cast<long>(kCheckMarker)));
        }
        handles.push_back(lastHandle);
    }
    m_hasCheckMarks = lastHandle >= 0;
    updateGutter();
    return handles;
}

void SyntaxEdit::clearCheckMarks()
{
    SendScintilla(SCI_MARKERDELETEALL, static_cast<unsigned long>(kCheckMarker));
    m_hasCheckMarks = false;
    updateGutter();
}

int SyntaxEdit::checkMarkLine(int handle) const
{
    if (handle < 0)
        return 0;
    const long line = const_cast<SyntaxEdit *>(this)->SendScintilla(SCI_MARKERLINEFROMHANDLE, static_cast<unsigned long>(handle));
    return line < 0 ? 0 : int(line) + 1;
}

bool SyntaxEdit::hasCheckMarks() const
{
    return m_hasCheckMarks
           && const_cast<SyntaxEdit *>(this)->SendScintilla(SCI_MARKERNEXT, 0UL, static_cast<long>(1 << kCheckMarker)) >= 0;
}

void SyntaxEdit::unmarkChangedLines(long position, long length, bool deletion)
{
    const long first = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    long last = first;
    if (deletion) {
        const long end = position + length;
        last = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
        // Whole lines taken away leave the line after them as it was.
        if (last > first && SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(first)) == position
            && SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(last)) == end)
            --last;
    }
    bool removed = false;
    for (long line = first; line <= last; ++line) {
        if (!(SendScintilla(SCI_MARKERGET, static_cast<unsigned long>(line)) & (1 << kCheckMarker)))
            continue;
        SendScintilla(SCI_MARKERDELETE, static_cast<unsigned long>(line), static_cast<long>(kCheckMarker));
        removed = true;
    }
    // Looking for the marks left costs a pass over the lines: only when one went.
    if (removed && !hasCheckMarks()) {
        m_hasCheckMarks = false;
        updateGutter();
    }
}
