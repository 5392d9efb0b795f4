/*
 * Parses one narrow kind of SVG into a flat list of drawing items, then replays those items
 * through a QPainter that maps the viewBox onto a target rectangle. Read walks the start elements
 * with QXmlStreamReader. The first element must be svg with a positive four-number viewBox. After
 * that, each rect, line, circle and text becomes an Item in document order, a g only supplies the
 * font family, and a title is skipped. Any other element or any unlisted attribute makes Read
 * return nothing. Paint draws the items in stored order, so later items cover earlier ones, and it
 * builds each font at most once per size and weight.
 */
#include "render/DiagramPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Reads a required number: a missing attribute gives an empty value, which fails to convert, and
// NaN or an infinity is refused too.
bool Number(const QXmlStreamAttributes& attributes, QLatin1StringView name, double& value)
{
    bool ok = false;
    value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value);
}

// An SVG paint: "none" is no paint (an invalid colour), a missing attribute the SVG default.
bool ReadPaint(const QXmlStreamAttributes& attributes, QLatin1StringView name, const QColor& fallback, QColor& colour)
{
    // Callers pass black as the fill fallback and an invalid colour as the stroke fallback, so an
    // element without a stroke draws no outline.
    if (!attributes.hasAttribute(name)) {
        colour = fallback;
        return true;
    }
    const QStringView value = attributes.value(name);
    if (value == "none"_L1) {
        colour = QColor();
        return true;
    }
    // An unparsable colour fails the attribute and with it the whole drawing.
    colour = QColor::fromString(value);
    return colour.isValid();
}

// Whether every attribute of the element is one this painter knows how to draw.
template <size_t N>
bool OnlyKnownAttributes(const QXmlStreamAttributes& attributes, const std::array<QLatin1StringView, N>& known)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        // A namespaced attribute is refused even when its local name is in the list.
        if (!attribute.namespaceUri().isEmpty())
            return false;
        bool found = false;
        for (QLatin1StringView name : known)
            found = found || attribute.name() == name;
        if (!found)
            return false;
    }
    return true;
}

} // namespace

