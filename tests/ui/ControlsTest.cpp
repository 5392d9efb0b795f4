/*
 * Tests for the custom widgets and drawing helpers: dialog-unit layout, an 8-bit bottom-up palette
 * bitmap, shaded and picture buttons, a colour label, a click-to-open edit, font settings, bundled
 * pictures and an eliding label. The helpers at the top reduce colours to comparable numbers,
 * average palette indices over a face region, and fake a mouse entry by sending an enter event
 * straight to a widget. Each test builds its own widgets. The shade-button fixture sizes the
 * button and applies its shade before every test, so the faces exist when a test reads them. The
 * click-edit fixture collects every URL opened into m_opened.
 */
#include "resources/ResourceIds.h"
#include "resources/ResourcePictures.h"
#include "ui/controls/CeXDib.h"
#include "ui/controls/ClickEdit.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/DialogUnits.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"
#include "UrlRecordingTest.h"
#include "ui/controls/UrlOpener.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// QColor::rgb() always reports full alpha, so two colours compare by their channels alone.
QRgb Rgb(QColor c)
{
    return c.rgb();
}

// Unweighted mean of the three channels, 0..255; for example (255, 0, 0) gives 85.
int Level(QColor c)
{
    return (c.red() + c.green() + c.blue()) / 3;
}

// Mean grey level of a face region, rows counted from the bottom.
double MeanLevel(const CCeXDib& dib, int x0, int y0, int w, int h)
{
    // Sums palette indices rather than colours, so the result lies on the face's 0..255 index
    // ramp, where 0 is the dark colour and 255 the light one.
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            sum += dib.GetPixelIndex(x, y);
    return sum / (w * h);
}

void Hover(QWidget& w)
{
    // The local point (2, 2) lies inside any button used here. Sending the event directly sets the
    // hover state without moving a real mouse.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&w, &enter);
}

} // namespace

TEST(DialogUnitsTest, ConvertsByAverageWidthAndHeight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const CDialogUnits du(font);
    const QFontMetrics metrics(font);
    ASSERT_GT(du.GetBaseWidth(), 0);
    EXPECT_EQ(du.GetBaseHeight(), metrics.height());
    // Four horizontal units make one average character width and eight vertical units one line
    // height, so X(400) is 100 base widths.
    EXPECT_EQ(du.X(4), du.GetBaseWidth());
    EXPECT_EQ(du.Y(8), du.GetBaseHeight());
    EXPECT_EQ(du.X(400), du.GetBaseWidth() * 100);
    EXPECT_EQ(du.X(0), 0);

    // Neighbours that touch in units touch in pixels.
    const QRect left = du.Rect(5, 5, 21, 20);
    // The left rect spans units 5 to 26 across and 5 to 25 down, exactly where the right one
    // starts. The checks below show that rounding is done at the edges, so no gap or overlap
    // appears.
    const QRect right = du.Rect(26, 25, 30, 10);
    EXPECT_EQ(left.right() + 1, right.left());
    EXPECT_EQ(left.bottom() + 1, right.top());

    // A bigger font gives a bigger layout.
    QFont big = font;
    big.setPixelSize(26);
    EXPECT_GT(CDialogUnits(big).X(100), du.X(100));
    EXPECT_GT(CDialogUnits(big).Y(100), du.Y(100));

    QLabel label;
    // Place must give the widget the same pixel rect that Rect computes.
    du.Place(&label, 130, 5, 270, 10);
    EXPECT_EQ(label.geometry(), du.Rect(130, 5, 270, 10));
}

