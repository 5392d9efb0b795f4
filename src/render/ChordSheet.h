#pragma once

#include "render/SheetPaper.h"

#include <string>
#include <vector>

class QPagedPaintDevice;

// A printable chord sheet: diagrams in a grid on portrait pages, five chords (or four scales,
// which are wider) to a row, in the order given, with a title over every page and the page
// number under it. Each diagram is drawn from its SVG text (render/DiagramPainter.h), so the sheet
// shows exactly what an exported diagram shows. Needs a Qt GUI application object.
class CChordSheet {
public:
    CChordSheet(std::vector<std::string> diagrams, std::string title);

    // The whole sheet as PDF bytes; empty when painting failed.
    std::string RenderPdf(SheetPage page) const;

    // Paints the sheet on a device whose page size and margins are already chosen (a printer
    // set up by the print dialog); false when painting could not start.
    bool Paint(QPagedPaintDevice& device) const;

private:
    std::vector<std::string> m_diagrams;
    std::string m_title;
};
