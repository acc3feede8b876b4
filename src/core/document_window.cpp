/*
 * Lets a window refuse to close through an optional check, and reports a new file notice only when
 * its text changes.
 */
#include "core/document_window.h"

#include <QCloseEvent>

bool DocumentWindow::FormCloseQuery()
{
    return !m_closeCheck || m_closeCheck();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void DocumentWindow::setFileNotice(const QString &text)
{
    if (text == m_fileNotice)
        return;
    m_fileNotice = text;
    emit fileNoticeChanged(text);
}