std::optional<CDiagramPainter> CDiagramPainter::Read(const std::string& svg)
{
    CDiagramPainter drawing;
    // fromRawData does not copy, which holds here because svg outlives the reader inside this
    // function.
    QXmlStreamReader reader(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    bool inSvg = false;
    while (!reader.atEnd()) {
        // Only start elements count; end tags, text between elements and comments are passed over.
        // g nesting is therefore not tracked, and items from any depth end up in one list.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!inSvg) {
            if (name != "svg"_L1 || !OnlyKnownAttributes(attributes, std::array<QLatin1StringView, 4>{"version"_L1, "width"_L1, "height"_L1, "viewBox"_L1}))
                return std::nullopt;
            // The viewBox is split on spaces only. For example "0 0 120 160" gives the box (0, 0,
            // 120, 160), while a comma-separated box does not give four parts and fails.
            const auto box = attributes.value("viewBox"_L1).split(u' ', Qt::SkipEmptyParts);
            if (box.size() != 4)
                return std::nullopt;
            std::array<double, 4> values {};
            for (size_t i = 0; i < values.size(); ++i) {
                bool ok = false;
                values[i] = box[static_cast<qsizetype>(i)].toDouble(&ok);
                if (!ok || !std::isfinite(values[i]))
                    return std::nullopt;
            }
            // A positive width and height keep the scale in Paint from dividing by zero.
            if (values[2] <= 0 || values[3] <= 0)
                return std::nullopt;
            drawing.m_viewBox = QRectF(values[0], values[1], values[2], values[3]);
            inSvg = true;
            continue;
        }
        Item item;
        if (name == "title"_L1) {
            // skipCurrentElement consumes the title's text as well, so it never reaches the item
            // list.
            reader.skipCurrentElement();
            continue;
        }
        if (name == "g"_L1) {
            if (!OnlyKnownAttributes(attributes, std::array<QLatin1StringView, 2>{"class"_L1, "font-family"_L1}))
                return std::nullopt;
            if (attributes.hasAttribute("font-family"_L1)) {
                // One family for the whole drawing is all the writer ever sets.
                if (!drawing.m_fontFamily.isEmpty() && drawing.m_fontFamily != attributes.value("font-family"_L1))
                    return std::nullopt;
                // When several g elements name a family, they must all name the same one.
                drawing.m_fontFamily = attributes.value("font-family"_L1).toString();
            }
            continue;
        }
        // x, y, width and height are required because Number fails on a missing attribute; fill
        // may be left out and then defaults to black.
        if (name == "rect"_L1) {
            double x = 0, y = 0, width = 0, height = 0;
            if (!OnlyKnownAttributes(attributes, std::array<QLatin1StringView, 8>{"class"_L1, "x"_L1, "y"_L1, "width"_L1, "height"_L1, "rx"_L1, "ry"_L1, "fill"_L1}) ||
                !Number(attributes, "x"_L1, x) || !Number(attributes, "y"_L1, y) || !Number(attributes, "width"_L1, width) ||
                !Number(attributes, "height"_L1, height) || !ReadPaint(attributes, "fill"_L1, Qt::black, item.fill))
                return std::nullopt;
            // Round corners only as the writer draws them: the same radius both ways.
            if (attributes.value("ry"_L1) != attributes.value("rx"_L1) ||
                (attributes.hasAttribute("rx"_L1) && !Number(attributes, "rx"_L1, item.radius)))
                return std::nullopt;
            item.kind = EKind::Rect;
            item.rect = QRectF(x, y, width, height);
        } else if (name == "line"_L1) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // A line needs stroke-width. A line without a stroke gets an invalid stroke colour and
            // so draws with no pen, which means it does not show.
            if (!OnlyKnownAttributes(attributes, std::array<QLatin1StringView, 7>{"class"_L1, "x1"_L1, "y1"_L1, "x2"_L1, "y2"_L1, "stroke"_L1, "stroke-width"_L1}) ||
                !Number(attributes, "x1"_L1, x1) || !Number(attributes, "y1"_L1, y1) || !Number(attributes, "x2"_L1, x2) ||
                !Number(attributes, "y2"_L1, y2) || !ReadPaint(attributes, "stroke"_L1, QColor(), item.stroke) ||
                !Number(attributes, "stroke-width"_L1, item.strokeWidth))
                return std::nullopt;
            item.kind = EKind::Line;
            item.line = QLineF(x1, y1, x2, y2);
        } else if (name == "circle"_L1) {
            double cx = 0, cy = 0, r = 0;
            if (!OnlyKnownAttributes(attributes, std::array<QLatin1StringView, 7>{"class"_L1, "cx"_L1, "cy"_L1, "r"_L1, "fill"_L1, "stroke"_L1, "stroke-width"_L1}) ||
                !Number(attributes, "cx"_L1, cx) || !Number(attributes, "cy"_L1, cy) || !Number(attributes, "r"_L1, r) ||
                !ReadPaint(attributes, "fill"_L1, Qt::black, item.fill) || !ReadPaint(attributes, "stroke"_L1, QColor(), item.stroke))
                return std::nullopt;
            // stroke-width is optional here; when it is absent, the Item default of 1 is kept.
            if (attributes.hasAttribute("stroke-width"_L1) && !Number(attributes, "stroke-width"_L1, item.strokeWidth))
                return std::nullopt;
            item.kind = EKind::Circle;
            // The circle is stored as its bounding box: cx 10, cy 20, r 3 gives the rect (7, 17,
            // 6, 6).
            item.rect = QRectF(cx - r, cy - r, 2 * r, 2 * r);
        } else if (name == "text"_L1) {
            double x = 0, y = 0;
            // x, y and a positive font-size are required; anchor and weight are optional.
            if (!OnlyKnownAttributes(attributes, std::array<QLatin1StringView, 8>{"class"_L1, "x"_L1, "y"_L1, "font-size"_L1, "text-anchor"_L1, "font-weight"_L1, "fill"_L1}) ||
                !Number(attributes, "x"_L1, x) || !Number(attributes, "y"_L1, y) || !Number(attributes, "font-size"_L1, item.fontSize) ||
                item.fontSize <= 0 || !ReadPaint(attributes, "fill"_L1, Qt::black, item.fill))
                return std::nullopt;
            // A missing text-anchor reads as empty and keeps the default anchor, Start.
            const QStringView anchor = attributes.value("text-anchor"_L1);
            if (anchor == "middle"_L1)
                item.anchor = EAnchor::Middle;
            else if (anchor == "end"_L1)
                item.anchor = EAnchor::End;
            else if (!anchor.isEmpty() && anchor != "start"_L1)
                return std::nullopt;
            const QStringView weight = attributes.value("font-weight"_L1);
            if (!weight.isEmpty() && weight != "bold"_L1 && weight != "normal"_L1)
                return std::nullopt;
            item.bold = weight == "bold"_L1;
            item.kind = EKind::Text;
            // The anchor point is stored as a zero-length line; Paint uses only its first point.
            item.line = QLineF(x, y, x, y);
            // Nested elements (a tspan) are more than this painter draws.
            item.text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        } else {
            return std::nullopt;
        }
        drawing.m_items.push_back(std::move(item));
    }
    // hasError covers malformed XML and rejected text children; !inSvg covers input that has no
    // element at all.
    if (reader.hasError() || !inSvg)
        return std::nullopt;
    // When no g named a family, text uses the generic sans-serif family, and Paint also adds a
    // sans-serif style hint.
    if (drawing.m_fontFamily.isEmpty())
        drawing.m_fontFamily = QStringLiteral("sans-serif");
    return drawing;
}

