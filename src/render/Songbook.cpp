/*
 * Lays out songs on paged devices and paints them. For each song, SongbookPainter builds groups of
 * Units (header, diagram rows, lyric blocks); each Unit carries its height and a closure that
 * paints it at a given top. Paginate packs these into pages that fit the page height minus a
 * footer. Paint first lays out every song, and with more than one song it adds a contents list;
 * only then does it open the painter and paint each page with its number. All measuring uses the
 * target device's font metrics, so a layout is valid only for the device it was measured on.
 */
#include "render/Songbook.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// This margin applies on every side through PageLayout; RenderPdf sets the layout on its writer,
// while Paint takes the device's margins as they are.
constexpr double kMarginMm = 15;
constexpr int kDiagramColumns = 8;
// PDF device units are dots at 300 per inch, so every width and height below is in those units
// when rendering a PDF.
constexpr int kPdfResolution = 300;

struct Fonts {
    QFont title;
    QFont byline;
    QFont heading;
    QFont lyrics;
    QFont chords;
    QFont comment;
    QFont tab;
    QFont pageNumber;
};

// Sizes are in points and so do not depend on the device. The generic family names plus style
// hints let Qt pick an installed font.
Fonts MakeFonts()
{
    Fonts fonts;
    QFont sans(QStringLiteral("sans-serif"));
    sans.setStyleHint(QFont::SansSerif);
    fonts.title = sans;
    fonts.title.setPointSizeF(18);
    fonts.title.setBold(true);
    fonts.byline = sans;
    fonts.byline.setPointSizeF(10);
    fonts.heading = sans;
    fonts.heading.setPointSizeF(10);
    fonts.heading.setBold(true);
    fonts.lyrics = sans;
    fonts.lyrics.setPointSizeF(11);
    fonts.chords = sans;
    fonts.chords.setPointSizeF(10);
    fonts.chords.setBold(true);
    fonts.comment = sans;
    fonts.comment.setPointSizeF(10);
    fonts.comment.setItalic(true);
    fonts.tab = QFont(QStringLiteral("monospace"));
    fonts.tab.setStyleHint(QFont::Monospace);
    fonts.tab.setPointSizeF(9);
    fonts.pageNumber = sans;
    fonts.pageNumber.setPointSizeF(8);
    return fonts;
}

// Something printed one below the other: its height and how it paints itself with its top at y.
struct Unit {
    double height = 0;
    std::function<void(QPainter&, double top)> paint;
    // keepWithNext chains a unit to the one after it, so Paginate moves them to a new page
    // together.
    bool keepWithNext = false; // a part of a wrapped line: on the page of the part after it
};

// Units kept on one page when they fit on one.
using Group = std::vector<Unit>;

struct SongLayout {
    std::vector<Group> groups;
};

// Lays out and paints: measuring needs the device, so the layout is made when painting starts.
class SongbookPainter {
public:
    // Width and height are taken from the device in its own units. The footer reserves two
    // page-number line heights at the bottom of each page.
    SongbookPainter(QPagedPaintDevice& device, const std::vector<SongbookSong>& songs, const std::string& title)
        : m_device(device), m_songs(songs), m_title(title), m_fonts(MakeFonts())
    {
        m_width = device.width();
        m_height = device.height();
        m_footer = Metrics(m_fonts.pageNumber).height() * 2;
    }

    bool Paint();

private:
    // Metrics are bound to the device, so widths match its resolution.
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &m_device); }
    std::vector<std::vector<Unit>> Paginate(const std::vector<Group>& groups) const;
    SongLayout LayoutSong(const SongbookSong& song);
    Unit TextUnit(const QFont& font, const std::string& text, double spaceAfter = 0, QColor colour = Qt::black) const;
    std::vector<Unit> LineUnits(const SheetLine& line) const;
    std::vector<SheetLine> WrappedToWidth(const SheetLine& line) const;
    Unit LyricsUnit(const SheetLine& line) const;

    QPagedPaintDevice& m_device;
    const std::vector<SongbookSong>& m_songs;
    std::string m_title;
    Fonts m_fonts;
    double m_width = 0;
    double m_height = 0;
    double m_footer = 0;
    std::vector<std::unique_ptr<QSvgRenderer>> m_renderers;
};

