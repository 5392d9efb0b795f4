#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

// The program's pictures, drawn as scalable vector files and rendered at the size the screen
// needs, so that they stay sharp at any density instead of being blown up from 16 pixels.
class CResourcePictures
{
public:
    // The picture with the given resource number at size pixels, with a transparent
    // background; an unknown number or an empty size gives a null image.
    static QImage LoadPicture(int resourceId, QSize size);
    // The picture as large as fits into box, keeping its proportions, centred on a transparent
    // background of the box's size.
    static QImage LoadPictureFitted(int resourceId, QSize box);
    // The picture at its drawn size (16 × 16 for the button pictures).
    static QImage LoadPicture(int resourceId);
    static QSize NaturalSize(int resourceId);
    // The program icon in the usual window icon sizes, 16 to 128 pixels.
    static QIcon LoadIcon(int resourceId);

    // Scales a size in pixels of a 96-dpi screen to a screen of dpi pixels per inch; densities
    // of 96 and less keep the size (integer arithmetic, rounding down).
    static int ScaleForDpi(int pixels, int dpi);
    // Side of the square button pictures: 16 pixels at 96 dpi.
    static int ButtonPictureSize(int dpi) { return ScaleForDpi(16, dpi); }

    static QString ResourcePath(int resourceId);
};
