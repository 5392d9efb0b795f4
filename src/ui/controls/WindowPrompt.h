#pragma once

#include <QString>

class QWidget;

// The modal questions and messages of the main window (the save prompt, error boxes). The window
// asks them through this interface so that tests can answer in place of a user.
class CWindowPrompt {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~CWindowPrompt() = default;
    // Yes / No / Cancel question with the information icon; closing the box answers Cancel.
    virtual Answer AskYesNoCancel(QWidget* owner, const QString& caption, const QString& text) = 0;
    // A message with the error icon and an OK button.
    virtual void ShowError(QWidget* owner, const QString& caption, const QString& text) = 0;
};

// The prompt a user sees: Qt message boxes.
class CMessageBoxPrompt : public CWindowPrompt {
public:
    Answer AskYesNoCancel(QWidget* owner, const QString& caption, const QString& text) override;
    void ShowError(QWidget* owner, const QString& caption, const QString& text) override;

    // The text with a zero-width break opportunity after each "/" and within every run of
    // kLongestRun characters that has none, so that a message box wraps a long path or file name
    // instead of growing past the screen's edge.
    static QString Wrappable(const QString& text);
    static constexpr int kLongestRun = 40;
};
