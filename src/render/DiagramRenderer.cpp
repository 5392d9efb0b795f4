/*
 * Turns diagram SVG text into PNG bytes at a chosen width through Qt's SVG renderer, and reports a
 * drawing's viewBox size. Both functions parse the SVG afresh on each call.
 */
#include "render/DiagramRenderer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

std::string CDiagramRenderer::RenderPng(const std::string& svg, int width)
{
    if (width <= 0 || width > kMaxWidth)
        return {};
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid())
        return {};
    const QRectF box = renderer.viewBoxF();
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    // Example: width 400 and a viewBox of 100×150 give a height of 600; at least one pixel is
    // always used.
    const int height = std::max(1, static_cast<int>(std::lround(width * box.height() / box.width())));
    // The height has the same cap as the width, so a very tall drawing fails instead of allocating
    // a huge image.
    if (height > kMaxWidth)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image is filled white first, so the PNG has a white background rather than a transparent
    // one.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes.toStdString();
}

std::pair<double, double> CDiagramRenderer::NaturalSize(const std::string& svg)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid())
        return {0, 0};
    const QRectF box = renderer.viewBoxF();
    return {box.width(), box.height()};
}
