#pragma once

#include <string>
#include <utility>

// Pictures of diagram SVG text through Qt's SVG renderer, so that the screen, the exported files
// and the printed sheet all show one drawing. Needs a Qt GUI application object (see
// OffscreenGuiSession for programs without a window).
class CDiagramRenderer {
public:
    // PNG bytes of the SVG drawn `width` pixels wide (the height follows the drawing's
    // proportions); empty when the SVG cannot be read or the size is out of range.
    static std::string RenderPng(const std::string& svg, int width);

    // The drawing's own size in its user units (its viewBox), {0, 0} when it cannot be read.
    static std::pair<double, double> NaturalSize(const std::string& svg);

    static constexpr int kMaxWidth = 10000;
    // The width of a PNG diagram when none is asked for, on the command line and in the window.
    static constexpr int kDefaultWidth = 400;
};
