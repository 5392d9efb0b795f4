/*
 * Lays chord and scale diagrams, given as SVG text, out on paged output and paints them. Paint
 * reads each diagram with CDiagramPainter where it can, else with QSvgRenderer, picks the column
 * count, sets one scale for the sheet, splits the rows into pages, and then draws each page's
 * title, page number and diagrams. RenderPdf runs Paint into a PDF writer over an in-memory buffer
 * and returns the PDF bytes.
 */
#include "render/ChordSheet.h"

#include "render/DiagramPainter.h"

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
#include <memory>
#include <optional>

namespace {

constexpr int kChordColumns = 5;
constexpr int kScaleColumns = 4;
// A diagram wider than it is high is a scale (a chord box stands upright).
constexpr double kScaleAspect = 1.1;
// The margin on every side of a PDF page, in millimetres.
constexpr double kMarginMm = 12;

// A diagram painted by our own painter, or by Qt's SVG renderer when it holds more than that
// painter draws.
struct Placed {
    // When the painter reads the drawing, the renderer stays null; otherwise the renderer draws
    // it.
    std::optional<CDiagramPainter> painter;
    std::unique_ptr<QSvgRenderer> renderer;
    QSizeF size;         // in the drawing's own units
    double scale = 1;    // sheet units per drawing unit
};

} // namespace

CChordSheet::CChordSheet(std::vector<std::string> diagrams, std::string title)
    : m_diagrams(std::move(diagrams)), m_title(std::move(title))
{
}

bool CChordSheet::Paint(QPagedPaintDevice& device) const
{
    std::vector<Placed> placed;
    placed.reserve(m_diagrams.size());
    bool anyScale = false;
    for (const std::string& svg : m_diagrams) {
        Placed item;
        item.painter = CDiagramPainter::Read(svg);
        if (item.painter) {
            item.size = item.painter->Size();
        } else {
            item.renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(svg));
            const QRectF box = item.renderer->viewBoxF();
            if (!item.renderer->isValid() || box.width() <= 0 || box.height() <= 0)
                continue;   // a drawing that cannot be read leaves no hole in the grid
            item.size = box.size();
        }
        // A single wide drawing switches the whole sheet to four columns. Example: a 200 by 150
        // drawing has a ratio of 1.33, above 1.1, so it counts as a scale.
        anyScale = anyScale || item.size.width() / item.size.height() > kScaleAspect;
        placed.push_back(std::move(item));
    }
    const int columns = anyScale ? kScaleColumns : kChordColumns;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF page(0, 0, device.width(), device.height());
    QFont titleFont(QStringLiteral("sans-serif"));
    titleFont.setStyleHint(QFont::SansSerif);
    titleFont.setPointSizeF(13);
    titleFont.setBold(true);
    QFont numberFont(titleFont);
    numberFont.setPointSizeF(9);
    numberFont.setBold(false);
    // The factor 1.6 leaves space below the title and around the page number.
    const double titleHeight = QFontMetricsF(titleFont, &device).height() * 1.6;
    const double numberHeight = QFontMetricsF(numberFont, &device).height() * 1.6;
    const double gridTop = page.top() + titleHeight;
    const double gridBottom = page.bottom() - numberHeight;
    const double cellWidth = page.width() / columns;
    const double gap = cellWidth * 0.08;
    // One scale for the whole sheet, so that frets and dots have the same size everywhere; it is
    // set by the typical (median) width, and only a drawing wider than its cell is made smaller.
    std::vector<double> widths;
    for (const Placed& item : placed)
        widths.push_back(item.size.width());
    std::sort(widths.begin(), widths.end());
    // The median of the sorted widths sets the common scale; with no drawings the value is never
    // used. Example: widths 80, 100 and 300 with 92 units per cell give a typical width of 100, so
    // 80 gets min(0.92, 1.15) = 0.92 and 300 gets min(0.92, 0.307) = 0.307.
    const double typical = widths.empty() ? 1 : widths[widths.size() / 2];
    for (Placed& item : placed)
        item.scale = std::min((cellWidth - gap) / typical, (cellWidth - gap) / item.size.width());

    // Rows take the height of their tallest diagram; a row that no longer fits starts a page.
    struct Row {
        size_t first = 0;
        size_t count = 0;
        double height = 0;
    };
    std::vector<std::vector<Row>> pages(1);
    double y = gridTop;
    for (size_t first = 0; first < placed.size(); first += static_cast<size_t>(columns)) {
        Row row {first, std::min(placed.size() - first, static_cast<size_t>(columns)), 0};
        for (size_t i = row.first; i < row.first + row.count; ++i)
            row.height = std::max(row.height, placed[i].size.height() * placed[i].scale + gap);
        // The check that the page already has rows keeps a row taller than the whole grid on its
        // own page, rather than opening empty pages for it.
        if (y + row.height > gridBottom && !pages.back().empty()) {
            pages.emplace_back();
            y = gridTop;
        }
        pages.back().push_back(row);
        y += row.height;
    }

    const QString title = QString::fromStdString(m_title);
    const int pageCount = static_cast<int>(pages.size());
    for (int p = 0; p < pageCount; ++p) {
        // When the device cannot start a new page, the remaining pages are dropped, but
        // painter.end still runs.
        if (p > 0 && !device.newPage())
            break;
        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
        painter.setFont(numberFont);
        painter.drawText(QRectF(page.left(), gridBottom, page.width(), numberHeight),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                         QStringLiteral("%1 / %2").arg(p + 1).arg(pageCount));
        y = gridTop;
        for (const Row& row : pages[static_cast<size_t>(p)]) {
            for (size_t i = row.first; i < row.first + row.count; ++i) {
                const QSizeF size = placed[i].size * placed[i].scale;
                // Each diagram is centred in its column, and its top edge lies at the row's top.
                const double x = page.left() + cellWidth * static_cast<double>(i - row.first) + (cellWidth - size.width()) / 2;
                const QRectF target(QPointF(x, y), size);
                if (placed[i].painter)
                    placed[i].painter->Paint(painter, target);
                else
                    placed[i].renderer->render(&painter, target);
            }
            y += row.height;
        }
    }
    return painter.end();
}

std::string CChordSheet::RenderPdf(SheetPage page) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed before the buffer's bytes are
        // read.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quorvel"));
        writer.setTitle(QString::fromStdString(m_title));
        // At 300 dots per inch the device's width and height, and the font metrics taken on it,
        // are in those dots.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(PageSizeOf(page),
                                         QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        // A failed paint returns an empty string instead of a partial PDF.
        if (!Paint(writer))
            return {};
    }
    return bytes.toStdString();
}