// The height is one line plus spaceAfter. The closure copies the font, text and ascent, and puts
// the baseline at top plus ascent.
Unit SongbookPainter::TextUnit(const QFont& font, const std::string& text, double spaceAfter, QColor colour) const
{
    const QFontMetricsF metrics = Metrics(font);
    const QString shown = QString::fromStdString(text);
    return {metrics.height() + spaceAfter, [font, shown, colour, ascent = metrics.ascent()](QPainter& painter, double top) {
                painter.setFont(font);
                painter.setPen(colour);
                painter.drawText(QPointF(0, top + ascent), shown);
            }};
}

// A lyric line wider than the page is parted at its last space that fits (a word wider than the
// page at its last character that fits); the chords go with the part they stand over. Only a
// line's first kMaxLineBytes are measured: no printed line holds more, and a damaged file's
// megabyte-long line is parted without measuring it whole again and again.
std::vector<SheetLine> SongbookPainter::WrappedToWidth(const SheetLine& line) const
{
    // Lines longer than this are cut without measuring their whole length.
    constexpr size_t kMaxLineBytes = 600;
    const QFontMetricsF metrics = Metrics(m_fonts.lyrics);
    const auto width = [&](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    std::vector<SheetLine> parts;
    SheetLine rest = line;
    // The loop runs while the rest is too long in bytes or too wide; each pass cuts off one part
    // that fits.
    while (rest.text.size() > kMaxLineBytes || width(rest.text) > m_width) {
        const std::string_view text = rest.text;
        const size_t limit = std::min(text.size(), kMaxLineBytes);
        // The last space, else the last character boundary, whose part before it fits the width:
        // searched by halves, each measure of a part being as long as the part.
        std::vector<size_t> spaces;
        // Only spaces within the measured limit count. A space at position 0 is skipped because
        // cutting there would leave an empty first part.
        for (size_t space = text.find(' '); space != std::string::npos && space <= limit; space = text.find(' ', space + 1))
            if (space > 0)
                spaces.push_back(space);
        // Searches by halves, which works because a longer prefix is never narrower. Example:
        // spaces at 5, 11 and 18, where the prefixes up to 5 and 11 fit and the one up to 18 does
        // not, give the cut 11.
        const auto lastFitting = [&](const std::vector<size_t>& cuts) -> size_t {
            size_t low = 0;
            size_t high = cuts.size(); // cuts[0, low) fit, cuts[high, ...) do not
            while (low < high) {
                const size_t middle = (low + high) / 2;
                if (width(text.substr(0, cuts[middle])) <= m_width)
                    low = middle + 1;
                else
                    high = middle;
            }
            return low == 0 ? std::string::npos : cuts[low - 1];
        };
        size_t cut = lastFitting(spaces);
        size_t next = cut + 1; // the second part begins after the space
        if (cut == std::string::npos) {
            std::vector<size_t> boundaries;
            // A boundary is a byte that does not have the form 10xxxxxx, or the end of the text,
            // so a multi-byte UTF-8 character is never split.
            for (size_t b = 1; b <= limit; ++b)
                if (b == text.size() || (static_cast<unsigned char>(text[b]) & 0xC0) != 0x80)
                    boundaries.push_back(b);
            cut = lastFitting(boundaries);
            if (cut == std::string::npos)
                cut = boundaries.empty() ? text.size() : boundaries.front(); // not even one character fits
            next = cut;
        }
        SheetLine first {line.kind, std::string(text.substr(0, cut)), {}};
        SheetLine second {line.kind, std::string(text.substr(next)), {}};
        // A chord before next goes in the first part, clamped to cut, so a chord on the dropped
        // space ends that part. The others shift left by next. Example: cut 11, next 12, a chord
        // at 14 becomes 2.
        for (const SheetLine::Chord& chord : rest.chords) {
            if (chord.position < next)
                first.chords.push_back({std::min(chord.position, cut), chord.text});
            else
                second.chords.push_back({chord.position - next, chord.text});
        }
        parts.push_back(std::move(first));
        rest = std::move(second);
    }
    parts.push_back(std::move(rest));
    return parts;
}

Unit SongbookPainter::LyricsUnit(const SheetLine& line) const
{
    const QFontMetricsF lyricMetrics = Metrics(m_fonts.lyrics);
    const QFontMetricsF chordMetrics = Metrics(m_fonts.chords);
    const QString text = QString::fromStdString(line.text);
    // Each chord stands over the first letter of its syllable; one that would run into the chord
    // before it moves right, by a space.
    std::vector<std::pair<double, QString>> chords;
    double chordEnd = 0;
    const double space = chordMetrics.horizontalAdvance(QLatin1Char(' '));
    for (const SheetLine::Chord& chord : line.chords) {
        double x = 0;
        // A chord past the end of the text is placed one lyric space beyond the text per extra
        // byte. Example: a 10-byte text and a chord at 12 give the text's width plus two spaces.
        if (chord.position <= line.text.size())
            x = lyricMetrics.horizontalAdvance(QString::fromStdString(line.text.substr(0, chord.position)));
        else
            x = lyricMetrics.horizontalAdvance(text) +
                lyricMetrics.horizontalAdvance(QLatin1Char(' ')) * static_cast<double>(chord.position - line.text.size());
        // Example: the previous chord ends at 100 and a space is 8, so a chord measured at 104
        // moves to 108.
        if (!chords.empty() && x < chordEnd + space)
            x = chordEnd + space;
        const QString shown = QString::fromStdString(chord.text);
        chords.emplace_back(x, shown);
        chordEnd = x + chordMetrics.horizontalAdvance(shown);
    }
    const double chordHeight = chords.empty() ? 0 : chordMetrics.height();
    // A line with chords but no text keeps only the chord row. An empty line without chords keeps
    // a full lyric line, which shows as a blank line.
    const double lyricHeight = line.text.empty() && !chords.empty() ? 0 : lyricMetrics.height();
    return {chordHeight + lyricHeight,
            [chords, text, chordHeight, lyricHeight, this, chordAscent = chordMetrics.ascent(),
             lyricAscent = lyricMetrics.ascent()](QPainter& painter, double top) {
                painter.setFont(m_fonts.chords);
                painter.setPen(QColor(0x1a, 0x4f, 0x9c));
                for (const auto& [x, shown] : chords)
                    painter.drawText(QPointF(x, top + chordAscent), shown);
                if (lyricHeight > 0) {
                    painter.setFont(m_fonts.lyrics);
                    painter.setPen(Qt::black);
                    painter.drawText(QPointF(0, top + chordHeight + lyricAscent), text);
                }
            }};
}

std::vector<Unit> SongbookPainter::LineUnits(const SheetLine& line) const
{
    // Headings, comments and tab lines each become a single unit without wrapping; only lyric
    // lines go on to be wrapped.
    switch (line.kind) {
    case SheetLine::Kind::Heading:
        return {TextUnit(m_fonts.heading, line.text, 0, QColor(0x44, 0x44, 0x44))};
    case SheetLine::Kind::Comment:
        return {TextUnit(m_fonts.comment, line.text, 0, QColor(0x55, 0x55, 0x55))};
    case SheetLine::Kind::Tab:
        return {TextUnit(m_fonts.tab, line.text)};
    case SheetLine::Kind::Lyrics:
        break;
    }
    // The parts of a wrapped line stay together on a page.
    std::vector<Unit> parts;
    for (const SheetLine& part : WrappedToWidth(line)) {
        parts.push_back(LyricsUnit(part));
        parts.back().keepWithNext = true;
    }
    // The last part does not chain on, so the next line of the block can start a new page.
    parts.back().keepWithNext = false;
    return parts;
}

SongLayout SongbookPainter::LayoutSong(const SongbookSong& song)
{
    SongLayout layout;
    // The gap between blocks is 0.6 of a lyric line; diagram rows and blocks add half of it below
    // themselves, and the song's facts line adds all of it.
    const double gap = Metrics(m_fonts.lyrics).height() * 0.6;
    Group header;
    // An empty title prints as "-".
    header.push_back(TextUnit(m_fonts.title, song.title.empty() ? std::string("-") : song.title));
    if (!song.byline.empty())
        header.push_back(TextUnit(m_fonts.byline, song.byline));
    if (!song.facts.empty())
        header.push_back(TextUnit(m_fonts.byline, song.facts, gap));
    layout.groups.push_back(std::move(header));

    // The diagrams in rows of equal cells along the top, each drawn at the cell's width.
    const double cell = m_width / kDiagramColumns;
    Group diagrams;
    Unit row;
    std::vector<std::pair<QSvgRenderer*, double>> rowItems; // renderer and height
    const auto closeRow = [&]() {
        if (rowItems.empty())
            return;
        double height = 0;
        for (const auto& item : rowItems)
            height = std::max(height, item.second);
        // A row is as tall as its tallest diagram plus half a gap. Each diagram is drawn at its
        // stored height and its own proportions, centred in its cell.
        diagrams.push_back({height + gap * 0.5, [rowItems, cell](QPainter& painter, double top) {
                                double x = 0;
                                for (const auto& [renderer, itemHeight] : rowItems) {
                                    const QSizeF box = renderer->viewBoxF().size();
                                    const double width = itemHeight * box.width() / box.height();
                                    renderer->render(&painter, QRectF(x + (cell - width) / 2, top, width, itemHeight));
                                    x += cell;
                                }
                            }});
        rowItems.clear();
    };
    for (const std::string& svg : song.diagrams) {
        auto renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(svg));
        const QRectF box = renderer->viewBoxF();
        // An SVG that cannot be read, or whose viewBox is empty, is left out of the row without a
        // message.
        if (!renderer->isValid() || box.width() <= 0 || box.height() <= 0)
            continue;
        // Example: a 100-unit cell gives a width of 88, so a 120×160 viewBox gives a height of
        // about 117.3.
        const double width = cell * 0.88;
        rowItems.emplace_back(renderer.get(), width * box.height() / box.width());
        // The row keeps a raw pointer while m_renderers takes ownership, so each renderer lives as
        // long as the painter that paints its closure.
        m_renderers.push_back(std::move(renderer));
        if (static_cast<int>(rowItems.size()) == kDiagramColumns)
            closeRow();
    }
    closeRow();
    // Each row of diagrams may stand on its own page only when they fill more than one.
    for (Unit& unit : diagrams)
        layout.groups.push_back({std::move(unit)});

    for (const SheetBlock& block : song.blocks) {
        Group group;
        for (const SheetLine& line : block.lines)
            for (Unit& unit : LineUnits(line))
                group.push_back(std::move(unit));
        // Blocks that produce no units add no group and no gap.
        if (group.empty())
            continue;
        group.back().height += gap * 0.5;
        layout.groups.push_back(std::move(group));
    }
    return layout;
}