TEST(CeXDibTest, BottomUpRowsAndPaletteBlending)
{
    CCeXDib dib;
    // A zero width fails and leaves the bitmap invalid rather than half built.
    EXPECT_FALSE(dib.Create(0, 5));
    EXPECT_FALSE(dib.IsValid());
    ASSERT_TRUE(dib.Create(5, 3));
    EXPECT_EQ(dib.GetBitCount(), 8);
    // Rows are padded: five one-byte pixels alone would not make a multiple of 4.
    EXPECT_EQ(dib.GetLineWidth() % 4, 0);
    EXPECT_EQ(dib.Image().format(), QImage::Format_Indexed8);

    dib.SetPixelIndex(1, 0, 200);  // bottom row
    // Row 0 of the bitmap is the last QImage row: with height 3, bitmap y maps to image row 3 - 1
    // - y.
    EXPECT_EQ(dib.Image().pixelIndex(1, 2), 200);
    EXPECT_EQ(dib.GetPixelIndex(1, 0), 200);
    // Out-of-range reads give -1, and the out-of-range write below is dropped.
    EXPECT_EQ(dib.GetPixelIndex(5, 0), -1);
    dib.SetPixelIndex(-1, 0, 7);  // ignored, no crash

    // Blending mixes each palette entry toward the colour by the percent. At 50, (100, 100, 100)
    // toward (0, 100, 200) gives (50, 100, 150).
    dib.SetPaletteIndex(10, QColor(100, 100, 100));
    struct Case { int percent; QColor expected; };
    const Case cases[] = {
        {0, QColor(100, 100, 100)},
        {50, QColor(50, 100, 150)},
        {100, QColor(0, 100, 200)},
        {250, QColor(0, 100, 200)},  // more than 100 acts as 100
    };
    for (const Case& c : cases) {
        // Each case blends a fresh copy, so one case's blend does not carry into the next.
        CCeXDib copy = dib;
        copy.BlendPalette(QColor(0, 100, 200), c.percent);
        EXPECT_EQ(copy.GetPaletteColor(10), c.expected) << c.percent;
    }
}

class ShadeButtonTest : public ::testing::Test
{
protected:
    CShadeButtonST m_button{QStringLiteral("Play")};
    void SetUp() override
    {
        m_button.resize(90, 30);
        m_button.ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10);
    }
};

TEST_F(ShadeButtonTest, FaceIsLightTopLeftDarkBottomRightFlatInTheMiddle)
{
    const CCeXDib& face = m_button.GetNormalFace();
    ASSERT_EQ(face.GetWidth(), 90);
    ASSERT_EQ(face.GetHeight(), 30);
    // Rows count from the bottom, so rows 25 to 29 are the top five rows and rows 0 to 4 the
    // bottom ones.
    const double topLeft = MeanLevel(face, 0, 25, 10, 5);
    const double bottomRight = MeanLevel(face, 80, 0, 10, 5);
    const double middle = MeanLevel(face, 35, 10, 20, 10);
    EXPECT_GT(topLeft, 200);
    EXPECT_LT(bottomRight, 60);
    EXPECT_NEAR(middle, 128, 8);
    // The grain exists but stays within the granularity.
    int distinct = 0;
    // Compares 18 neighbouring pairs along row 15 inside the flat middle.
    for (int x = 36; x < 54; ++x)
        distinct += face.GetPixelIndex(x, 15) != face.GetPixelIndex(x + 1, 15);
    EXPECT_GT(distinct, 3);

    // Same size, same face: the grain is reproducible.
    CShadeButtonST other;
    other.resize(90, 30);
    other.ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10);
    // Equal images for two separate buttons show that the grain does not depend on any
    // per-instance state.
    EXPECT_EQ(other.GetNormalFace().Image(), face.Image());
}

TEST_F(ShadeButtonTest, PaletteRampsFromSystemColoursAndTints)
{
    const QPalette pal = m_button.palette();
    const CCeXDib& face = m_button.GetNormalFace();
    // The index ramp runs from the shadow colour at 0, through the button colour at 128, to the
    // light colour at 255.
    EXPECT_EQ(Rgb(face.GetPaletteColor(0)), Rgb(pal.color(QPalette::Dark)));
    EXPECT_EQ(Rgb(face.GetPaletteColor(128)), Rgb(pal.color(QPalette::Button)));
    EXPECT_EQ(Rgb(face.GetPaletteColor(255)), Rgb(pal.color(QPalette::Light)));

    // The hot face is the same pattern 10 % towards the highlight.
    const QColor light = pal.color(QPalette::Light);
    const QColor base = face.GetPaletteColor(40);
    const QColor hot = m_button.GetHotFace().GetPaletteColor(40);
    // Integer mix; with light red 255 and base red 100 this is (2550 + 9000) / 100 = 115.
    EXPECT_EQ(hot.red(), (10 * light.red() + 90 * base.red()) / 100);
    // Pixel bytes match: the hot face differs only in its palette.
    EXPECT_EQ(m_button.GetHotFace().Image().bits()[100], face.Image().bits()[100]);

    struct Case { int coloring; int expectedPercent; };
    // Colouring is a percentage capped at 100, so 140 tints exactly like 100.
    for (const Case c : {Case{12, 12}, Case{100, 100}, Case{140, 100}}) {
        CShadeButtonST blue;
        blue.resize(90, 30);
        blue.ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10, c.coloring, QColor(0, 110, 200));
        const QColor got = blue.GetNormalFace().GetPaletteColor(128);
        const QColor grey = pal.color(QPalette::Button);
        const int p = c.expectedPercent;
        // At 100 the button entry becomes the tint itself, (0, 110, 200).
        EXPECT_EQ(Rgb(got), qRgb((p * 0 + (100 - p) * grey.red()) / 100,
                              (p * 110 + (100 - p) * grey.green()) / 100,
                              (p * 200 + (100 - p) * grey.blue()) / 100))
            << c.coloring;
    }
}

