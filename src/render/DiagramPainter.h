#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPainter;

// Paints the diagrams the diagram writer makes (model/DiagramWriter.h) with QPainter calls of its
// own. Qt's SVG renderer turns every text into outlines, which on a printed sheet costs tens of
// kilobytes a diagram and leaves no chord name to search or copy; painted here, text stays text
// and a PDF embeds each font once. Only the few elements the writer uses are understood (rect,
// line, circle, text, g, title): anything else makes Read fail, and the caller draws that SVG
// with Qt's renderer instead, so nothing is ever left out.
class CDiagramPainter {
public:
    // The drawing of an SVG text; nothing when it holds anything this painter does not draw.
    static std::optional<CDiagramPainter> Read(const std::string& svg);

    // The drawing's own size in its user units (its viewBox).
    QSizeF Size() const { return m_viewBox.size(); }

    // Paints the whole drawing scaled into target.
    void Paint(QPainter& painter, const QRectF& target) const;

private:
    enum class EKind { Rect, Line, Circle, Text };
    enum class EAnchor { Start, Middle, End };
    struct Item {
        EKind kind = EKind::Rect;
        QRectF rect;           // Rect: the rectangle; Circle: the circle's bounds
        QLineF line;           // Line
        double radius = 0;     // Rect: corner radius
        QColor fill;           // invalid: no fill
        QColor stroke;         // invalid: no stroke
        double strokeWidth = 1;
        // Text: its baseline starts, centres or ends at `line.p1()`.
        QString text;
        double fontSize = 0;
        bool bold = false;
        EAnchor anchor = EAnchor::Start;
    };

    QRectF m_viewBox;
    QString m_fontFamily;
    std::vector<Item> m_items;
};
