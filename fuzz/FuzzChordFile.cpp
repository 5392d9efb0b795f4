// A chord file opened as the window opens one (binary form first, then XML), then everything the
// window does with it at once: the displayed view at several base notes, the three copy texts,
// a copy of the shape as the window keeps it, the names of what it sounds and its diagram.
#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/FingeringText.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"

#include "FuzzInputFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzInputFile file("chord.vquor");
    CChordShape loaded;
    loaded.LoadChordFile(file.Write(data, size));
    CChordShape shape;
    shape = loaded;
    for (int note = -1; note < 12; note += 5) {
        shape.SetBaseNote(note);
        const ShapeView view(shape);
        for (int string = 0; string < 6; ++string) {
            for (int fret = 0; fret < 25; ++fret)
                (void)view.CellText(string, fret, ShapeView::NoteLabel::Pitch);
        }
        (void)view.ContainedNotesText();
        (void)view.ContainedPitchesText();
        (void)HorizontalFingeringText(view, note > 0, true);
        (void)VerticalFingeringText(view, note > 0, false);
        (void)TabChordText(view);
        (void)NameSounding(SoundingNotesOf(view, note > 0 ? note : 0)).Names();
        DiagramOptions options;
        options.labels = note > 0 ? DiagramLabels::Intervals : DiagramLabels::Fingers;
        options.leftHanded = note > 5;
        (void)CDiagramWriter::Write(view, CDiagramWriter::ShapeName(shape), options);
    }
    return 0;
}
