/*
 * Keeps the window title, quitting and dropped files in step with the window's file handler.
 */
#include "ui/main/QuorvelDlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

void CQuorvelDlg::UpdateCaption()
{
    setWindowTitle(m_Files.Caption());
}

void CQuorvelDlg::OnFileQuit()
{
    // When the closing steps fail, quitting stops and the window stays open.
    if (!RunClosingSteps())
        return;
    accept();
}

void CQuorvelDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CQuorvelDlg::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    m_Files.OpenDropped(event->mimeData()->urls());
}
