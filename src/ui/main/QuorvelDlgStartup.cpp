#include "ui/main/QuorvelDlg.h"

#include "resources/CommandIds.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

void CQuorvelDlg::OnInitDialog()
{
    m_strProgramDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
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

    m_fontNormal = font();
    m_fontBold = m_fontNormal;
    m_fontBold.setWeight(QFont::Bold);

    m_nVisibleTabs = 6;
    m_bUpdating = true;
    m_EDTTabPos->setText(QStringLiteral("0"));
    m_bUpdating = false;
    m_bModified = false;
    m_bShowNotes = false;
    LayoutFretArea();

    OnFileNew();

    // The program always starts browsing, whatever New switched on.
    SetEditMode(false);
    SetCommandChecked(ID_MEN_EDITMODE, false);
    SetCommandEnabled(ID_MEN_CLEARROW, false);
    SetCommandEnabled(ID_MEN_CLEARTAB, false);

    if (!m_Arguments.isEmpty())
        OpenFile(m_Arguments.front());

    for (const auto& row : m_LBLCell)
        for (QLabel* label : row)
            label->update();
}
