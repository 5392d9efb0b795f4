#pragma once

#include <array>
#include <string>

class CChordShape;

// What a diagram is drawn from: the shape as displayed (a moveable shape already moved to its
// selected base note). Filled from the displayed view of a shape; the writer evaluates nothing
// itself.
struct DiagramInput {
    static constexpr int kStringCount = 6;   // 0 = high e .. 5 = low E
    static constexpr int kFretCount = 25;    // frets 0..24

    struct Cell {
        std::string mark;      // "" is no mark
        int note = -1;         // pitch class 0..11 of the cell, -1 for none
        bool baseNote = false; // the cell sounds the selected base note
    };

    std::string name;                      // drawn above the diagram and used as its title
    bool scale = false;                    // a scale is drawn as a horizontal fretboard
    int baseNote = -1;                     // the root for interval labels
    std::array<std::string, kStringCount> tuningNames;
    std::array<std::array<Cell, kFretCount>, kStringCount> cells;
};

enum class DiagramLabels { Fingers, Notes, Intervals };

struct DiagramOptions {
    DiagramLabels labels = DiagramLabels::Fingers;
    bool leftHanded = false;   // mirrored: the low E string (chords) or the nut (scales) on the right
    int width = 0;             // width attribute in pixels; 0 keeps the drawing's own size
};

// Draws a shape as chord books do, as plain SVG 1.1 text: a chord as a vertical box of the six
// strings (low E on the left) with its frets, a scale as a horizontal fretboard. The same input
// and options always give the same bytes, so files can be compared and cached. Coordinates are
// written with a fixed decimal point whatever the locale, and text uses a generic font family.
class CDiagramWriter {
public:
    static std::string Write(const DiagramInput& input, const DiagramOptions& options);

    // The shape as the grid shows it at its selected base note. A moveable shape's stored name
    // lacks its root ("m7 (E shape)"), so the base note is put in front, as the chord list does.
    static DiagramInput InputFromShape(const CChordShape& shape);

    // "fingers", "notes", "intervals"; false for anything else.
    static bool ParseLabels(const std::string& text, DiagramLabels& labels);
    // The interval of a note above a root within one octave: "R", "b2", "2", "b3" ... "7".
    static std::string IntervalName(int root, int note);
};
