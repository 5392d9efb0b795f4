#include "ui/main/QuorvelDlg.h"

#include "ui/commands/HelpMenu.h"

#include "model/Notes.h"
#include "model/SongFile.h"
#include "ui/controls/Utf8Text.h"
#include "util/FileHelpers.h"

#include "library/ChordFolderIndex.h"
#include "util/TextEncoding.h"
#include "resources/CommandIds.h"
#include "resources/ResourceIds.h"
#include "resources/ResourcePictures.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/FontSettings.h"
#include "settings/StorageFolders.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/views/FretboardView.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/PlayBarView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {



// Every shaded button of the window has the same soft face.
void Shade(CShadeButtonST* button)
{
    button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10);
}

} // namespace

void CQuorvelDlg::OnInitDialog()
{
    m_pFontSettings = std::make_unique<CFontSettings>(this);
    setWindowIcon(m_hIcon);
    // The grid's cells are filled once, when the first shape and mode are in place.
    m_pFretboard->Hold(true);

    const QString programDir = m_strProgramDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : m_strProgramDirOverride;
    const CStorageFolders folders = InitStorage(ToUtf8(QDir(programDir).absolutePath() + QLatin1Char('/')));
    m_strProgramDir = FromUtf8(folders.m_strProgramDir);
    m_strStorageDir = FromUtf8(folders.m_strStorageDir);

    for (int i = 0; i < kBaseNoteButtonCount; ++i)
        Shade(m_pBrowser->BaseNoteButton(i));
    m_pChordBrowsing->SetInstalledFolder(ToUtf8(m_strProgramDir + QStringLiteral("Chords/")));
    // The chord folder's index in the user's cache folder spares reading every file at each start.
    m_ChordList.Library().SetIndexFolder(CChordFolderIndex::DefaultIndexDir());

    // The help menu offers the licence and the change list only when they were installed.
    for (const auto& [file, command] : {std::pair{m_pHelp->LicenseFile(), int(ID_MEN_LICENSE)},
                                        std::pair{m_pHelp->ReadmeFile(), int(ID_MEN_README)}}) {
        if (QFileInfo(file).isFile())
            continue;
        if (QAction* action = GetCommand(command)) {
            m_Commands.remove(command);
            delete action;
        }
    }

    LoadLanguage(std::string());
    ApplyButtonPictures();

    setAcceptDrops(true);

    LoadSettings();
    // The settings may have chosen another font: the layout follows it (and lays out the frets).
    RelayoutControls();
    // The stored position may lie on a screen that is gone (a laptop off its dock), or the
    // window may have grown since; both are only known once the window has its size.
    adjustSize();
    KeepOnScreen();
    m_Document.SetFileOptions(Settings().m_nCharset, Settings().m_bSaveBinary);

    // An instrument or tuning chosen in an earlier run is what the first shape is made for.
    m_Instrument.TakeStoredChoice();
    m_Files.New();

    // The program always starts browsing, whatever New switched on; the menu follows the mode
    // (its clear commands greyed), as switching edit mode off by the menu does.
    m_pEditMode->SetEditMode(false);

    m_Playback.Start(Settings().m_nCurMIDIDevice, Settings().m_nMIDIInstrument);

    // A chord file named on the command line is shown instead of the chord list; a song opens
    // beside the window, which browses the list as it does without one.
    const bool song = !m_Arguments.isEmpty() &&
                      IsSongFileExtension(GetExtensionLower(ToUtf8(m_Arguments.front())));
    if (!m_Arguments.isEmpty() && !song) {
        m_Files.OpenFile(m_Arguments.front());
    } else {
        // The stored base note chooses its button; an unknown or empty one chooses "All".
        int chosen = kBaseNoteButtonCount - 1;
        for (int i = 0; i + 1 < kBaseNoteButtonCount; ++i) {
            if (NoteName(i) == Settings().m_strBaseNote) {
                chosen = i;
                break;
            }
        }
        m_pBrowser->BaseNoteButton(chosen)->setFocus();
        m_pChordBrowsing->StartInBackground(chosen);
        if (song)
            m_Files.OpenFile(m_Arguments.front());
    }

    m_pFretboard->Hold(false);
}

bool CQuorvelDlg::RunClosingSteps()
{
    // Quit ends the dialog itself; the close that follows has nothing left to do.
    if (m_bClosed)
        return true;
    if (!m_Files.QuerySave())
        return false;
    m_Playback.Close();
    SaveSettings();
    m_bClosed = true;
    return true;
}

void CQuorvelDlg::ApplyButtonPictures()
{
    // 16 pixels on a 96-dpi screen, larger on denser screens so the pictures keep their size.
    const int side = CResourcePictures::ButtonPictureSize(logicalDpiX());
    const QSize size(side, side);
    m_pBrowser->SetArrowPictures(CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowLeft, size),
                                 CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowRight, size));
    // The grid gives its arrows the picture that points the way each one moves in its view.
    m_pFretboard->Grid().SetArrowPictures(CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowLeft, size),
                              CResourcePictures::LoadPicture(ResourceIds::kBitmapArrowRight, size));
    for (CShadeButtonST* button : {m_pFretboard->Grid().TabBack(), m_pFretboard->Grid().TabForward()})
        Shade(button);
    m_pPlayBar->SetPlayPicture(CResourcePictures::LoadPicture(ResourceIds::kBitmapPlay, size));
}
