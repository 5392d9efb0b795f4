#pragma once

#include "ui/controls/ControlPlacer.h"

#include <QImage>
#include <QString>
#include <QWidget>

class CCommandBindings;
class CShadeButtonST;

// The band below the fretboard: "Play", "Play chord" and "Options". It says which button was
// pressed and greys the play buttons while nothing can be played; what a press does is the
// window's wiring.
//
// Its controls are drawn in the window's coordinates and keep their numbers
// (resources/ControlIds.h): the placer the window passes in puts each one at its drawn place
// inside the band and registers it.
class CPlayBarView : public QWidget {
    Q_OBJECT

public:
    using Placer = CControlPlacer::Place;

    CPlayBarView(QWidget* client, const Placer& place);

    // The band spans the client area's width: the play buttons stay centred, 10 pixels apart,
    // and Options keeps to the right edge.
    void SetWidth(int width);
    void ApplyTexts(const QString& playNotes, const QString& playChord, const QString& options);
    // The play buttons show the picture; every button gets the window's soft face.
    void SetPlayPicture(const QImage& picture);
    // Whether a playing can start; Options stays available either way.
    void SetPlayEnabled(bool enabled);
    // The play keys press the buttons, so they do what a click does, and nothing while greyed.
    void BindCommands(CCommandBindings& commands);

signals:
    void playNotes();
    void playChord();
    void options();

private:
    CShadeButtonST* m_BTNPlayNotes = nullptr;
    CShadeButtonST* m_BTNPlayChord = nullptr;
    CShadeButtonST* m_BTNOptions = nullptr;
};
