/*
 * Keeps three fonts: the application's built-in font, the window font (from the owner when there
 * is one) and the chosen font. ResetToDefault rebuilds the chosen font from the other two
 * according to the use flags. The setters and TakeSettings then edit it, and ApplyToWindow copies
 * its face, and its height when asked, onto a window and its children. Helpers convert heights and
 * pitch-and-family codes between QFont and the stored integers.
 */
#include "ui/controls/FontSettings.h"

#include "settings/ProgramSettings.h"
#include "ui/controls/Utf8Text.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>

#include <cmath>

namespace {

double LogicalDpi()
{
    // Points are converted through the primary screen's logical DPI, and 96 is assumed when there
    // is no screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

} // namespace

CFontSettings::CFontSettings(QWidget* owner)
    : m_fontWindow(QApplication::font())
    , m_pOwner(owner)
{
    ResetToDefault();
}

int CFontSettings::HeightOf(const QFont& font)
{
    // Heights come back negative: a 16-pixel font gives -16, and a 12-point font at 96 dpi gives
    // -round(12*96/72) = -16. A font with no size gives 0.
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    const double points = font.pointSizeF();
    if (points <= 0)
        return 0;
    return -static_cast<int>(std::lround(points * LogicalDpi() / 72.0));
}

void CFontSettings::SetHeightOf(QFont& font, int height)
{
    // A positive height counts the cell including its internal leading; the pixel size is the
    // closest QFont has, and the difference is a pixel or two.
    if (height != 0)
        font.setPixelSize(std::abs(height));
}

void CFontSettings::CopyHeight(QFont& target, const QFont& source)
{
    if (source.pixelSize() > 0)
        target.setPixelSize(source.pixelSize());
    else if (source.pointSizeF() > 0)
        target.setPointSizeF(source.pointSizeF());
}

int CFontSettings::PitchAndFamilyOf(const QFont& font)
{
    // Pitch comes from the font actually matched (QFontInfo) and family from the style hint. The
    // two are combined with OR, and SetPitchAndFamilyOf separates them again with the masks 0x03
    // and 0xF0.
    const int pitch = QFontInfo(font).fixedPitch() ? kFixedPitch : kVariablePitch;
    int family = kFamilyDontCare;
    switch (font.styleHint()) {
    case QFont::Serif:
        family = kFamilyRoman;
        break;
    case QFont::SansSerif:
        family = kFamilySwiss;
        break;
    case QFont::TypeWriter:
    case QFont::Monospace:
        family = kFamilyModern;
        break;
    case QFont::Cursive:
        family = kFamilyScript;
        break;
    case QFont::Decorative:
    case QFont::Fantasy:
        family = kFamilyDecorative;
        break;
    default:
        break;
    }
    return pitch | family;
}

void CFontSettings::SetPitchAndFamilyOf(QFont& font, int pitchAndFamily)
{
    // Only the two known pitch codes change fixed pitch; any other value leaves it as it was.
    const int pitch = pitchAndFamily & 0x03;
    if (pitch == kFixedPitch)
        font.setFixedPitch(true);
    else if (pitch == kVariablePitch)
        font.setFixedPitch(false);

    switch (pitchAndFamily & 0xF0) {
    case kFamilyRoman:
        font.setStyleHint(QFont::Serif);
        break;
    case kFamilySwiss:
        font.setStyleHint(QFont::SansSerif);
        break;
    case kFamilyModern:
        font.setStyleHint(QFont::TypeWriter);
        break;
    case kFamilyScript:
        font.setStyleHint(QFont::Cursive);
        break;
    case kFamilyDecorative:
        font.setStyleHint(QFont::Decorative);
        break;
    default:
        // Any family code not listed resets the hint to AnyStyle.
        font.setStyleHint(QFont::AnyStyle);
        break;
    }
}

void CFontSettings::CopyFace(QFont& target, const QFont& source)
{
    target.setFamily(source.family());
    target.setStyleHint(source.styleHint(), source.styleStrategy());
    target.setFixedPitch(source.fixedPitch());
}

void CFontSettings::ResetToDefault()
{
    m_fontBuildIn = QApplication::font();
    // Without an owner (a dialog's working copy) the window font is the one copied in last.
    if (m_pOwner)
        m_fontWindow = m_pOwner->font();
    // With m_bUseBuildInFont set, the chosen font stays the window font. Otherwise it takes the
    // built-in font's face, and also its height when font height is in use.
    m_fontChosen = m_fontWindow;
    m_nChosenCharset = kDefaultCharset;
    if (m_bUseBuildInFont)
        return;
    CopyFace(m_fontChosen, m_fontBuildIn);
    if (m_bUseFontHeight)
        CopyHeight(m_fontChosen, m_fontBuildIn);
}

void CFontSettings::CopyTo(CFontSettings& other) const
{
    other.m_bUseBuildInFont = m_bUseBuildInFont;
    other.m_bUseFontSettings = m_bUseFontSettings;
    other.m_bUseFontHeight = m_bUseFontHeight;
    other.m_fontBuildIn = m_fontBuildIn;
    other.m_fontWindow = m_fontWindow;
    other.m_fontChosen = m_fontChosen;
    other.m_fontApplied = m_fontApplied;
    other.m_nChosenCharset = m_nChosenCharset;
}

void CFontSettings::SetChosenFont(const QFont& font)
{
    m_fontChosen = font;
    // Without the height option, the chosen font keeps the window font's height whatever the given
    // font had.
    if (!m_bUseFontHeight)
        CopyHeight(m_fontChosen, m_fontWindow);
    m_nChosenCharset = kDefaultCharset;
}

void CFontSettings::SetUseBuildInFont(bool use)
{
    m_bUseBuildInFont = use;
    // Changing the flag rebuilds the chosen font, dropping any face or height chosen before.
    ResetToDefault();
}

void CFontSettings::SetFaceName(const QString& face)
{
    if (!face.isEmpty())
        m_fontChosen.setFamily(face);
}

void CFontSettings::SetHeight(int height)
{
    SetHeightOf(m_fontChosen, height);
}

void CFontSettings::SetPitchAndFamily(int pitchAndFamily)
{
    SetPitchAndFamilyOf(m_fontChosen, pitchAndFamily);
}

void CFontSettings::ApplyToWindow(QWidget* window, bool applyHeight, const QFont* source)
{
    if (window == nullptr)
        return;
    const QFont& from = source != nullptr ? *source : m_fontChosen;
    QFont font = window->font();
    CopyFace(font, from);
    if (applyHeight)
        CopyHeight(font, from);
    m_fontApplied = font;
    window->setFont(font);
    // Each child gets the font set explicitly, so children that carry a font of their own change
    // too.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setFont(font);
}

void CFontSettings::TakeSettings(const CProgramSettings& settings)
{
    // This comes first because it resets the chosen font. The face, charset, height and pitch read
    // below then edit the reset font, and only when font settings are in use.
    SetUseBuildInFont(settings.m_bUseBuildInFont);
    SetUseFontSettings(settings.m_bUseFontSettings);
    SetUseFontHeight(settings.m_bUseFontHeight);
    if (!GetUseFontSettings())
        return;
    SetFaceName(FromUtf8(settings.m_strFontDefName));
    SetCharset(settings.m_nFontDefCharset);
    if (GetUseFontHeight())
        SetHeight(settings.m_nFontDefHeight);
    SetPitchAndFamily(settings.m_nFontDefPitch);
}

void CFontSettings::StoreSettings(CProgramSettings& settings) const
{
    settings.m_bUseBuildInFont = GetUseBuildInFont();
    settings.m_bUseFontSettings = GetUseFontSettings();
    settings.m_bUseFontHeight = GetUseFontHeight();
    settings.m_strFontDefName = ToUtf8(GetFaceName());
    settings.m_nFontDefCharset = GetCharset();
    settings.m_nFontDefHeight = GetHeight();
    settings.m_nFontDefPitch = GetPitchAndFamily();
}