TEST_F(ShadeButtonTest, StatesDrawTheirFacesAndFrames)
{
    const QPalette pal = m_button.palette();
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor light = pal.color(QPalette::Light);

    // Normal: no frame, the face's own top-left pixel.
    const QImage normal = m_button.grab().toImage();
    // Image row 0 is bitmap row 29, the face's top row. With no frame drawn, the widget shows that
    // pixel's palette colour.
    EXPECT_EQ(normal.pixel(0, 0),
              Rgb(m_button.GetNormalFace().GetPaletteColor(m_button.GetNormalFace().GetPixelIndex(0, 29))));

    // Mouse over: raised edge and the lighter hot face.
    Hover(m_button);
    ASSERT_TRUE(m_button.IsMouseOnButton());
    const QImage hot = m_button.grab().toImage();
    // Raised frame: light at the top-left corner, shadow at the bottom-right.
    EXPECT_EQ(hot.pixel(0, 0), Rgb(light));
    EXPECT_EQ(hot.pixel(89, 29), Rgb(shadow));
    // (45, 3) lies inside the frame, where only the face colour changes.
    EXPECT_GT(Level(hot.pixel(45, 3)), Level(normal.pixel(45, 3)));

    // Pressed: sunken edge.
    m_button.setDown(true);
    const QImage pressed = m_button.grab().toImage();
    // The sunken frame swaps the two colours.
    EXPECT_EQ(pressed.pixel(0, 0), Rgb(shadow));
    EXPECT_EQ(pressed.pixel(89, 29), Rgb(light));
    m_button.setDown(false);

    // A checked push-like button draws as pressed.
    m_button.setCheckable(true);
    m_button.setChecked(true);
    EXPECT_TRUE(m_button.IsPressedState());
}

TEST_F(ShadeButtonTest, DisabledTextIsEmbossed)
{
    m_button.setText(QStringLiteral("MMMM"));
    // The face never gets darker than the shadow colour, so dark pixels can only be text.
    const int darkest = Level(m_button.palette().color(QPalette::Dark));
    const auto countDark = [darkest](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += Level(image.pixel(x, y)) < darkest - 30;
        return n;
    };
    EXPECT_GT(countDark(m_button.grab().toImage()), 5);
    m_button.setEnabled(false);
    // Disabled text is drawn with no pixel that dark.
    EXPECT_EQ(countDark(m_button.grab().toImage()), 0);
}

TEST(ButtonSTTest, PicturesGreyAutomaticallyAndDropTheTransparentColour)
{
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(255, 0, 0));
    picture.setPixel(2, 0, qRgb(0, 255, 0));
    picture.setPixel(3, 0, qRgb(0, 0, 255));

    CButtonST button;
    // Only the normal picture is given, with white as its transparent colour; the out picture
    // checked below is built from it in grey.
    button.SetPictures(picture, Qt::white, {}, {}, true);
    const QImage in = button.GetPictureIn();
    const QImage out = button.GetPictureOut();
    EXPECT_EQ(qAlpha(in.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
    EXPECT_EQ(in.pixel(1, 0), qRgb(255, 0, 0));
    // These are rounded, not truncated: 0.587 × 255 = 149.685 gives 150.
    const int expected[] = {76, 150, 29};  // 0.299, 0.587 and 0.114 of 255
    for (int x = 1; x < 4; ++x) {
        const QRgb grey = out.pixel(x, 0);
        EXPECT_EQ(qAlpha(grey), 255);
        EXPECT_EQ(qRed(grey), expected[x - 1]);
        EXPECT_EQ(qGreen(grey), qRed(grey));
        EXPECT_EQ(qBlue(grey), qRed(grey));
    }
}

TEST(ButtonSTTest, ShowsColouredPictureOnlyUnderTheMouse)
{
    CShadeButtonST button;
    button.resize(40, 24);
    button.show();
    button.ApplyShade(CShadeButtonST::kShadeSoftBump);
    button.SetPictures(CResourcePictures::LoadPicture(ResourceIds::kBitmapPlay), Qt::white, {}, {}, true);
    // The highest HSV saturation anywhere in the button; a grey picture stays low and a coloured
    // one is high.
    const auto saturation = [&button] {
        const QImage shot = button.grab().toImage();
        int most = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                most = std::max(most, QColor(shot.pixel(x, y)).hsvSaturation());
        return most;
    };
    EXPECT_LT(saturation(), 20);
    Hover(button);
    EXPECT_GT(saturation(), 100);
}

// A disabled button must not look like an enabled one away from the mouse: its picture is paler.
TEST(ButtonSTTest, DisabledPictureIsPaler)
{
    CShadeButtonST button;
    button.resize(40, 24);
    button.show();
    button.ApplyShade(CShadeButtonST::kShadeSoftBump);
    button.SetPictures(CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowLeft), Qt::white, {}, {}, true);
    // The lowest grey level in the button, which is the picture's darkest ink.
    const auto darkest = [&button] {
        const QImage shot = button.grab().toImage();
        int least = 255;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                least = std::min(least, Level(QColor(shot.pixel(x, y))));
        return least;
    };
    const int enabled = darkest();
    button.setEnabled(false);
    EXPECT_GT(darkest(), enabled + 40);
}

