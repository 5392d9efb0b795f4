#pragma once

#include <QLabel>

// A one-line label that never cuts its text silently: a text wider than the label ends in "…",
// and its tooltip then shows the whole text (above any tooltip of its own). Translated captions
// and chord names vary in length, while the window places its labels at fixed sizes.
class CElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // True when the text does not fit and is shown shortened.
    bool IsElided() const;
    // The text as drawn: the whole text, or its start with "…".
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int AvailableWidth() const;
};
