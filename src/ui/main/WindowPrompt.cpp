/*
 * Shows the window's questions and errors as standard message boxes: a Yes/No/Cancel question
 * whose pressed button is mapped onto Answer, and a critical error box.
 */
#include "ui/main/WindowPrompt.h"

#include <QMessageBox>

CWindowPrompt::Answer CMessageBoxPrompt::AskYesNoCancel(QWidget* owner, const QString& caption,
                                                        const QString& text)
{
    const auto button = QMessageBox::information(
        owner, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    // Any other result from the box counts as Cancel.
    return Answer::Cancel;
}

void CMessageBoxPrompt::ShowError(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox::critical(owner, caption, text);
}
