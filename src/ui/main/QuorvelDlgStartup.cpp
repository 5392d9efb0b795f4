#include "ui/main/QuorvelDlg.h"

#include "resources/CommandIds.h"
#include "resources/ResourceIds.h"
#include "resources/ResourcePictures.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"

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
    m_strProgramDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

    ColourCellLabels();
    for (CShadeButtonST* button : m_pBaseNoteButtons)
        Shade(button);
    m_bPlaying = false;
    m_strDefaultChordDir = m_strChordDir = m_strProgramDir + QStringLiteral("Chords/");

    // The help menu offers the licence and the change list only when they were installed.
    m_strLicenseFile = m_strProgramDir + QStringLiteral("Quorvel_License.txt");
    m_strReadmeFile = m_strProgramDir + QStringLiteral("Quorvel_Readme.txt");
    for (const auto& [file, command] : {std::pair{m_strLicenseFile, int(ID_MEN_LICENSE)},
                                        std::pair{m_strReadmeFile, int(ID_MEN_README)}}) {
        if (QFileInfo(file).isFile())
            continue;
        if (QAction* action = GetCommand(command)) {
            m_Commands.remove(command);
            delete action;
        }
    }

    ApplyLanguageTexts(QString());
    ApplyButtonPictures();

    m_nVisibleTabs = 6;
    m_bUpdating = true;
    m_EDTTabPos->setText(QStringLiteral("0"));
    m_bUpdating = false;
    m_bModified = false;
    m_bShowNotes = false;
    LayoutFretArea();

    OnFileNew();

    // The program always starts browsing, whatever New switched on. The clear commands are greyed
    // with it, as switching edit mode off by the menu does.
    SetEditMode(false);
    SetCommandChecked(ID_MEN_EDITMODE, false);
    SetCommandEnabled(ID_MEN_CLEARROW, false);
    SetCommandEnabled(ID_MEN_CLEARTAB, false);

    m_fontBold = m_pFontSettings->MakeFont();
    m_fontNormal = m_fontBold;
    m_fontBold.setWeight(QFont::Bold);

    if (!m_Arguments.isEmpty())
        OpenFile(m_Arguments.front());

    for (const auto& row : m_LBLCell)
        for (CColorStatic* label : row)
            label->update();
}

void CQuorvelDlg::ColourCellLabels()
{
    for (const auto& row : m_LBLCell) {
        for (CColorStatic* label : row) {
            label->SetBackgroundColor(m_crCellBack);
            label->SetForegroundColor(m_crCellText);
        }
    }
}

void CQuorvelDlg::ApplyButtonPictures()
{
    // 16 pixels on a 96-dpi screen, larger on denser screens so the pictures keep their size.
    const int side = CResourcePictures::ButtonPictureSize(logicalDpiX());
    const QSize size(side, side);
    const auto give = [size](CShadeButtonST* button, int picture) {
        button->SetPictures(CResourcePictures::LoadPicture(picture, size), QColor(Qt::white), QImage(), QColor(),
                            true);
    };
    give(m_BTNChordBack, ResourceIds::kBitmapArrowLeft);
    give(m_BTNTabBack, ResourceIds::kBitmapArrowLeft);
    give(m_BTNChordForward, ResourceIds::kBitmapArrowRight);
    give(m_BTNTabForward, ResourceIds::kBitmapArrowRight);
    give(m_BTNPlayNotes, ResourceIds::kBitmapPlay);
    give(m_BTNPlayChord, ResourceIds::kBitmapPlay);
    for (CShadeButtonST* button :
         {m_BTNChordBack, m_BTNTabBack, m_BTNChordForward, m_BTNTabForward, m_BTNPlayNotes, m_BTNPlayChord, m_BTNOptions})
        Shade(button);
}
