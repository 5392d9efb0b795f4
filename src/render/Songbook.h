#pragma once

#include "model/SongSheetText.h"
#include "render/ChordSheet.h"

#include <string>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;

// One song as a songbook page prints it.
struct SongbookSong {
    std::string title;
    std::string byline;   // subtitle and artist
    std::string facts;    // "Key: G   Capo: 2"
    std::vector<std::string> diagrams; // SVG of each chord's voicing, in order of first use
    std::vector<SheetBlock> blocks;    // the lyrics with the chords to print over them
};

// Songbook pages: each song starts on a page of its own with its title, byline, key and capo, the
// diagrams of its chords along the top, then its lyrics with the chords above them. A page breaks
// between sections, a section that does not fit a whole page breaks between its lines, and a
// line with its chords is never parted (one too wide for the page is wrapped at a space and kept
// together). Several songs get a table of contents first. Text is real text (searchable, copyable).
// Needs a Qt GUI application object.
class CSongbook {
public:
    CSongbook(std::vector<SongbookSong> songs, std::string title);

    // The whole songbook as PDF bytes; empty when painting failed.
    std::string RenderPdf(SheetPage page) const;

    // The page and margins of a PDF songbook: a printer set up so paints the same pages.
    static QPageLayout PageLayout(SheetPage page);

    // Paints on a device whose page size and margins are chosen (a printer); false when painting
    // could not start.
    bool Paint(QPagedPaintDevice& device) const;

private:
    std::vector<SongbookSong> m_songs;
    std::string m_title;
};