// Pages of units: a group goes whole onto the page when it fits, else onto the next page when it
// fits a page, else it fills pages line by line; the parts of a wrapped line likewise, unless they
// are more than a page.
std::vector<std::vector<Unit>> SongbookPainter::Paginate(const std::vector<Group>& groups) const
{
    // Units fill the page from the top down to the footer.
    const double body = m_height - m_footer;
    std::vector<std::vector<Unit>> pages(1);
    double y = 0;
    // Starts a new page only if something is already on this one and the height fits a page.
    // Example: body 1000, y 900, height 200 moves to a new page; a height of 1200 instead flows
    // from y.
    const auto keepTogether = [&](double height) {
        if (y + height > body && y > 0 && height <= body) {
            pages.emplace_back();
            y = 0;
        }
    };
    for (const Group& group : groups) {
        double height = 0;
        for (const Unit& unit : group)
            height += unit.height;
        keepTogether(height);
        // A chain is a run of units joined by keepWithNext, ending at the first unit without it or
        // at the group's end.
        for (size_t first = 0; first < group.size();) {
            size_t end = first;
            double chain = 0;
            do
                chain += group[end].height;
            while (group[end++].keepWithNext && end < group.size());
            keepTogether(chain);
            for (size_t i = first; i < end; ++i) {
                // This per-unit break is what lets groups or chains taller than a page spill over
                // page by page.
                if (y + group[i].height > body && y > 0) {
                    pages.emplace_back();
                    y = 0;
                }
                pages.back().push_back(group[i]);
                y += group[i].height;
            }
            first = end;
        }
    }
    return pages;
}

