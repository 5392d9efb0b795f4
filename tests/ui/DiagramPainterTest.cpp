// The chord sheet's own diagram painter: it must draw every diagram the writer makes (a diagram it
// refuses falls back to outlined text), draw it as Qt's SVG renderer does, and refuse what it
// cannot draw.
#include "library/ChordLibrary.h"
#include "library/ChordListDiagrams.h"
#include "render/DiagramPainter.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::vector<std::string> LibraryDiagrams(const DiagramOptions& options)
{
    CChordLibrary library;
    std::vector<int> order;
    const auto entries = library.BuildList(std::string(QUORVEL_OUTPUT_DIR) + "/Chords", ChordListFilter(), &order);
    return ChordListDiagrams(entries, order, 65001, options);
}

QImage Picture(const std::string& svg, bool ownPainter)
{
    constexpr int kWidth = 336;
    QImage image(kWidth, kWidth * 2, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ownPainter) {
        const auto drawing = CDiagramPainter::Read(svg);
        if (!drawing)
            return {};
        const QSizeF size = drawing->Size();
        drawing->Paint(painter, QRectF(0, 0, kWidth, kWidth * size.height() / size.width()));
    } else {
        QSvgRenderer renderer(QByteArray::fromStdString(svg));
        const QSizeF size = renderer.viewBoxF().size();
        renderer.render(&painter, QRectF(0, 0, kWidth, kWidth * size.height() / size.width()));
    }
    return image;
}

// The number of pixels whose grey differs by more than half the range.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            differ += std::abs(rowA[x] - rowB[x]) > 128 ? 1 : 0;
    }
    return differ;
}

} // namespace

TEST(DiagramPainterTest, ReadsEveryDiagramOfTheLibraryInEveryDrawingMode)
{
    for (DiagramLabels labels : {DiagramLabels::Fingers, DiagramLabels::Notes, DiagramLabels::Intervals}) {
        for (bool leftHanded : {false, true}) {
            const auto diagrams = LibraryDiagrams({labels, leftHanded, 0});
            ASSERT_GT(diagrams.size(), 100u);
            for (const std::string& svg : diagrams)
                ASSERT_TRUE(CDiagramPainter::Read(svg).has_value()) << svg;
        }
    }
}

TEST(DiagramPainterTest, DrawsWhatQtsSvgRendererDraws)
{
    // A chord, a barre chord and a scale, right- and left-handed, with note names: lines, round
    // bars, open circles, dots and text of every anchor.
    for (bool leftHanded : {false, true}) {
        const auto diagrams = LibraryDiagrams({DiagramLabels::Notes, leftHanded, 0});
        for (size_t i : {size_t {0}, size_t {1}, size_t {6}, diagrams.size() - 1}) {
            const QImage own = Picture(diagrams[i], true);
            const QImage qt = Picture(diagrams[i], false);
            ASSERT_FALSE(own.isNull());
            // Glyph edges fall a little differently (some 60 pixels); a dot, a bar or a name out
            // of place differs by hundreds.
            EXPECT_LT(DifferentPixels(own, qt), 150) << diagrams[i];
        }
    }
}

TEST(DiagramPainterTest, RefusesWhatItCannotDraw)
{
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="10" height="10" viewBox="0 0 10 10">)";
    const struct {
        const char* what;
        std::string svg;
    } cases[] = {
        {"an element it does not know", head + R"(<path d="M0 0 L5 5"/></svg>)"},
        {"an attribute it does not know", head + R"x(<rect x="0" y="0" width="5" height="5" transform="scale(2)"/></svg>)x"},
        {"text with nested elements", head + R"(<text x="1" y="5" font-size="3">a<tspan>b</tspan></text></svg>)"},
        {"corners round two ways", head + R"(<rect x="0" y="0" width="5" height="5" rx="1" ry="2"/></svg>)"},
        {"a colour it cannot read", head + R"x(<circle cx="5" cy="5" r="2" fill="url(#g)"/></svg>)x"},
        {"a number it cannot read", head + R"(<line x1="a" y1="0" x2="5" y2="5" stroke="#000" stroke-width="1"/></svg>)"},
        {"no viewBox", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)"},
        {"an empty viewBox", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 10"></svg>)"},
        {"a document cut short", head + R"(<rect x="0" y="0")"},
        {"no SVG at all", "PNG"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CDiagramPainter::Read(c.svg).has_value()) << c.what;
    EXPECT_TRUE(CDiagramPainter::Read(head + R"(<rect x="0" y="0" width="5" height="5" fill="none"/></svg>)").has_value());
}