void CDiagramPainter::Paint(QPainter& painter, const QRectF& target) const
{
    // save and restore leave the caller's transform, pen, brush and font unchanged after painting.
    painter.save();
    painter.translate(target.topLeft());
    // Example: viewBox (0, 0, 100, 150) into a 200×300 target at (50, 50) gives scale 2 on both
    // axes, so the user point (10, 10) lands at (70, 70).
    painter.scale(target.width() / m_viewBox.width(), target.height() / m_viewBox.height());
    painter.translate(-m_viewBox.topLeft());

    // Font sizes are in the drawing's units; the painter's scale makes them the right size on
    // the page, so a point size is taken at the device's own resolution.
    QPaintDevice* device = painter.device();
    // At 96 dpi, a font-size of 12 units gives 9 pt, which is 12 device units before the painter's
    // scale. At 300 dpi it gives 2.88 pt, again 12 device units. 96 is assumed when there is no
    // device or it reports no resolution.
    const double pointsPerUnit = 72.0 / (device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96);
    // Fonts and their metrics are cached by (size, bold), so repeated labels do not rebuild the
    // font.
    std::map<std::pair<double, bool>, std::pair<QFont, QFontMetricsF>> fonts;

    for (const Item& item : m_items) {
        if (item.stroke.isValid()) {
            QPen pen(item.stroke, item.strokeWidth);
            pen.setCapStyle(Qt::FlatCap);       // SVG's default line ends
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        // Lines never get a brush, even though fill keeps its black default on them.
        painter.setBrush(item.fill.isValid() && item.kind != EKind::Line ? QBrush(item.fill) : QBrush());
        switch (item.kind) {
        case EKind::Rect:
            // AbsoluteSize makes the radius count in user units, not as a percentage of the rect.
            if (item.radius > 0)
                painter.drawRoundedRect(item.rect, item.radius, item.radius, Qt::AbsoluteSize);
            else
                painter.drawRect(item.rect);
            break;
        case EKind::Line:
            painter.drawLine(item.line);
            break;
        case EKind::Circle:
            painter.drawEllipse(item.rect);
            break;
        case EKind::Text: {
            // Text is drawn in its fill colour through the pen. A text with fill "none" draws
            // nothing.
            if (!item.fill.isValid())
                break;
            const auto key = std::make_pair(item.fontSize, item.bold);
            auto found = fonts.find(key);
            if (found == fonts.end()) {
                QFont font(m_fontFamily);
                font.setStyleHint(QFont::SansSerif);
                font.setPointSizeF(item.fontSize * pointsPerUnit);
                font.setBold(item.bold);
                // The metrics are taken for the painter's device, so anchored widths are measured
                // with the font as it will be drawn.
                found = fonts.emplace(key, std::make_pair(font, QFontMetricsF(font, device))).first;
            }
            const auto& [font, metrics] = found->second;
            QPointF origin = item.line.p1();
            // Example: an anchor x of 50 and a text width of 30 give an origin of 35 for middle
            // and 20 for end.
            if (item.anchor != EAnchor::Start) {
                const double width = metrics.horizontalAdvance(item.text);
                origin.rx() -= item.anchor == EAnchor::Middle ? width / 2 : width;
            }
            painter.setFont(font);
            painter.setPen(item.fill);
            painter.drawText(origin, item.text);
            break;
        }
        }
    }
    painter.restore();
}
