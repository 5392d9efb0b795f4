/*
 * Shows facts about one chord file: the file's name, path, date and size, and the shape's
 * attributes as the file stores them. The constructor builds and places every field once. RunModal
 * stores the font settings and the file name, fills the dialog through OnInitDialog, then runs it
 * modally. OnInitDialog loads the language texts before ShowFile, because ShowFile takes the
 * difficulty words from them. The fields are filled in and never read back, and OK only closes the
 * dialog.
 */
#include "ui/dialogs/PropertiesDlg.h"

#include "model/ShapeView.h"
#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"
#include "util/FileHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

CPropertiesDlg::CPropertiesDlg(QWidget* parent)
    : CTemplateDialog(parent, 387, 223)
{
    using namespace PropertiesControlIds;
    // Each helper creates a control owned by the dialog, tags it with its resource id, and places
    // it in the template's coordinates. Labels default to 100 by 12, and edits default to a height
    // of 13.
    const auto label = [this](int nId, int x, int y, int cx = 100, int cy = 12) {
        auto* control = new QLabel(this);
        SetControlId(control, nId);
        Place(control, x, y, cx, cy);
        return control;
    };
    const auto edit = [this](int nId, int x, int y, int cx, int cy = 13) {
        auto* control = new QLineEdit(this);
        SetControlId(control, nId);
        Place(control, x, y, cx, cy);
        return control;
    };
    const auto check = [this](int nId, int x, int y) {
        auto* control = new QCheckBox(this);
        SetControlId(control, nId);
        Place(control, x, y, 106, 12);
        return control;
    };

    // Only the frame and the OK button lie outside the rows built below; the frame is 200 high and
    // the button sits beneath it at 203.
    CreateWhiteFrame(kFrame, 0, 0, 386, 200);
    m_LBLFilename = label(kLBLFilename, 4, 13);
    m_EDTFilename = edit(kEDTFilename, 109, 9, 138);
    m_LBLPath = label(kLBLPath, 4, 28);
    m_EDTPath = edit(kEDTPath, 109, 25, 272);
    m_LBLDate = label(kLBLDate, 4, 44);
    m_EDTDate = edit(kEDTDate, 109, 41, 118);
    m_LBLSize = label(kLBLSize, 4, 60);
    m_EDTSize = edit(kEDTSize, 109, 57, 118);
    m_LBLName = label(kLBLName, 4, 87);
    m_EDTName = edit(kEDTName, 109, 83, 118);
    m_LBLTabPos = label(kLBLTabPos, 4, 102);
    m_EDTTabPos = edit(kEDTTabPos, 109, 99, 24);
    m_CHKMoveable = check(kCHKMoveable, 188, 101);
    m_LBLBaseNote = label(kLBLBaseNote, 4, 118);
    m_EDTBaseNote = edit(kEDTBaseNote, 109, 115, 24);
    m_LBLContainedNotes = label(kLBLContainedNotes, 4, 133);
    m_EDTContainedNotes = edit(kEDTContainedNotes, 109, 131, 272);
    m_LBLEntryCount = label(kLBLEntryCount, 4, 149);
    m_EDTEntryCount = edit(kEDTEntryCount, 109, 147, 24);
    m_CHKIsScale = check(kCHKIsScale, 188, 149);
    m_LBLDifficulty = label(kLBLDifficulty, 4, 165);
    // Difficulty is shown in a plain label, not an edit, since it is filled with a word from the
    // language file.
    m_LBLDifficultyText = label(kLBLDifficultyText, 110, 165, 66, 12);
    m_LBLCharset = label(kLBLCharset, 4, 181);
    m_EDTCharset = edit(kEDTCharset, 108, 180, 53);

    // OK is the only button and the default one, so Enter closes the dialog too; clicking it
    // accepts.
    m_BTNOk = new CShadeButtonST(QStringLiteral("OK"), this);
    SetControlId(m_BTNOk, kOk);
    m_BTNOk->setDefault(true);
    Place(m_BTNOk, 165, 203, 58, 16);
    connect(m_BTNOk, &QPushButton::clicked, this, &QDialog::accept);
}

QString CPropertiesDlg::SizeText(std::uint32_t nBytes)
{
    // The kilobyte figure is bytes / 1024 with two decimals, and the exact count follows; for
    // example 1536 gives "1.50 KB (1536 bytes)".
    return QString::asprintf("%.2f KB (%u bytes)", static_cast<double>(nBytes) / 1024.0, nBytes);
}

int CPropertiesDlg::RunModal(CFontSettings* pFontSettings, const QString& strFileName)
{
    m_pFontSettings = pFontSettings;
    m_strFileName = strFileName;
    // Filling happens before exec so the dialog first shows up complete; a second RunModal refills
    // it from the file name then given.
    OnInitDialog();
    return exec();
}

