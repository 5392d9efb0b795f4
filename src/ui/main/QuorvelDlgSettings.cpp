#include "ui/main/QuorvelDlg.h"

#include "i18n/LanguageCatalog.h"
#include "resources/CommandIds.h"
#include "settings/DamagedSettingsFile.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/FontSettings.h"
#include "ui/main/WindowPrompt.h"

#include <QAction>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>

namespace {

std::string ToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text);
}

} // namespace

QString CQuorvelDlg::SettingsFilePath() const
{
    // Without a storage folder nothing is read or written.
    return m_strStorageDir.isEmpty() ? QString() : m_strStorageDir + QString::fromLatin1(kSettingsFileName);
}

void CQuorvelDlg::LoadSettings()
{
    CProgramSettings settings;
    settings.m_strFontDefName = ToUtf8(m_pFontSettings->GetFaceName());
    settings.m_nFontDefCharset = m_pFontSettings->GetCharset();
    settings.m_nFontDefHeight = m_pFontSettings->GetHeight();
    settings.m_nFontDefPitch = m_pFontSettings->GetPitchAndFamily();
    // A missing or damaged file leaves every value at its default. A damaged one is kept as a
    // copy first, since closing writes the defaults over it, and the user hears of it once.
    const QString path = SettingsFilePath();
    if (!path.isEmpty() && !LoadProgramSettings(ToUtf8(path), settings) && IsDamagedSettingsFile(ToUtf8(path))) {
        const std::string kept = KeepDamagedSettingsFile(ToUtf8(path));
        m_bKeepSettingsFile = kept.empty();
        Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2\n%3").arg(path, m_sTSettingsNotRead,
                                                                             kept.empty() ? path : FromUtf8(kept)));
    }

    m_strFilterString = FromUtf8(settings.m_strFilterString);
    m_nFilterDifficulty = settings.m_nFilterDifficulty;
    m_nFilterType = settings.m_nFilterType;
    m_strBaseNote = FromUtf8(settings.m_strBaseNote);
    m_nVisibleTabs = settings.m_nVisibleTabs;
    m_bSaveBinary = settings.m_bSaveBinary;
    m_nCharset = settings.m_nCharset;

    // Edit mode is run once here, as a user would; start-up switches it off again after New.
    OnEditMode();
    if (settings.m_bStripedNotes)
        OnShowNotesStriped();
    SetCommandChecked(ID_MEN_INTERVALS, settings.m_bShowIntervals);
    SetNoteSpelling(static_cast<NoteSpelling>(settings.m_nNoteSpelling));
    SetCapo(settings.m_nCapo);
    SetCommandChecked(ID_MEN_LEFTHANDED, settings.m_bLeftHanded);
    SetCommandChecked(ID_MEN_FLIPSTRINGS, settings.m_bFlippedStrings);
    ApplyFretboardView();

    m_bSpecifyChordDir = settings.m_bSpecifyChordDir;
    m_strChordDir = FromUtf8(settings.m_strChordDir);
    m_nCurMIDIDevice = settings.m_nCurMIDIDevice;
    m_nMIDIInterval = settings.m_nMIDIInterval;
    m_nMIDIInstrument = settings.m_nMIDIInstrument;
    m_nMIDITone = settings.m_nMIDITone;
    m_nMIDIBaseTone = settings.m_nMIDIBaseTone;

    m_pFontSettings->SetUseBuildInFont(settings.m_bUseBuildInFont);
    m_pFontSettings->SetUseFontSettings(settings.m_bUseFontSettings);
    m_pFontSettings->SetUseFontHeight(settings.m_bUseFontHeight);
    if (m_pFontSettings->GetUseFontSettings()) {
        m_pFontSettings->SetFaceName(FromUtf8(settings.m_strFontDefName));
        m_pFontSettings->SetCharset(settings.m_nFontDefCharset);
        if (m_pFontSettings->GetUseFontHeight())
            m_pFontSettings->SetHeight(settings.m_nFontDefHeight);
        m_pFontSettings->SetPitchAndFamily(settings.m_nFontDefPitch);
    }
    m_pFontSettings->ApplyToWindow(this, true);

    m_bLanguageUnset = true;
    if (!settings.m_strLanguageName.empty()) {
        m_bLanguageUnset = false;
        // Kept even when the catalogue cannot supply the language this time (a damaged or
        // missing catalogue), so that closing writes the user's choice back instead of nothing.
        m_strLanguageName = FromUtf8(settings.m_strLanguageName);
        LoadLanguage(settings.m_strLanguageName);
    }

    // Start-up brings the window back onto a screen once its size is known (KeepOnScreen).
    if (const std::optional<SWinRect> rect = ParseWinPos(settings.m_strWinPos))
        move(rect->m_nLeft, rect->m_nTop);

    // The loader has dropped the files that are gone; the others keep their stored order.
    for (const std::string& file : settings.m_Recent)
        AddRecentFile(FromUtf8(file), false);
    if (settings.m_bDeactivate)
        OnRecentDeactivate();
}

