/*
 * Edits the program settings and the window font in a modal dialog. RunModal stores the caller's
 * settings, font settings and MIDI port names, then OnInitDialog fills every control from them.
 * Nothing is written back until accept, which checks the code page, converts list positions and
 * texts into the settings, and copies a working font copy into the caller's font settings. The
 * folder, font and message dialogs go through replaceable function objects held in function-local
 * statics; setting one hands back the previous handler for restoring.
 */
#include "ui/dialogs/OptionsDlg.h"

#include "model/Notes.h"
#include "resources/DialogControlIds.h"
#include "settings/ProgramSettings.h"
#include "util/DecimalText.h"
#include "util/TextEncoding.h"
#include "ui/controls/ShadeButtonST.h"
#include "util/FileHelpers.h"
#include "util/GeneralMidiInstruments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Visible tab counts run from 3 to 12, list position 0 standing for 3. The tone list has 13
// entries, 0 to 12.
constexpr int kVisibleTabsFirst = 3;
constexpr int kVisibleTabsLast = 12;
constexpr int kToneHeights = 13;

COptionsDlg::FolderPicker& CurrentFolderPicker()
{
    // The static lives inside a function, so it exists on first use. An empty handler means the
    // standard Qt dialog is used.
    static COptionsDlg::FolderPicker picker;
    return picker;
}

COptionsDlg::FontPicker& CurrentFontPicker()
{
    static COptionsDlg::FontPicker picker;
    return picker;
}

COptionsDlg::MessageShower& CurrentMessageShower()
{
    static COptionsDlg::MessageShower shower;
    return shower;
}

void ShowMessage(QWidget* parent, const QString& text)
{
    if (const auto& shower = CurrentMessageShower())
        shower(parent, text);
    else
        QMessageBox::warning(parent, parent->windowTitle(), text);
}

QString PickFolder(QWidget* parent, const QString& start)
{
    if (const auto& picker = CurrentFolderPicker())
        return picker(parent, start);
    // An empty result means the dialog was cancelled, and OnBrowse then keeps the typed folder.
    return QFileDialog::getExistingDirectory(parent, QString(), start, QFileDialog::ShowDirsOnly);
}

// nullopt stands for a cancelled choice, whether it comes from the picker or from QFontDialog's ok
// flag.
std::optional<QFont> PickFont(QWidget* parent, const QFont& initial)
{
    if (const auto& picker = CurrentFontPicker())
        return picker(parent, initial);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

QComboBox* MakeList(QWidget* parent, int nId, bool editable = false)
{
    auto* combo = new QComboBox(parent);
    CTemplateDialog::SetControlId(combo, nId);
    combo->setEditable(editable);
    // NoInsert keeps typed text out of the item list; the typed value is read with currentText and
    // set with setEditText.
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    return combo;
}

} // namespace

COptionsDlg::FolderPicker COptionsDlg::SetFolderPicker(FolderPicker picker)
{
    // The current handler is moved out and returned so the caller can put it back. Passing an
    // empty function restores the Qt dialogs.
    FolderPicker previous = std::move(CurrentFolderPicker());
    CurrentFolderPicker() = std::move(picker);
    return previous;
}

COptionsDlg::FontPicker COptionsDlg::SetFontPicker(FontPicker picker)
{
    FontPicker previous = std::move(CurrentFontPicker());
    CurrentFontPicker() = std::move(picker);
    return previous;
}

COptionsDlg::MessageShower COptionsDlg::SetMessageShower(MessageShower shower)
{
    MessageShower previous = std::move(CurrentMessageShower());
    CurrentMessageShower() = std::move(shower);
    return previous;
}

QString COptionsDlg::CharsetText(int nCharset)
{
    return QString::fromStdString(CharsetToText(nCharset));
}

// The mapping of unknown text is left to CharsetFromText; accept then checks the resulting number
// with IsUsableCharset.
int COptionsDlg::CharsetFromListText(const QString& strText)
{
    return CharsetFromText(strText.toStdString());
}

