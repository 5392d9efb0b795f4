// A chord file opened as the window opens one (binary form first, then XML), then everything the
// window does with it at once: the displayed view at every base note, the three copy texts, the
// notes it holds, and a copy of the shape as the window keeps it.
#include "model/ChordShape.h"
#include "model/FingeringText.h"

#include "FuzzInputFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzInputFile file("chord.vquor");
    const std::string& path = file.Write(data, size);
    CChordShape loaded;
    if (!loaded.LoadBinaryFile(path))
        loaded.LoadXmlFile(path);
    CChordShape shape;
    shape = loaded;
    for (int note = -1; note < 12; note += 5) {
        shape.SetBaseNote(note);
        shape.RefreshExtent(true);
        for (int string = 0; string < 6; ++string) {
            for (int fret = 0; fret < 25; ++fret) {
                (void)shape.GetDisplayedMark(string, fret);
                (void)shape.IsBaseNoteCell(string, fret);
            }
        }
        (void)HorizontalFingeringText(shape, note > 0, true);
        (void)VerticalFingeringText(shape, note > 0, false);
        (void)TabChordText(shape);
        (void)shape.ContainedNotes();
        (void)shape.ContainedPitches();
        (void)shape.PitchCells();
        (void)shape.CountMarks();
    }
    return 0;
}