void CQuorvelDlg::SaveSettings()
{
    CProgramSettings settings;
    settings.m_strFilterString = ToUtf8(m_strFilterString);
    settings.m_nFilterDifficulty = m_nFilterDifficulty;
    settings.m_nFilterType = m_nFilterType;
    settings.m_strBaseNote = ToUtf8(m_strBaseNote);
    settings.m_bDeactivate = IsCommandChecked(ID_MEN_DEACTIVATE);
    settings.m_bStripedNotes = IsCommandChecked(ID_MEN_NOTESSTRIPED);
    settings.m_bSaveBinary = m_bSaveBinary;
    settings.m_nCharset = m_nCharset;
    settings.m_bSpecifyChordDir = m_bSpecifyChordDir;
    settings.m_strChordDir = ToUtf8(m_strChordDir);
    settings.m_nCurMIDIDevice = m_nCurMIDIDevice;
    settings.m_nMIDIInterval = m_nMIDIInterval;
    settings.m_nMIDIInstrument = m_nMIDIInstrument;
    settings.m_nMIDITone = m_nMIDITone;
    settings.m_nMIDIBaseTone = m_nMIDIBaseTone;
    settings.m_bUseBuildInFont = m_pFontSettings->GetUseBuildInFont();
    settings.m_bUseFontSettings = m_pFontSettings->GetUseFontSettings();
    settings.m_bUseFontHeight = m_pFontSettings->GetUseFontHeight();
    settings.m_strFontDefName = ToUtf8(m_pFontSettings->GetFaceName());
    settings.m_nFontDefCharset = m_pFontSettings->GetCharset();
    settings.m_nFontDefHeight = m_pFontSettings->GetHeight();
    settings.m_nFontDefPitch = m_pFontSettings->GetPitchAndFamily();
    settings.m_bLanguageUnset = m_bLanguageUnset;
    settings.m_strLanguageName = m_bLanguageUnset ? std::string() : ToUtf8(m_strLanguageName);
    // A minimized window is stored where it will be restored to.
    // Never smaller than the window can be: a window closed before it was ever laid out (or
    // while minimized) must not store a rectangle that would come back as a speck.
    QRect frame = isMinimized() ? normalGeometry() : frameGeometry();
    frame.setSize(frame.size().expandedTo(minimumSizeHint()));
    settings.m_strWinPos = FormatWinPos({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
    for (const QString& file : RecentFiles())
        settings.m_Recent.push_back(ToUtf8(file));
    settings.m_nVisibleTabs = m_nVisibleTabs;
    settings.m_bShowIntervals = IsCommandChecked(ID_MEN_INTERVALS);
    settings.m_nNoteSpelling = static_cast<int>(m_eSpelling);
    settings.m_nCapo = m_nCapo;
    settings.m_bLeftHanded = IsCommandChecked(ID_MEN_LEFTHANDED);
    settings.m_bFlippedStrings = IsCommandChecked(ID_MEN_FLIPSTRINGS);
    settings.m_strFolderHomeBase = ToUtf8(m_strProgramDir);
    settings.m_strFolderAppDir = ToUtf8(m_strStorageDir);
    // The choices of this run are lost when the folder cannot be written; there is no one left
    // to tell at this point, as the window is closing.
    const QString path = SettingsFilePath();
    if (!path.isEmpty() && !m_bKeepSettingsFile)
        SaveProgramSettings(ToUtf8(path), settings);
}

void CQuorvelDlg::KeepOnScreen()
{
    const QRect frame = frameGeometry();
    // The screen holding most of the window; the primary one when the window is on none.
    QScreen* target = nullptr;
    int best = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(frame);
        const int area = shared.isEmpty() ? 0 : shared.width() * shared.height();
        if (area > best) {
            best = area;
            target = screen;
        }
    }
    if (target == nullptr)
        target = QGuiApplication::primaryScreen();
    if (target == nullptr)
        return;
    const QRect area = target->availableGeometry();
    // A window wider or taller than the screen keeps its top left corner, and so its menu and
    // its title bar, on the screen.
    const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

void CQuorvelDlg::LoadLanguage(const std::string& languageName)
{
    // The built-in English texts first, so that a language file lacking keys shows English ones.
    ApplyLanguageTexts(QString());
    if (const std::optional<SLanguageChoice> choice = ChooseLanguage(ToUtf8(m_strProgramDir), languageName)) {
        ApplyLanguageTexts(FromUtf8(choice->m_strFile));
        m_strLanguageName = FromUtf8(choice->m_strName);
    }
}
