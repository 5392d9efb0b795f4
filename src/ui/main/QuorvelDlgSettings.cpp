#include "ui/main/QuorvelDlg.h"

#include "ui/controls/Utf8Text.h"
#include "ui/controls/ScreenPlacement.h"

#include "i18n/LanguageCatalog.h"
#include "library/ChordLibrary.h"
#include "resources/CommandIds.h"
#include "settings/DamagedSettingsFile.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/FontSettings.h"
#include "ui/main/FretboardGrid.h"
#include "ui/main/WindowPrompt.h"

#include <QAction>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>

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

    m_Settings = settings;
    // Start-up lays the fret area out once, in the stored font, after the settings are taken.
    m_bUpdating = true;
    m_ViewState.TakeSettings(m_Settings);
    m_bUpdating = false;
    // Edit mode is run once here, as a user would; start-up switches it off again after New.
    OnEditMode();
    ShowSettingsInMenu();
    ApplyFretboardView();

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
    ApplyFont();

    // The stored name is kept even when the catalogue cannot supply the language this time (a
    // damaged or missing catalogue), so that closing writes the user's choice back, not nothing.
    if (!m_Settings.m_bLanguageUnset)
        LoadLanguage(settings.m_strLanguageName);

    // Start-up brings the window back onto a screen once its size is known (KeepOnScreen).
    if (const std::optional<SWinRect> rect = ParseWinPos(settings.m_strWinPos))
        move(rect->m_nLeft, rect->m_nTop);

    // The loader has dropped the files that are gone; the others keep their stored order.
    for (const std::string& file : settings.m_Recent)
        AddRecentFile(FromUtf8(file), false);
}

void CQuorvelDlg::ShowSettingsInMenu()
{
    const ViewStateValue& view = m_ViewState.Value();
    for (const auto& [on, command] : {std::pair{view.showNotes, int(ID_MEN_NOTES)},
                                      std::pair{view.stripedNotes, int(ID_MEN_NOTESSTRIPED)},
                                      std::pair{view.showIntervals, int(ID_MEN_INTERVALS)},
                                      std::pair{view.leftHanded, int(ID_MEN_LEFTHANDED)},
                                      std::pair{view.flipped, int(ID_MEN_FLIPSTRINGS)},
                                      std::pair{m_Settings.m_bDeactivate, int(ID_MEN_DEACTIVATE)}})
        SetCommandChecked(command, on);
    const int spelling = ID_MEN_SPELLSHARPS + static_cast<int>(view.spelling);
    for (int id = ID_MEN_SPELLSHARPS; id <= ID_MEN_SPELLGERMAN; ++id)
        SetCommandChecked(id, id == spelling);
    for (int id = ID_MEN_CAPONONE; id <= ID_MEN_CAPOLAST; ++id)
        SetCommandChecked(id, id == ID_MEN_CAPONONE + view.capo);
}

void CQuorvelDlg::ApplyFont()
{
    m_pFontSettings->ApplyToWindow(this, true);
    // The grid's cells show marks in the chosen font, base notes in its bold form.
    const QFont normal = m_pFontSettings->MakeFont();
    QFont bold = normal;
    bold.setWeight(QFont::Bold);
    m_pGrid->SetFonts(normal, bold);
}

void CQuorvelDlg::SetSettingFlag(bool CProgramSettings::*flag, int command, bool on)
{
    m_Settings.*flag = on;
    SetCommandChecked(command, on);
}

std::string CQuorvelDlg::ChordFolder() const
{
    return CChordLibrary::ChooseFolder(m_Settings.m_bSpecifyChordDir, m_Settings.m_strChordDir,
                                       ToUtf8(m_strDefaultChordDir));
}

void CQuorvelDlg::SaveSettings()
{
    // The font, the window's place and the recent files live in their objects while the window
    // runs; they join the user's other choices here.
    CProgramSettings settings = m_Settings;
    settings.m_bUseBuildInFont = m_pFontSettings->GetUseBuildInFont();
    settings.m_bUseFontSettings = m_pFontSettings->GetUseFontSettings();
    settings.m_bUseFontHeight = m_pFontSettings->GetUseFontHeight();
    settings.m_strFontDefName = ToUtf8(m_pFontSettings->GetFaceName());
    settings.m_nFontDefCharset = m_pFontSettings->GetCharset();
    settings.m_nFontDefHeight = m_pFontSettings->GetHeight();
    settings.m_nFontDefPitch = m_pFontSettings->GetPitchAndFamily();
    // A minimized window is stored where it will be restored to.
    // Never smaller than the window can be: a window closed before it was ever laid out (or
    // while minimized) must not store a rectangle that would come back as a speck.
    QRect frame = isMinimized() ? normalGeometry() : frameGeometry();
    frame.setSize(frame.size().expandedTo(minimumSizeHint()));
    settings.m_strWinPos = FormatWinPos({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
    settings.m_Recent.clear();
    for (const QString& file : RecentFiles())
        settings.m_Recent.push_back(ToUtf8(file));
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
    KeepWindowOnScreen(this);
}

void CQuorvelDlg::LoadLanguage(const std::string& languageName)
{
    // The built-in English texts first, so that a language file lacking keys shows English ones.
    ApplyLanguageTexts(QString());
    if (const std::optional<SLanguageChoice> choice = ChooseLanguage(ToUtf8(m_strProgramDir), languageName)) {
        ApplyLanguageTexts(FromUtf8(choice->m_strFile));
        m_Settings.m_strLanguageName = choice->m_strName;
    }
}
