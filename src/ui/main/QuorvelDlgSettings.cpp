#include "ui/main/QuorvelDlg.h"

#include "ui/controls/Utf8Text.h"
#include "ui/controls/ScreenPlacement.h"

#include "i18n/LanguageCatalog.h"
#include "library/ChordLibrary.h"
#include "resources/CommandIds.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/FontSettings.h"
#include "ui/views/FretboardView.h"
#include "ui/controls/WindowPrompt.h"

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
    // The font description's defaults are the font in use.
    CProgramSettings defaults;
    m_pFontSettings->StoreSettings(defaults);
    const QString path = SettingsFilePath();
    const CSettingsRecord::LoadOutcome outcome = m_Settings.Load(ToUtf8(path), defaults);
    // A damaged file was kept as a copy, since closing writes over it; the user hears of it once.
    if (outcome.damaged) {
        const QString kept = outcome.keptCopy.empty() ? path : FromUtf8(outcome.keptCopy);
        Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2\n%3").arg(path, m_sTSettingsNotRead, kept));
    }

    // Start-up lays the fret area out once, in the stored font, after the settings are taken.
    m_bUpdating = true;
    m_ViewState.TakeSettings(Settings());
    m_bUpdating = false;
    // Edit mode is run once here, as a user would; start-up switches it off again after New.
    m_pEditMode->OnEditMode();
    ShowCheckMarks();

    // The font object takes the stored font, and the record keeps the font as that object
    // describes it; the layout follows later in start-up, not here.
    m_pFontSettings->TakeSettings(Settings());
    m_bUpdating = true;
    m_Settings.Change([this](CProgramSettings& settings) { m_pFontSettings->StoreSettings(settings); });
    m_bUpdating = false;
    ApplyFont();

    // The stored name is kept even when the catalogue cannot supply the language this time (a
    // damaged or missing catalogue), so that closing writes the user's choice back, not nothing.
    if (!Settings().m_bLanguageUnset)
        LoadLanguage(Settings().m_strLanguageName);

    // Start-up brings the window back onto a screen once its size is known (KeepOnScreen).
    if (const std::optional<SWinRect> rect = ParseWinPos(Settings().m_strWinPos))
        move(rect->m_nLeft, rect->m_nTop);

    // The loader has dropped the files that are gone; the others keep their stored order, each
    // once and no more than the menu holds.
    m_Settings.Change([](CProgramSettings& settings) {
        std::vector<std::string> recent;
        for (const std::string& file : settings.m_Recent)
            AddToRecentList(recent, file, false, kRecentFileMax);
        settings.m_Recent = std::move(recent);
    });
    m_Files.ShowRecentFiles(m_pRecentMenu);
    ShowCheckMarks();
}

void CQuorvelDlg::FollowFontSettings()
{
    // A font the font object does not show yet (one set other than through the options dialog,
    // which chooses it on the object) is taken by the object, and the record keeps it as the
    // object describes it, as the next start would read it; that change is announced in turn.
    CProgramSettings shown = Settings();
    m_pFontSettings->StoreSettings(shown);
    if (shown != Settings()) {
        m_pFontSettings->TakeSettings(Settings());
        CProgramSettings described = Settings();
        m_pFontSettings->StoreSettings(described);
        if (described != Settings()) {
            m_Settings.Set(described);
            return;
        }
    }
    // Dialog units follow the font: every control is placed again and the grid filled once.
    ApplyFont();
    RelayoutControls();
}

void CQuorvelDlg::ApplyFont()
{
    m_pFontSettings->ApplyToWindow(this, true);
    // The grid's cells show marks in the chosen font, base notes in its bold form.
    const QFont normal = m_pFontSettings->MakeFont();
    QFont bold = normal;
    bold.setWeight(QFont::Bold);
    m_pFretboard->Grid().SetFonts(normal, bold);
}

std::string CQuorvelDlg::ChordFolder() const
{
    return m_pChordBrowsing->ChordFolder();
}

void CQuorvelDlg::SaveSettings()
{
    // A minimized window is stored where it will be restored to.
    // Never smaller than the window can be: a window closed before it was ever laid out (or
    // while minimized) must not store a rectangle that would come back as a speck.
    QRect frame = isMinimized() ? normalGeometry() : frameGeometry();
    frame.setSize(frame.size().expandedTo(minimumSizeHint()));
    m_Settings.Change([&](CProgramSettings& settings) {
        settings.m_strWinPos = FormatWinPos({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
        settings.m_strFolderHomeBase = ToUtf8(m_strProgramDir);
        settings.m_strFolderAppDir = ToUtf8(m_strStorageDir);
    });
    m_Settings.Save();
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
        m_Settings.Change([&choice](CProgramSettings& settings) { settings.m_strLanguageName = choice->m_strName; });
    }
}