QString COptionsDlg::FolderWithSeparator(const QString& strFolder)
{
    // Empty stays empty, "/a/b" becomes "/a/b/", and "/a/b/" is unchanged. Only '/' counts as a
    // trailing separator.
    if (strFolder.isEmpty() || strFolder.endsWith(QLatin1Char('/')))
        return strFolder;
    return strFolder + QLatin1Char('/');
}

COptionsDlg::COptionsDlg(QWidget* parent)
    : CTemplateDialog(parent, 318, 243)
{
    using namespace OptionsControlIds;
    // Labels are created without text; ApplyTexts fills them in. The default size of 100 by 12
    // suits the left column.
    const auto label = [this](int nId, int x, int y, int cx = 100, int cy = 12) {
        auto* control = new QLabel(this);
        SetControlId(control, nId);
        Place(control, x, y, cx, cy);
        return control;
    };

    CreateWhiteFrame(kFrame, 0, 0, 318, 221);
    m_CHKChordFolder = new QCheckBox(this);
    SetControlId(m_CHKChordFolder, kCHKChordFolder);
    Place(m_CHKChordFolder, 4, 6, 206, 10);
    m_LBLChordFolder = label(kLBLChordFolder, 5, 20, 247, 12);
    m_EDTChordFolder = new QLineEdit(this);
    SetControlId(m_EDTChordFolder, kEDTChordFolder);
    Place(m_EDTChordFolder, 4, 33, 283, 14);
    m_BTNBrowse = new CShadeButtonST(QStringLiteral("..."), this);
    SetControlId(m_BTNBrowse, kBTNBrowse);
    // A focused button takes Enter for itself; OK answers Enter everywhere else.
    m_BTNBrowse->setAutoDefault(true);
    Place(m_BTNBrowse, 292, 33, 19, 14);

    m_LBLFilter = label(kLBLFilter, 5, 52);
    m_LBLFilterType = label(kLBLFilterType, 13, 64, 94, 12);
    m_CBBFilterType = MakeList(this, kCBBFilterType);
    Place(m_CBBFilterType, 112, 61, 86, 0);
    m_LBLFilterDifficulty = label(kLBLFilterDifficulty, 13, 79, 94, 12);
    m_CBBFilterDifficulty = MakeList(this, kCBBFilterDifficulty);
    Place(m_CBBFilterDifficulty, 112, 77, 86, 0);

    m_LBLVisibleTabs = label(kLBLVisibleTabs, 5, 99);
    m_CBBVisibleTabs = MakeList(this, kCBBVisibleTabs);
    // Item text is the tab count and position is the count minus kVisibleTabsFirst, so 5 tabs is
    // position 2.
    for (int n = kVisibleTabsFirst; n <= kVisibleTabsLast; ++n)
        m_CBBVisibleTabs->addItem(QString::number(n));
    Place(m_CBBVisibleTabs, 112, 96, 34, 0);

    m_LBLMIDIInterval = label(kLBLMIDIInterval, 5, 116);
    // Editable, so any interval can be typed. The entries are only suggestions, and accept reads
    // the text rather than a position.
    m_CBBMIDIInterval = MakeList(this, kCBBMIDIInterval, true);
    for (const int ms : {250, 500, 750, 1000, 1250, 1500})
        m_CBBMIDIInterval->addItem(QString::number(ms));
    Place(m_CBBMIDIInterval, 112, 114, 47, 0);

    m_LBLMIDIDevice = label(kLBLMIDIDevice, 5, 132);
    m_CBBMIDIDevice = MakeList(this, kCBBMIDIDevice);
    Place(m_CBBMIDIDevice, 112, 130, 34, 0);
    m_LBLMIDIDeviceName = label(kLBLMIDIDeviceName, 150, 132, 161, 12);

    m_LBLMIDIInstrument = label(kLBLMIDIInstrument, 5, 149);
    m_CBBMIDIInstrument = MakeList(this, kCBBMIDIInstrument);
    for (const std::string_view name : kGeneralMidiInstruments)
        m_CBBMIDIInstrument->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    Place(m_CBBMIDIInstrument, 112, 147, 136, 0);

    m_LBLMIDITone = label(kLBLMIDITone, 5, 166);
    m_CBBMIDITone = MakeList(this, kCBBMIDITone);
    for (int n = 0; n < kToneHeights; ++n)
        m_CBBMIDITone->addItem(QString::number(n));
    Place(m_CBBMIDITone, 112, 164, 26, 0);
    m_LBLMIDIBaseTone = label(kLBLMIDIBaseTone, 183, 166, 66, 12);
    m_CBBMIDIBaseTone = MakeList(this, kCBBMIDIBaseTone);
    // One item per note, so the position equals the note index stored in the settings.
    for (int n = 0; n < kNoteCount; ++n)
        m_CBBMIDIBaseTone->addItem(QString::fromStdString(NoteName(n)));
    Place(m_CBBMIDIBaseTone, 262, 165, 26, 0);

    m_LBLFont = label(kLBLFont, 6, 182);
    m_BTNFont = new QPushButton(this);
    SetControlId(m_BTNFont, kBTNFont);
    m_BTNFont->setAutoDefault(true);
    Place(m_BTNFont, 111, 182, 151, 14);
    m_BTNFontReset = new QPushButton(QStringLiteral("<"), this);
    SetControlId(m_BTNFontReset, kBTNFontReset);
    m_BTNFontReset->setAutoDefault(true);
    Place(m_BTNFontReset, 269, 182, 18, 14);

    m_LBLCharset = label(kLBLCharset, 6, 201);
    // Editable, so a code page missing from the list can still be typed; accept refuses one that
    // cannot be used.
    m_CBBCharset = MakeList(this, kCBBCharset, true);
    QStringList charsets;
    for (const CharsetChoice& choice : kCharsetChoices)
        charsets << QString::fromUtf8(choice.text.data(), static_cast<qsizetype>(choice.text.size()));
    // A sorted list, compared as text without regard to case, the way the list has always shown it.
    std::sort(charsets.begin(), charsets.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_CBBCharset->addItems(charsets);
    Place(m_CBBCharset, 112, 201, 62, 0);

    m_BTNOk = new CShadeButtonST(QStringLiteral("OK"), this);
    SetControlId(m_BTNOk, kOk);
    m_BTNOk->setDefault(true);
    Place(m_BTNOk, 98, 224, 58, 16);
    m_BTNCancel = new CShadeButtonST(QStringLiteral("Cancel"), this);
    SetControlId(m_BTNCancel, kCancel);
    m_BTNCancel->setAutoDefault(true);
    Place(m_BTNCancel, 161, 224, 58, 16);

    connect(m_BTNOk, &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(m_BTNCancel, &QPushButton::clicked, this, &COptionsDlg::reject);
    connect(m_BTNBrowse, &QPushButton::clicked, this, &COptionsDlg::OnBrowse);
    connect(m_BTNFont, &QPushButton::clicked, this, &COptionsDlg::OnFont);
    connect(m_BTNFontReset, &QPushButton::clicked, this, &COptionsDlg::OnFontReset);
    // This signal also fires when OnInitDialog clears the list. QStringList::value turns an index
    // of -1, or one past the ports, into an empty name.
    connect(m_CBBMIDIDevice, &QComboBox::currentIndexChanged, this, &COptionsDlg::OnMIDIDeviceChanged);
}

COptionsDlg::~COptionsDlg() = default;

int COptionsDlg::RunModal(CFontSettings* pFontSettings, CProgramSettings* pSettings, const QStringList& midiPorts)
{
    // Any of these may be null or empty: the dialog then shows defaults and writes nothing to a
    // missing object.
    m_pFontSettings = pFontSettings;
    m_pSettings = pSettings;
    m_MIDIPorts = midiPorts;
    OnInitDialog();
    return exec();
}

void COptionsDlg::SelectPosition(QComboBox* combo, int nPosition)
{
    // An out-of-range position leaves the list with no selection rather than a wrong one. A stored
    // tone of 20 in the 13-item list is one such case.
    combo->setCurrentIndex(nPosition >= 0 && nPosition < combo->count() ? nPosition : -1);
}

// Reading back mirrors SelectPosition. It returns the user's choice if there is one, otherwise the
// stored position clamped to the list, so 20 in a 13-item list gives 12. An empty list gives -1.
int COptionsDlg::PositionOrNearest(const QComboBox* combo, int nOriginalPosition)
{
    if (combo->currentIndex() >= 0)
        return combo->currentIndex();
    if (combo->count() == 0)
        return -1;
    return std::clamp(nOriginalPosition, 0, combo->count() - 1);
}

void COptionsDlg::ApplyTexts()
{
    // Every text comes from the language file each time; OnInitDialog calls this once per
    // RunModal.
    CInitFile store = OpenLanguageStore(m_strLanguageFile);
    const auto text = [&store](ELanguageText nId) { return LanguageText(store, nId); };
    setWindowTitle(text(ELanguageText::FrmOpt_Caption));
    // Kept for the message with which accept refuses an unusable code page.
    m_sTCharsetUnusable = text(ELanguageText::FrmOpt_m_sTCharsetUnusable);
    m_CHKChordFolder->setText(text(ELanguageText::FrmOpt_m_CHKChordFolder));
    m_LBLChordFolder->setText(text(ELanguageText::FrmOpt_m_LBLChordFolder));
    m_LBLFilter->setText(text(ELanguageText::FrmOpt_m_LBLFilter));
    m_LBLFilterType->setText(text(ELanguageText::FrmOpt_m_LBLFilterType));
    m_LBLFilterDifficulty->setText(text(ELanguageText::FrmOpt_m_LBLFilterDifficulty));
    m_LBLVisibleTabs->setText(text(ELanguageText::FrmOpt_m_LBLVisibleTabs));
    m_LBLMIDIDevice->setText(text(ELanguageText::FrmOpt_m_LBLMIDIDevice));
    m_LBLMIDIInterval->setText(text(ELanguageText::FrmOpt_m_LBLMIDIInterval));
    m_LBLMIDIInstrument->setText(text(ELanguageText::FrmOpt_m_LBLMIDIInstrument));
    m_LBLMIDITone->setText(text(ELanguageText::FrmOpt_m_LBLMIDITone));
    m_LBLMIDIBaseTone->setText(text(ELanguageText::FrmOpt_m_LBLMIDIBaseTone));
    m_LBLFont->setText(text(ELanguageText::FrmOpt_m_LBLFont));
    m_LBLCharset->setText(text(ELanguageText::FrmOpt_m_LBLCharset));
    m_BTNOk->setText(text(ELanguageText::FrmOpt_m_BTNOk));
    m_BTNCancel->setText(text(ELanguageText::FrmOpt_m_BTNCancel));

    // The filter lists are refilled in this order. Settings store position minus one, so the first
    // item is stored as -1.
    m_CBBFilterType->clear();
    for (const ELanguageText nId : {ELanguageText::FrmOpt_m_CBBFilterType0, ELanguageText::FrmOpt_m_CBBFilterType1,
                                    ELanguageText::FrmOpt_m_CBBFilterType2})
        m_CBBFilterType->addItem(text(nId));
    m_CBBFilterDifficulty->clear();
    for (const ELanguageText nId : {ELanguageText::FrmOpt_m_CBBFilterDifficulty0,
                                    ELanguageText::FrmOpt_m_CBBFilterDifficulty1,
                                    ELanguageText::FrmOpt_m_CBBFilterDifficulty2,
                                    ELanguageText::FrmOpt_m_CBBFilterDifficulty3})
        m_CBBFilterDifficulty->addItem(text(nId));
}

void COptionsDlg::OnInitDialog()
{
    ApplyStandardShade(m_BTNBrowse);
    ApplyStandardShade(m_BTNOk);
    ApplyStandardShade(m_BTNCancel);
    ApplyTexts();

    // The dialog works on a copy of the font settings; the main window's stay untouched until OK.
    m_pWorkingFont = std::make_unique<CFontSettings>();
    // These flags and the reset give the working copy its state when no caller font settings
    // exist; CopyTo then brings in the caller's.
    m_pWorkingFont->SetUseBuildInFont(false);
    m_pWorkingFont->SetUseFontSettings(true);
    m_pWorkingFont->SetUseFontHeight(false);
    m_pWorkingFont->ResetToDefault();
    if (m_pFontSettings != nullptr)
        m_pFontSettings->CopyTo(*m_pWorkingFont);
    ApplyWorkingFont();

    // Without settings to edit the dialog shows the defaults.
    const CProgramSettings shown = m_pSettings != nullptr ? *m_pSettings : CProgramSettings();
    m_CHKChordFolder->setChecked(shown.m_bSpecifyChordDir);
    // The folder is stored as UTF-8 in the settings and converted that way in both directions.
    m_EDTChordFolder->setText(QString::fromUtf8(shown.m_strChordDir));

    m_CBBMIDIDevice->clear();
    for (int n = 0; n < m_MIDIPorts.size(); ++n)
        m_CBBMIDIDevice->addItem(QString::number(n));
    SelectPosition(m_CBBMIDIDevice, shown.m_nCurMIDIDevice);
    // Called directly because SelectPosition may leave the index unchanged and then emits no
    // signal.
    OnMIDIDeviceChanged(m_CBBMIDIDevice->currentIndex());

    // setEditText shows any stored number, even one that is not among the suggested entries.
    m_CBBMIDIInterval->setEditText(QString::number(shown.m_nMIDIInterval));
    SelectPosition(m_CBBMIDIInstrument, shown.m_nMIDIInstrument);
    SelectPosition(m_CBBMIDITone, shown.m_nMIDITone);
    SelectPosition(m_CBBMIDIBaseTone, shown.m_nMIDIBaseTone);
    // Stored values are offset from list positions: tabs by kVisibleTabsFirst and filters by one,
    // so a stored filter of -1 selects the first item.
    SelectPosition(m_CBBVisibleTabs, shown.m_nVisibleTabs - kVisibleTabsFirst);
    SelectPosition(m_CBBFilterType, shown.m_nFilterType + 1);
    SelectPosition(m_CBBFilterDifficulty, shown.m_nFilterDifficulty + 1);
    // Shows the stored code page as text, which need not match a list item.
    m_CBBCharset->setEditText(CharsetText(shown.m_nCharset));
}

void COptionsDlg::ApplyWorkingFont()
{
    m_BTNFont->setText(m_pWorkingFont->GetFaceName());
    // The whole dialog is shown in the working font so the user sees the choice before confirming.
    // Relayout recomputes the control geometry for the new size.
    m_pWorkingFont->ApplyToWindow(this, true);
    Relayout();
    update();
}

void COptionsDlg::OnMIDIDeviceChanged(int nIndex)
{
    m_LBLMIDIDeviceName->setText(m_MIDIPorts.value(nIndex));
}

void COptionsDlg::OnBrowse()
{
    const QString current = m_EDTChordFolder->text();
    // The picker starts at the typed folder only when it exists; otherwise it gets an empty start.
    const QString start = FolderExists(current.toStdString()) ? current : QString();
    const QString chosen = PickFolder(this, start);
    if (!chosen.isEmpty())
        m_EDTChordFolder->setText(FolderWithSeparator(chosen));
}

void COptionsDlg::OnFont()
{
    // There is no working font outside a RunModal call, so the button then does nothing.
    if (!m_pWorkingFont)
        return;
    const std::optional<QFont> chosen = PickFont(this, m_pWorkingFont->MakeFont());
    if (!chosen)
        return;
    // The user's own height counts only when it differs from the window's: otherwise the font
    // keeps following the window's height.
    const int nWindowHeight = m_pFontSettings != nullptr ? m_pFontSettings->GetWindowFontHeight()
                                                         : m_pWorkingFont->GetWindowFontHeight();
    // With a window height of 9, a chosen height of 9 keeps following the window, while 11 becomes
    // the font's own height.
    m_pWorkingFont->SetUseFontHeight(CFontSettings::HeightOf(*chosen) != nWindowHeight);
    m_pWorkingFont->SetChosenFont(*chosen);
    ApplyWorkingFont();
}

void COptionsDlg::OnFontReset()
{
    if (!m_pWorkingFont)
        return;
    // The flag is cleared before the reset so the default font follows the window height again.
    m_pWorkingFont->SetUseFontHeight(false);
    m_pWorkingFont->ResetToDefault();
    ApplyWorkingFont();
}

void COptionsDlg::accept()
{
    // The settings keep any code page this system converts; one it cannot convert is refused
    // here, where it was typed, rather than swapped for UTF-8 at the next start.
    const int charset = CharsetFromListText(m_CBBCharset->currentText());
    // The check runs before anything is written, so a refusal leaves every setting untouched and
    // the dialog open.
    if (!IsUsableCharset(charset)) {
        ShowMessage(this, QStringLiteral("%1\n\n%2").arg(m_sTCharsetUnusable,
                                                          m_CBBCharset->currentText()));
        m_CBBCharset->setFocus();
        return;
    }
    if (CProgramSettings* settings = m_pSettings) {
        settings->m_bSpecifyChordDir = m_CHKChordFolder->isChecked();
        settings->m_strChordDir = m_EDTChordFolder->text().toUtf8().toStdString();
        // The stored value plus one is the fallback position when the list has no selection; the
        // result minus one is stored.
        settings->m_nFilterType = PositionOrNearest(m_CBBFilterType, settings->m_nFilterType + 1) - 1;
        settings->m_nFilterDifficulty = PositionOrNearest(m_CBBFilterDifficulty, settings->m_nFilterDifficulty + 1) - 1;
        settings->m_nVisibleTabs =
            PositionOrNearest(m_CBBVisibleTabs, settings->m_nVisibleTabs - kVisibleTabsFirst) + kVisibleTabsFirst;
        // With no MIDI ports the list is empty and -1 is stored.
        settings->m_nCurMIDIDevice = PositionOrNearest(m_CBBMIDIDevice, settings->m_nCurMIDIDevice);
        // The interval comes from the typed text rather than a list position, so whatever
        // ParseLeadingInt returns is stored.
        settings->m_nMIDIInterval = ParseLeadingInt(m_CBBMIDIInterval->currentText().toStdString());
        settings->m_nMIDIInstrument = PositionOrNearest(m_CBBMIDIInstrument, settings->m_nMIDIInstrument);
        settings->m_nMIDITone = PositionOrNearest(m_CBBMIDITone, settings->m_nMIDITone);
        settings->m_nMIDIBaseTone = PositionOrNearest(m_CBBMIDIBaseTone, settings->m_nMIDIBaseTone);
        settings->m_nCharset = charset;
    }

    // Font changes reach the caller only here. The copy is dropped on both accept and reject, so
    // the next RunModal starts from a fresh one.
    if (m_pFontSettings != nullptr && m_pWorkingFont)
        m_pWorkingFont->CopyTo(*m_pFontSettings);
    m_pWorkingFont.reset();
    QDialog::accept();
}

void COptionsDlg::reject()
{
    // Dropping the copy discards the font changes; the caller's settings were never written.
    m_pWorkingFont.reset();
    QDialog::reject();
}
