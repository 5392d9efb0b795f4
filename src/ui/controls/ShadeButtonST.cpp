#include "ui/controls/ShadeButtonST.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <random>

namespace {

// The grain comes from a fixed-seed generator: the same button always gets the same face, so
// screenshots and tests are reproducible, and neighbouring buttons still differ because the
// generator runs on across each face.
constexpr unsigned kGrainSeed = 20250412u;

QColor Mix(QColor from, QColor to, int step, int steps)
{
    const auto channel = [step, steps](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

CShadeButtonST::CShadeButtonST(QWidget* parent)
    : CButtonST(parent)
{
}

CShadeButtonST::CShadeButtonST(const QString& text, QWidget* parent)
    : CButtonST(text, parent)
{
}

void CShadeButtonST::ApplyShade(int shadeType, int granularity, int highlight, int coloring,
                                QColor colour)
{
    m_nShadeType = shadeType;
    m_nGranularity = std::clamp(granularity, 0, 127);
    m_nHighlight = std::clamp(highlight, 0, 100);
    m_nColoring = std::clamp(coloring, 0, 100);
    m_crColoring = colour;
    m_bHasShade = true;
    BuildFaces();
    update();
}

void CShadeButtonST::ComputeSoftBump(CCeXDib& face, int granularity, unsigned seed)
{
    const int w = face.GetWidth();
    const int h = face.GetHeight();
    const int g = std::clamp(granularity, 0, 127);
    std::minstd_rand grain(seed);
    for (int y = 0; y < h; ++y) {
        const int v = 255 * y / h - 127;
        for (int x = 0; x < w; ++x) {
            const int u = 255 * (w - x) / w - 127;
            int level = 128 + (u * u * u / 16384 + v * v * v / 16384) * (128 - g) / 128;
            level = std::clamp(level, g, 255 - g);
            if (g > 0)
                level += static_cast<int>(grain() % static_cast<unsigned>(2 * g + 1)) - g;
            face.SetPixelIndex(x, y, std::clamp(level, 0, 255));
        }
    }
}

void CShadeButtonST::BuildFaces()
{
    const int w = width();
    const int h = height();
    if (!m_dNormal.Create(w, h)) {
        m_dHot = CCeXDib();
        m_dPressed = CCeXDib();
        return;
    }

    // Grey ramp from the system colours: shadow .. face over the lower half, face .. highlight
    // over the upper half, so that level 128 is exactly the usual button colour.
    const QColor shadow = ShadowColor();
    const QColor face = palette().color(QPalette::Button);
    const QColor light = HighlightColor();
    for (int i = 0; i <= 128; ++i)
        m_dNormal.SetPaletteIndex(i, Mix(shadow, face, i, 128));
    for (int i = 129; i < 256; ++i)
        m_dNormal.SetPaletteIndex(i, Mix(face, light, i - 128, 127));
    if (m_nColoring > 0)
        m_dNormal.BlendPalette(m_crColoring, m_nColoring);

    if (m_nShadeType == kShadeSoftBump) {
        ComputeSoftBump(m_dNormal, m_nGranularity, kGrainSeed);
    } else {
        std::minstd_rand grain(kGrainSeed);
        const int g = m_nGranularity;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int noise = g > 0 ? static_cast<int>(grain() % static_cast<unsigned>(2 * g + 1)) - g : 0;
                m_dNormal.SetPixelIndex(x, y, 128 + noise);
            }
        }
    }

    m_dHot = m_dNormal;
    m_dHot.BlendPalette(light, m_nHighlight);
    m_dPressed = m_dHot;
}

void CShadeButtonST::DrawFace(QPainter& painter, const QRect& rect, bool pressed)
{
    if (!m_bHasShade || !m_dNormal.IsValid()) {
        CButtonST::DrawFace(painter, rect, pressed);
        return;
    }
    if (pressed) {
        // The pressed face is the hot face shifted by a pixel, as if the button moved inwards.
        painter.fillRect(rect, m_dPressed.GetPaletteColor(128));
        m_dPressed.Draw(painter, rect.left() + 1, rect.top() + 1);
    } else if (IsMouseOnButton() && isEnabled()) {
        m_dHot.Draw(painter, rect.left(), rect.top());
    } else {
        m_dNormal.Draw(painter, rect.left(), rect.top());
    }
}

void CShadeButtonST::resizeEvent(QResizeEvent* event)
{
    CButtonST::resizeEvent(event);
    // Layouts may size a button after it was shaded; a stretched face would smear its grain.
    if (m_bHasShade && event->size() != event->oldSize())
        BuildFaces();
}