void CPropertiesDlg::ApplyTexts()
{
    CInitFile store = OpenLanguageStore(m_strLanguageFile);
    const auto text = [&store](ELanguageText nId) { return LanguageText(store, nId); };
    setWindowTitle(text(ELanguageText::FrmProp_Caption));
    m_LBLFilename->setText(text(ELanguageText::FrmProp_m_LBLFilename));
    m_LBLPath->setText(text(ELanguageText::FrmProp_m_LBLPath));
    m_LBLDate->setText(text(ELanguageText::FrmProp_m_LBLDate));
    m_LBLSize->setText(text(ELanguageText::FrmProp_m_LBLSize));
    m_LBLName->setText(text(ELanguageText::FrmProp_m_LBLName));
    m_LBLTabPos->setText(text(ELanguageText::FrmProp_m_LBLTabPos));
    m_CHKMoveable->setText(text(ELanguageText::FrmProp_m_CHKMoveable));
    m_LBLBaseNote->setText(text(ELanguageText::FrmProp_m_LBLBaseNote));
    m_LBLContainedNotes->setText(text(ELanguageText::FrmProp_m_LBLContainedNotes));
    m_LBLEntryCount->setText(text(ELanguageText::FrmProp_m_LBLEntryCount));
    m_CHKIsScale->setText(text(ELanguageText::FrmProp_m_CHKIsScale));
    m_LBLDifficulty->setText(text(ELanguageText::FrmProp_m_LBLDifficulty));
    m_LBLCharset->setText(text(ELanguageText::FrmProp_m_LBLCharset));
    m_BTNOk->setText(text(ELanguageText::FrmProp_m_BTNOk));
    // Indexed 0 to 2 by the shape's difficulty in ShowFile; anything else falls back to the
    // number.
    m_sTDifficultyVal[0] = text(ELanguageText::FrmProp_m_sTDifficultyVal0);
    m_sTDifficultyVal[1] = text(ELanguageText::FrmProp_m_sTDifficultyVal1);
    m_sTDifficultyVal[2] = text(ELanguageText::FrmProp_m_sTDifficultyVal2);
}

void CPropertiesDlg::OnInitDialog()
{
    ApplyStandardShade(m_BTNOk);
    // Texts come before ShowFile, which reads m_sTDifficultyVal; the font is applied last, once
    // the texts are in, and Relayout follows it so the placement fits that font. Without font
    // settings the dialog keeps the default font.
    ApplyTexts();
    ShowFile();
    if (m_pFontSettings != nullptr) {
        m_pFontSettings->ApplyToWindow(this, true);
        Relayout();
    }
}

void CPropertiesDlg::ShowFile()
{
    // The path is converted once for the file helpers and the shape loader, which take
    // std::string.
    const std::string strPath = m_strFileName.toStdString();
    // A shape that was never saved has no file to describe: every field stays empty.
    if (m_strFileName.isEmpty() || !FileExists(strPath))
        return;

    // Filename shows only the name part, while Path shows the whole name as given.
    m_EDTFilename->setText(QString::fromStdString(GetFileNamePart(strPath)));
    m_EDTPath->setText(m_strFileName);
    m_EDTDate->setText(QString::fromStdString(GetFileDateText(strPath)));
    // Size stays empty when the helper cannot report it.
    std::uint32_t nSize = 0;
    if (GetFileSizeValue(strPath, nSize))
        m_EDTSize->setText(SizeText(nSize));

    // The dialog's own shape keeps UTF-8 as its charset: the file's texts are read as UTF-8
    // whatever the window's charset setting is.
    if (m_Shape.LoadChordFile(strPath) != ChordFileForm::None) {
        // The view supplies the derived texts: the contained notes, their pitches and the count of
        // marks.
        const ShapeView view(m_Shape);
        m_EDTName->setText(QString::fromStdString(m_Shape.GetChordName()));
        m_EDTTabPos->setText(QString::number(m_Shape.GetTabPosStart()));
        m_CHKMoveable->setChecked(m_Shape.IsMoveable());
        m_EDTBaseNote->setText(QString::fromStdString(m_Shape.GetStoredBaseNoteName()));
        m_EDTContainedNotes->setText(QString::fromStdString(view.ContainedNotesText() + " (" +
                                                            view.ContainedPitchesText() + ")"));
        m_EDTEntryCount->setText(QString::number(view.MarkCount()));
    }
    m_CHKIsScale->setChecked(m_Shape.IsScale());
    // For example, a stored 1 shows m_sTDifficultyVal[1], while a stored 5 shows "5".
    const int nDifficulty = m_Shape.GetDifficulty();
    // A difficulty outside the three known levels is shown as the number the file holds.
    m_LBLDifficultyText->setText(nDifficulty >= 0 && nDifficulty <= 2 ? m_sTDifficultyVal[nDifficulty]
                                                                      : QString::number(nDifficulty));
    m_EDTCharset->setText(QString::number(m_Shape.Table().GetFileCharset()));
}
