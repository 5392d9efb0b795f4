/*
 * Implements the window prompt with Qt message boxes and makes error text wrappable before it is
 * shown.
 */
#include "ui/controls/WindowPrompt.h"

#include <QMessageBox>

CWindowPrompt::Answer CMessageBoxPrompt::AskYesNoCancel(QWidget* owner, const QString& caption,
                                                        const QString& text)
{
    // Yes is the default button. Any result other than Yes or No, including closing the box,
    // counts as Cancel.
    const auto button = QMessageBox::information(
        owner, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

void CMessageBoxPrompt::ShowError(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox::critical(owner, caption, Wrappable(text));
}

QString CMessageBoxPrompt::Wrappable(const QString& text)
{
    constexpr QChar kBreak(0x200B);
    QString wrappable;
    // Room for one extra character in eight covers the inserted breaks in most texts without
    // reallocating.
    wrappable.reserve(text.size() + text.size() / 8);
    int run = 0;
    // Whitespace already lets the box wrap, so it resets the run. A run of 40 other characters
    // gets a break after its 40th, and every "/" gets one too.
    for (const QChar ch : text) {
        wrappable += ch;
        if (ch.isSpace()) {
            run = 0;
            continue;
        }
        // A surrogate pair stays whole.
        if (ch == QLatin1Char('/') || (++run >= kLongestRun && !ch.isHighSurrogate())) {
            wrappable += kBreak;
            run = 0;
        }
    }
    return wrappable;
}
