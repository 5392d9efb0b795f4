/*
 * Test double for the window prompt: questions are answered from the front of m_Answers, with
 * Cancel once it is empty, and every question and error text is recorded.
 */
#pragma once

#include "ui/controls/WindowPrompt.h"

#include <QStringList>

#include <deque>

// Answers the window's questions from a script and records what was asked.
class CScriptedPrompt : public CWindowPrompt {
public:
    Answer AskYesNoCancel(QWidget*, const QString&, const QString& text) override
    {
        m_Asked.push_back(text);
        if (m_Answers.empty())
            return Answer::Cancel;
        const Answer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const QString&, const QString& text) override { m_Errors.push_back(text); }

    std::deque<Answer> m_Answers;
    QStringList m_Asked;
    QStringList m_Errors;
};