TEST(ButtonSTTest, TipTextAndFastClicks)
{
    CButtonST button(QStringLiteral("Next"));
    button.resize(60, 24);
    button.show();
    button.UseBalloonTips();
    button.SetTipText(QStringLiteral("Next chord"), false);
    // Passing false keeps the text out of the widget's own tooltip.
    EXPECT_TRUE(button.toolTip().isEmpty());
    button.SetTipText(QStringLiteral("Next chord"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Next chord"));
    EXPECT_TRUE(button.IsUsingBalloonTips());

    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    // A fast second click arrives as a double click; it still counts.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseDClick(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(ColorStaticTest, PaintsItsOwnColours)
{
    CColorStatic label(QStringLiteral(" "));
    label.resize(20, 20);
    // Defaults are white on black with transparent text, and the centre pixel shows the
    // background.
    EXPECT_EQ(label.GetBackgroundColor(), QColor(255, 255, 255));
    EXPECT_EQ(label.GetForegroundColor(), QColor(0, 0, 0));
    EXPECT_TRUE(label.GetTransparentText());
    EXPECT_EQ(QColor(label.grab().toImage().pixel(10, 10)), QColor(255, 255, 255));

    label.SetBackgroundColor(QColor(255, 200, 0));
    label.SetForegroundColor(QColor(0, 0, 255));
    EXPECT_EQ(QColor(label.grab().toImage().pixel(10, 10)), QColor(255, 200, 0));
    // The foreground colour goes into the palette's WindowText role.
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// Inherits the URL recorder; each URL the edit opens lands in m_opened.
class ClickEditTest : public UrlRecordingTest
{
};

TEST_F(ClickEditTest, DoubleClickOpensTheLinkOnlyWhenThereIsOne)
{
    CClickEdit edit;
    edit.resize(150, 20);
    edit.show();
    edit.setText(QStringLiteral("Quorvel project"));
    // Without a link target a double-click opens nothing, and no pointing-hand cursor is shown.
    QTest::mouseDClick(&edit, Qt::LeftButton);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_NE(edit.cursor().shape(), Qt::PointingHandCursor);

    struct Case { QString target; QString url; };
    // A bare e-mail address gains the mailto: prefix; a full URL or mailto: link passes as it is.
    const Case cases[] = {
        {QStringLiteral("https://quorvel.example.org"), QStringLiteral("https://quorvel.example.org")},
        {QStringLiteral("mailto:team@quorvel.example.org"), QStringLiteral("mailto:team@quorvel.example.org")},
        {QStringLiteral("team@quorvel.example.org"), QStringLiteral("mailto:team@quorvel.example.org")},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a size of 1 proves exactly one open per double-click.
        m_opened.clear();
        edit.SetLinkTarget(c.target);
        EXPECT_EQ(edit.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseDClick(&edit, Qt::LeftButton);
        ASSERT_EQ(m_opened.size(), 1) << c.target.toStdString();
        EXPECT_EQ(m_opened.front().toString(), c.url);
    }
    edit.SetLinkTarget(QString());
    EXPECT_NE(edit.cursor().shape(), Qt::PointingHandCursor);
}

TEST(FontSettingsTest, ResetFollowsTheFlags)
{
    const QFont general = QApplication::font();
    QWidget owner;
    QFont windowFont(QStringLiteral("DejaVu Serif"));
    windowFont.setPixelSize(23);
    owner.setFont(windowFont);

    CFontSettings fonts(&owner);
    fonts.SetUseBuildInFont(true);
    EXPECT_EQ(fonts.GetChosenFont().family(), windowFont.family());
    // Heights are held negated: the 23-pixel window font reads back as -23.
    EXPECT_EQ(fonts.GetHeight(), -23);
    EXPECT_EQ(fonts.GetWindowFontHeight(), -23);

    fonts.SetUseBuildInFont(false);  // general face, window height
    EXPECT_EQ(fonts.GetFaceName(), general.family());
    EXPECT_EQ(fonts.GetHeight(), -23);

    fonts.SetUseFontHeight(true);
    // With own height on, a reset takes both face and height from the application font.
    fonts.ResetToDefault();  // general face and height
    EXPECT_EQ(fonts.GetHeight(), CFontSettings::HeightOf(general));
}

TEST(FontSettingsTest, ChosenFontKeepsWindowHeightUnlessOwnHeight)
{
    QWidget owner;
    QFont windowFont = owner.font();
    windowFont.setPixelSize(15);
    owner.setFont(windowFont);
    CFontSettings fonts(&owner);

    QFont picked(QStringLiteral("DejaVu Sans Mono"));
    picked.setPixelSize(30);
    fonts.SetChosenFont(picked);
    EXPECT_EQ(fonts.GetFaceName(), QStringLiteral("DejaVu Sans Mono"));
    // The picked font's 30 pixels are ignored; the window's 15 are kept.
    EXPECT_EQ(fonts.GetHeight(), -15);
    fonts.SetUseFontHeight(true);
    // The flag takes effect only on the next SetChosenFont, so the font is set again after it.
    fonts.SetChosenFont(picked);
    EXPECT_EQ(fonts.GetHeight(), -30);

    CFontSettings copy;
    // CopyTo carries the flag, the chosen font and the window height.
    fonts.CopyTo(copy);
    EXPECT_TRUE(copy.GetUseFontHeight());
    EXPECT_EQ(copy.GetChosenFont(), fonts.GetChosenFont());
    EXPECT_EQ(copy.GetWindowFontHeight(), -15);
}

TEST(FontSettingsTest, DescriptionRoundTrips)
{
    CFontSettings fonts;
    fonts.SetFaceName(QStringLiteral("DejaVu Serif"));
    fonts.SetHeight(-17);
    fonts.SetCharset(204);
    EXPECT_EQ(fonts.GetFaceName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(fonts.GetHeight(), -17);
    EXPECT_EQ(fonts.GetCharset(), 204);
    // Zero height and an empty face name are ignored and leave the old values.
    fonts.SetHeight(0);  // no height: keep the current one
    EXPECT_EQ(fonts.GetHeight(), -17);
    fonts.SetFaceName(QString());
    EXPECT_EQ(fonts.GetFaceName(), QStringLiteral("DejaVu Serif"));

    struct Case { QString face; int stored; int family; };
    const Case cases[] = {
        {QStringLiteral("DejaVu Serif"), 0x12, 0x10},
        {QStringLiteral("DejaVu Sans"), 0x22, 0x20},
        {QStringLiteral("DejaVu Sans Mono"), 0x31, 0x30},
        {QStringLiteral("DejaVu Sans"), 0x52, 0x50},
    };
    for (const Case& c : cases) {
        fonts.SetFaceName(c.face);
        fonts.SetPitchAndFamily(c.stored);
        // Only the high nibble, the family, is checked; the low bits vary.
        EXPECT_EQ(fonts.GetPitchAndFamily() & 0xF0, c.family) << c.stored;
        // Low bits equal to 1 mark fixed pitch: 0x31 & 3 is 1, while 0x12 & 3 and 0x52 & 3 are 2.
        EXPECT_EQ(fonts.GetChosenFont().fixedPitch(), (c.stored & 3) == 1) << c.stored;
    }
}

TEST(FontSettingsTest, ApplyToWindowReachesEveryControl)
{
    QWidget dialog;
    QFont dialogFont(QStringLiteral("DejaVu Sans"));
    dialogFont.setPixelSize(12);
    dialog.setFont(dialogFont);
    auto* inner = new QWidget(&dialog);
    auto* label = new QLabel(QStringLiteral("x"), inner);

    CFontSettings fonts;
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPixelSize(20);
    fonts.SetUseFontHeight(true);
    fonts.SetChosenFont(chosen);

    // With false only the face is applied, and every control keeps the dialog's 12-pixel size.
    fonts.ApplyToWindow(&dialog, false);
    EXPECT_EQ(label->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label->font().pixelSize(), 12);
    EXPECT_EQ(fonts.GetAppliedFont(), dialog.font());

    // With true the chosen 20-pixel size also reaches nested children.
    fonts.ApplyToWindow(&dialog, true);
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_EQ(inner->font().pixelSize(), 20);
}

TEST(ResourcePicturesTest, PicturesRenderAtTheScreenSize)
{
    for (const int id : {ResourceIds::kBitmapArrowLeft, ResourceIds::kBitmapArrowRight,
                         ResourceIds::kBitmapPlay}) {
        // Each picture is drawn on a 16×16 grid but renders at any requested size, transparent at
        // its corner and opaque at its centre.
        EXPECT_EQ(CResourcePictures::NaturalSize(id), QSize(16, 16)) << id;
        const QImage picture = CResourcePictures::LoadPicture(id, QSize(24, 24));
        ASSERT_EQ(picture.size(), QSize(24, 24)) << id;
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << id;
        EXPECT_EQ(qAlpha(picture.pixel(12, 12)), 255) << id;
    }
    // The arrows point their own way: the tip column is filled on its side only.
    const QImage left = CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowLeft);
    const QImage right = CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowRight);
    // The left arrow's tip column is x = 2 and the right arrow's is x = 13; at row 8 the tip is
    // filled, two rows from the top it is clear.
    EXPECT_GT(qAlpha(left.pixel(2, 8)), 128);
    EXPECT_LT(qAlpha(left.pixel(2, 2)), 64);
    EXPECT_GT(qAlpha(right.pixel(13, 8)), 128);
    EXPECT_LT(qAlpha(right.pixel(13, 2)), 64);

    EXPECT_FALSE(CResourcePictures::LoadPicture(ResourceIds::kBitmapAbout).isNull());
    EXPECT_FALSE(CResourcePictures::LoadIcon(ResourceIds::kIconProgram).isNull());
    // An unknown id and a zero size both give a null image.
    EXPECT_TRUE(CResourcePictures::LoadPicture(999).isNull());
    EXPECT_TRUE(CResourcePictures::LoadPicture(ResourceIds::kBitmapPlay, QSize(0, 0)).isNull());

    struct Case { int dpi; int size; };
    // The picture size is 16 × dpi / 96, never below 16; for example 120 dpi gives 20.
    for (const Case c : {Case{72, 16}, Case{96, 16}, Case{120, 20}, Case{144, 24}, Case{192, 32}})
        EXPECT_EQ(CResourcePictures::ButtonPictureSize(c.dpi), c.size) << c.dpi;
    // 107 × 144 / 96 = 160.5, which is read as 160.
    EXPECT_EQ(CResourcePictures::ScaleForDpi(107, 144), 160);
}

// A caption too long for its place ends in "…" and tells the whole text in its tooltip; one that
// fits, and a wrapped one, are drawn as they are.
TEST(ElidedLabelTest, LongTextEndsInAnEllipsisAndShowsWholeInTheTooltip)
{
    CElidedLabel label(QStringLiteral("Fondamentale :"));
    // The width of "Fondam" leaves room for only part of the caption.
    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("Fondam")), 20);
    label.setToolTip(QStringLiteral("C, D, E"));
    label.show();
    ASSERT_TRUE(label.IsElided());
    // U+2026 is the single-character ellipsis.
    EXPECT_TRUE(label.ShownText().endsWith(QChar(0x2026))) << label.ShownText().toStdString();
    EXPECT_EQ(label.text(), "Fondamentale :");
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&label, &help);
    // The tooltip gives the whole caption, then a newline, then the label's own tooltip.
    EXPECT_EQ(QToolTip::text(), "Fondamentale :\nC, D, E");
    QToolTip::hideText();

    // A few pixels of margin beyond the text's width are enough for it to fit.
    label.resize(label.fontMetrics().horizontalAdvance(label.text()) + 4, 20);
    EXPECT_FALSE(label.IsElided());
    EXPECT_EQ(label.ShownText(), label.text());

    label.resize(30, 60);
    label.setWordWrap(true);
    // A wrapped label is never elided, even at 30 pixels wide.
    EXPECT_FALSE(label.IsElided());
}
