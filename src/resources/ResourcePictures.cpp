#include "resources/ResourcePictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resource file is compiled into a static library; its registration has to be pulled in
// explicitly or the linker drops it.
static void InitPictureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(quorvel);
        return true;
    }();
    (void)done;
}

// Reads the picture at path into renderer; false when there is none (asked first, so that no
// warning about a missing file is printed) or it is damaged.
static bool ReadPicture(const QString& path, QSvgRenderer& renderer)
{
    return QFile::exists(path) && renderer.load(path);
}

// The picture drawn at size pixels on a transparent background, in the form the screen uses.
static QImage Render(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

QString CResourcePictures::ResourcePath(int resourceId)
{
    InitPictureResources();
    return QStringLiteral(":/pictures/%1.svg").arg(resourceId);
}

QSize CResourcePictures::NaturalSize(int resourceId)
{
    QSvgRenderer renderer;
    return ReadPicture(ResourcePath(resourceId), renderer) ? renderer.defaultSize() : QSize();
}

QImage CResourcePictures::LoadPicture(int resourceId, QSize size)
{
    if (size.isEmpty())
        return {};
    QSvgRenderer renderer;
    if (!ReadPicture(ResourcePath(resourceId), renderer))
        return {};
    return Render(renderer, size).convertToFormat(QImage::Format_ARGB32);
}

QImage CResourcePictures::LoadPictureFitted(int resourceId, QSize box)
{
    const QSize natural = NaturalSize(resourceId);
    if (box.isEmpty() || natural.isEmpty())
        return {};
    const QImage picture = LoadPicture(resourceId, natural.scaled(box, Qt::KeepAspectRatio));
    if (picture.isNull())
        return {};
    QImage result(box, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2, picture);
    return result;
}

QImage CResourcePictures::LoadPicture(int resourceId)
{
    return LoadPicture(resourceId, NaturalSize(resourceId));
}

QIcon CResourcePictures::LoadIcon(int resourceId)
{
    // The window's icon, drawn while the window starts: the picture is read once, and the sizes
    // stop at 128, which window lists and task switchers show at most. Desktops that show more
    // take the installed icon of the launcher, which has every size.
    QIcon icon;
    QSvgRenderer renderer;
    if (!ReadPicture(ResourcePath(resourceId), renderer))
        return icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(Render(renderer, QSize(side, side))));
    return icon;
}

int CResourcePictures::ScaleForDpi(int pixels, int dpi)
{
    return dpi > 96 ? pixels * dpi / 96 : pixels;
}
