/*
 * Wraps an 8-bit indexed QImage whose colour table is the palette. Create must come first: until
 * it succeeds, every other method does nothing or returns an empty answer. Writes with a palette
 * index outside 0–255 or a pixel outside the picture are ignored, and such reads give an invalid
 * colour or -1.
 */
#include "ui/controls/CeXDib.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kPaletteSize = 256;

bool IndexInRange(int index)
{
    return index >= 0 && index < kPaletteSize;
}

} // namespace

bool CCeXDib::Create(int width, int height)
{
    // Reset before the checks, so a failed Create leaves the object invalid rather than keeping
    // the previous picture.
    m_image = QImage();
    if (width <= 0 || height <= 0)
        return false;
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return false;
    // A full 256-entry table gives every byte value a colour, so all indices stay addressable by
    // SetPaletteIndex and BlendPalette.
    image.setColorTable(QList<QRgb>(kPaletteSize, qRgb(0, 0, 0)));
    image.fill(0);
    m_image = image;
    return true;
}

void CCeXDib::Clear(int index)
{
    if (IsValid() && IndexInRange(index))
        m_image.fill(static_cast<uint>(index));
}

void CCeXDib::SetPaletteIndex(int index, QColor colour)
{
    if (IsValid() && IndexInRange(index))
        m_image.setColor(index, qRgb(colour.red(), colour.green(), colour.blue()));
}

QColor CCeXDib::GetPaletteColor(int index) const
{
    if (!IsValid() || !IndexInRange(index))
        return {};
    return QColor::fromRgb(m_image.color(index));
}

void CCeXDib::BlendPalette(QColor colour, int percent)
{
    if (!IsValid())
        return;
    percent = std::clamp(percent, 0, 100);
    if (percent == 0)
        return;
    const auto blend = [percent](int target, int entry) {
        // Integer weighted mean, truncated: at percent 25, target 200 and entry 100 give (25*200 +
        // 75*100)/100 = 125.
        return (percent * target + (100 - percent) * entry) / 100;
    };
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb entry = m_image.color(i);
        m_image.setColor(i, qRgb(blend(colour.red(), qRed(entry)),
                                 blend(colour.green(), qGreen(entry)),
                                 blend(colour.blue(), qBlue(entry))));
    }
}

void CCeXDib::SetPixelIndex(int x, int y, int index)
{
    if (!IsValid() || !IndexInRange(index) || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return;
    m_image.scanLine(GetHeight() - 1 - y)[x] = static_cast<uchar>(index);
}

int CCeXDib::GetPixelIndex(int x, int y) const
{
    if (!IsValid() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return -1;
    return m_image.constScanLine(GetHeight() - 1 - y)[x];
}

void CCeXDib::Draw(QPainter& painter, int x, int y) const
{
    if (IsValid())
        painter.drawImage(x, y, m_image);
}
