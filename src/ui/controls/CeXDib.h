#pragma once

#include <QColor>
#include <QImage>

class QPainter;

// An 8-bit palette picture in memory: one byte per pixel indexing a 256-entry palette. The shaded
// buttons compute their faces as palette levels once, so recolouring a face (the hot face, the
// blue selected face) only changes the palette, never the pixels.
class CCeXDib
{
public:
    CCeXDib() = default;

    // Makes a width × height picture with a black palette and all pixels at index 0; a size that
    // is not positive leaves an empty picture.
    bool Create(int width, int height);
    void Clear(int index = 0);
    bool IsValid() const { return !m_image.isNull(); }

    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }
    int GetBitCount() const { return IsValid() ? 8 : 0; }
    // Bytes of one row; rows are padded to four bytes like a device-independent bitmap's.
    int GetLineWidth() const { return static_cast<int>(m_image.bytesPerLine()); }

    void SetPaletteIndex(int index, QColor colour);
    QColor GetPaletteColor(int index) const;
    // Blends every palette entry towards colour: percent 0 keeps the palette, 100 replaces it.
    void BlendPalette(QColor colour, int percent);

    // Pixel rows count from the bottom (row 0 is the lowest), as in a bottom-up bitmap.
    void SetPixelIndex(int x, int y, int index);
    int GetPixelIndex(int x, int y) const;

    void Draw(QPainter& painter, int x, int y) const;
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;  // Format_Indexed8, the palette lives in its colour table
};
