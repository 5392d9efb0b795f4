#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

// The font the user chose in the options and its application to windows. Three fonts take part:
// the built-in font (the application's general font, what the desktop offers for messages), the
// window font (the owner window's font at the last reset) and the chosen font, which is what is
// applied and stored in the settings.
//
// The settings keep a font as a Windows-style description (face name, height, charset, pitch and
// family); this class translates those numbers to and from the nearest QFont properties:
// height in logical units (negative = character height in pixels), pitch and family onto the
// fixed-pitch flag and the style hint, and the charset kept as the stored number.
struct CProgramSettings;

class CFontSettings
{
public:
    // Charset numbers of a font description.
    static constexpr int kAnsiCharset = 0;
    static constexpr int kDefaultCharset = 1;
    static constexpr int kSymbolCharset = 2;
    // Pitch (low bits) and family (high bits) of a font description.
    static constexpr int kDefaultPitch = 0;
    static constexpr int kFixedPitch = 1;
    static constexpr int kVariablePitch = 2;
    static constexpr int kFamilyDontCare = 0x00;
    static constexpr int kFamilyRoman = 0x10;
    static constexpr int kFamilySwiss = 0x20;
    static constexpr int kFamilyModern = 0x30;
    static constexpr int kFamilyScript = 0x40;
    static constexpr int kFamilyDecorative = 0x50;

    explicit CFontSettings(QWidget* owner = nullptr);

    void SetOwner(QWidget* owner) { m_pOwner = owner; }
    QWidget* GetOwner() const { return m_pOwner; }

    void ResetToDefault();
    void CopyTo(CFontSettings& other) const;
    QFont MakeFont() const { return m_fontChosen; }
    void SetChosenFont(const QFont& font);
    QString GetFaceName() const { return m_fontChosen.family(); }
    int GetWindowFontHeight() const { return HeightOf(m_fontWindow); }

    // Applies the face, charset and pitch (and with applyHeight the height) of source, by default
    // the chosen font, to window and to every widget inside it.
    void ApplyToWindow(QWidget* window, bool applyHeight, const QFont* source = nullptr);

    void SetUseBuildInFont(bool use);
    bool GetUseBuildInFont() const { return m_bUseBuildInFont; }
    void SetUseFontSettings(bool use) { m_bUseFontSettings = use; }
    bool GetUseFontSettings() const { return m_bUseFontSettings; }
    void SetUseFontHeight(bool use) { m_bUseFontHeight = use; }
    bool GetUseFontHeight() const { return m_bUseFontHeight; }

    // The settings record keeps the font: the use flags and the chosen font's description.
    // TakeSettings reads the description only while the record says to use it.
    void TakeSettings(const CProgramSettings& settings);
    void StoreSettings(CProgramSettings& settings) const;

    // The chosen font's description, as the settings file stores it.
    void SetFaceName(const QString& face);
    void SetHeight(int height);
    void SetCharset(int charset) { m_nChosenCharset = charset; }
    void SetPitchAndFamily(int pitchAndFamily);
    int GetHeight() const { return HeightOf(m_fontChosen); }
    int GetCharset() const { return m_nChosenCharset; }
    int GetPitchAndFamily() const { return PitchAndFamilyOf(m_fontChosen); }

    const QFont& GetBuildInFont() const { return m_fontBuildIn; }
    const QFont& GetWindowFont() const { return m_fontWindow; }
    const QFont& GetChosenFont() const { return m_fontChosen; }
    const QFont& GetAppliedFont() const { return m_fontApplied; }

    // Height in logical units: minus the character height in pixels.
    static int HeightOf(const QFont& font);
    // Sets a height in logical units; 0 leaves the font's height alone.
    static void SetHeightOf(QFont& font, int height);
    static void CopyHeight(QFont& target, const QFont& source);
    static int PitchAndFamilyOf(const QFont& font);
    static void SetPitchAndFamilyOf(QFont& font, int pitchAndFamily);

private:
    // Face name, charset and pitch-and-family of source onto target.
    static void CopyFace(QFont& target, const QFont& source);

    QFont m_fontBuildIn;
    QFont m_fontWindow;
    QFont m_fontChosen;
    QFont m_fontApplied;
    QPointer<QWidget> m_pOwner;
    bool m_bUseBuildInFont = false;
    bool m_bUseFontSettings = true;
    bool m_bUseFontHeight = false;
    int m_nChosenCharset = kDefaultCharset;
};