bool SongbookPainter::Paint()
{
    std::vector<std::vector<std::vector<Unit>>> songPages;
    for (const SongbookSong& song : m_songs)
        songPages.push_back(Paginate(LayoutSong(song).groups));

    // Several songs: a table of contents first, its page numbers counting its own pages.
    std::vector<std::vector<Unit>> contents;
    // The contents list is added only for more than one song.
    if (m_songs.size() > 1) {
        const QFontMetricsF metrics = Metrics(m_fonts.lyrics);
        std::vector<Group> groups {{TextUnit(m_fonts.title, m_title.empty() ? std::string("Contents") : m_title,
                                             metrics.height())}};
        // On the first pass contents is empty, so numbering starts at 1; the second pass counts
        // the contents pages the first pass produced. Example: one contents page and songs of 2, 1
        // and 3 pages give 2, 4 and 5.
        for (int pass = 0; pass < 2; ++pass) {
            groups.resize(1);
            int page = static_cast<int>(contents.size()) + 1;
            for (size_t i = 0; i < m_songs.size(); ++i) {
                const QString title = QString::fromStdString(m_songs[i].title);
                const QString number = QString::number(page);
                const double width = m_width;
                const QFont font = m_fonts.lyrics;
                groups.push_back({{metrics.height() * 1.2, [title, number, width, font, ascent = metrics.ascent()](
                                                              QPainter& painter, double top) {
                                       painter.setFont(font);
                                       painter.setPen(Qt::black);
                                       painter.drawText(QPointF(0, top + ascent), title);
                                       // The number is right-aligned in a rect two ascents high at
                                       // the entry's top.
                                       painter.drawText(QRectF(0, top, width, ascent * 2), Qt::AlignRight | Qt::AlignTop, number);
                                   }}});
                page += static_cast<int>(songPages[i].size());
            }
            contents = Paginate(groups);
        }
    }

    QPainter painter;
    // All layout is done before begin; if begin fails, nothing is painted and false is returned.
    if (!painter.begin(&m_device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    std::vector<std::vector<Unit>> pages = contents;
    for (const auto& song : songPages)
        pages.insert(pages.end(), song.begin(), song.end());
    const int pageCount = static_cast<int>(pages.size());
    const QFontMetricsF numberMetrics = Metrics(m_fonts.pageNumber);
    for (int p = 0; p < pageCount; ++p) {
        // newPage comes before every page but the first. If it fails, the remaining pages are
        // dropped and the result of end() is returned.
        if (p > 0 && !m_device.newPage())
            break;
        double y = 0;
        for (const Unit& unit : pages[static_cast<size_t>(p)]) {
            unit.paint(painter, y);
            y += unit.height;
        }
        // Page numbers, in the form "p / n" and centred at the bottom inside the footer, appear
        // only when there is more than one page.
        if (pageCount > 1) {
            painter.setFont(m_fonts.pageNumber);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, m_height - numberMetrics.height(), m_width, numberMetrics.height()),
                             Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(p + 1).arg(pageCount));
        }
    }
    return painter.end();
}

} // namespace

CSongbook::CSongbook(std::vector<SongbookSong> songs, std::string title)
    : m_songs(std::move(songs)), m_title(std::move(title))
{
}

bool CSongbook::Paint(QPagedPaintDevice& device) const
{
    // Each call builds a new painter, so layout and renderers are made again for that device.
    return SongbookPainter(device, m_songs, m_title).Paint();
}

QPageLayout CSongbook::PageLayout(SheetPage page)
{
    // Portrait pages with 15 mm margins on every side; these margins are the reason the device's
    // width and height are smaller than the paper.
    return QPageLayout(PageSizeOf(page), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

std::string CSongbook::RenderPdf(SheetPage page) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in an inner scope, so it is finished with the buffer before the bytes
        // are copied out.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quorvel"));
        // One song gives the PDF that song's title; otherwise the book title is used.
        writer.setTitle(QString::fromStdString(m_songs.size() == 1 ? m_songs.front().title : m_title));
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(PageLayout(page));
        // If painting fails, an empty string is returned instead of a partial PDF.
        if (!Paint(writer))
            return {};
    }
    return bytes.toStdString();
}
