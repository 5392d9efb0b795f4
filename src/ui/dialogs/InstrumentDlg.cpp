/*
 * Shows the preset instruments and the tunings of the selected one. The current choice is kept as
 * two id strings rather than as list rows. RunModal loads the names and texts, then
 * FillInstruments rebuilds the instrument list, which rebuilds the tuning list, which then updates
 * the pitch label. While a list is being rebuilt, m_bFilling mutes the selection handlers, so only
 * the user or SetChoice changes the stored ids. The ids stay in the dialog and are only exposed
 * through the two getters.
 */
#include "ui/dialogs/InstrumentDlg.h"

#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"

#include <QLabel>
#include <QListWidget>

namespace {

// Each item carries the preset's or the tuning's id.
constexpr int kIdRole = Qt::UserRole;

// Reads the id stored under kIdRole. A null item, as when a cleared list has no current item,
// gives an empty id, and the handlers ignore that.
std::string IdOf(const QListWidgetItem* item)
{
    return item != nullptr ? item->data(kIdRole).toString().toStdString() : std::string();
}

} // namespace

CInstrumentDlg::CInstrumentDlg(QWidget* parent)
    : CTemplateDialog(parent, 262, 190)
{
    using namespace InstrumentControlIds;
    m_LBLInstrument = new QLabel(this);
    SetControlId(m_LBLInstrument, kLBLInstrument);
    Place(m_LBLInstrument, 7, 7, 116, 10);
    m_LSTInstrument = new QListWidget(this);
    SetControlId(m_LSTInstrument, kLSTInstrument);
    // Tall enough for every instrument and for the guitar's fifteen tunings without scrolling.
    Place(m_LSTInstrument, 7, 19, 116, 130);
    m_LBLTuning = new QLabel(this);
    SetControlId(m_LBLTuning, kLBLTuning);
    Place(m_LBLTuning, 130, 7, 125, 10);
    m_LSTTuning = new QListWidget(this);
    SetControlId(m_LSTTuning, kLSTTuning);
    Place(m_LSTTuning, 130, 19, 125, 130);
    // The pitches of the selected tuning, low string first, as a diagram lists the strings.
    m_LBLPitches = new QLabel(this);
    SetControlId(m_LBLPitches, kLBLPitches);
    Place(m_LBLPitches, 130, 152, 125, 11);

    m_BTNOk = new CShadeButtonST(QString(), this);
    SetControlId(m_BTNOk, kOk);
    m_BTNOk->setDefault(true);
    Place(m_BTNOk, 68, 168, 58, 16);
    m_BTNCancel = new CShadeButtonST(QString(), this);
    SetControlId(m_BTNCancel, kCancel);
    m_BTNCancel->setAutoDefault(true);
    Place(m_BTNCancel, 136, 168, 58, 16);

    connect(m_BTNOk, &QPushButton::clicked, this, &CInstrumentDlg::accept);
    connect(m_BTNCancel, &QPushButton::clicked, this, &CInstrumentDlg::reject);
    connect(m_LSTInstrument, &QListWidget::currentRowChanged, this, &CInstrumentDlg::OnInstrumentSelected);
    connect(m_LSTTuning, &QListWidget::currentRowChanged, this, &CInstrumentDlg::OnTuningSelected);
    // A double click chooses, as in a file dialog's list.
    connect(m_LSTTuning, &QListWidget::itemDoubleClicked, this, &CInstrumentDlg::accept);
}

void CInstrumentDlg::SetChoice(const std::string& instrumentId, const std::string& tuningId)
{
    const Instrument* instrument = Instrument::Find(instrumentId);
    // An unknown instrument falls back to the guitar and its first tuning. Here and below, front()
    // needs every preset to have at least one tuning.
    if (instrument == nullptr) {
        m_strInstrument = Instrument::Guitar().Id();
        m_strTuning = Instrument::Guitar().Tunings().front().id;
        return;
    }
    m_strInstrument = instrument->Id();
    // A tuning id this instrument lacks, an empty one for instance, falls back to the instrument's
    // first tuning.
    m_strTuning = instrument->FindTuning(tuningId) != nullptr ? tuningId : instrument->Tunings().front().id;
}

int CInstrumentDlg::RunModal(CFontSettings* pFontSettings, const QString& languageFile)
{
    OnInitDialog(languageFile);
    // The font is applied after the lists are filled, and Relayout then recomputes the placed
    // controls for it. With no font settings the dialog keeps its default font.
    if (pFontSettings != nullptr) {
        pFontSettings->ApplyToWindow(this, true);
        Relayout();
    }
    return exec();
}

void CInstrumentDlg::OnInitDialog(const QString& languageFile)
{
    ApplyStandardShade(m_BTNOk);
    ApplyStandardShade(m_BTNCancel);
    CInitFile store = OpenLanguageStore(languageFile);
    // FillInstruments and FillTunings take their item texts from m_Names, so the names must be
    // loaded from the store first.
    m_Names.Load(store);
    setWindowTitle(LanguageText(store, ELanguageText::FrmInstrument_Caption));
    m_LBLInstrument->setText(LanguageText(store, ELanguageText::FrmInstrument_m_LBLInstrument));
    m_LBLTuning->setText(LanguageText(store, ELanguageText::FrmInstrument_m_LBLTuning));
    m_BTNOk->setText(LanguageText(store, ELanguageText::FrmInstrument_m_BTNOk));
    m_BTNCancel->setText(LanguageText(store, ELanguageText::FrmInstrument_m_BTNCancel));
    FillInstruments();
}

void CInstrumentDlg::FillInstruments()
{
    // Clearing and adding items can emit currentRowChanged. m_bFilling makes OnInstrumentSelected
    // return at once, so those signals cannot overwrite m_strInstrument.
    m_bFilling = true;
    m_LSTInstrument->clear();
    int selected = 0;
    for (const Instrument& instrument : Instrument::Presets()) {
        if (instrument.Id() == m_strInstrument)
            selected = m_LSTInstrument->count();
        auto* item = new QListWidgetItem(m_Names.Name(instrument), m_LSTInstrument);
        item->setData(kIdRole, QString::fromStdString(instrument.Id()));
    }
    m_bFilling = false;
    // The flag is cleared first, so this selection reaches OnInstrumentSelected. That handler
    // returns because the id equals m_strInstrument, which is why FillTunings is called directly.
    m_LSTInstrument->setCurrentRow(selected);
    FillTunings();
}

const Instrument& CInstrumentDlg::SelectedInstrument() const
{
    const Instrument* instrument = Instrument::Find(m_strInstrument);
    // An id not among the presets gives the guitar, so callers always receive an instrument.
    return instrument != nullptr ? *instrument : Instrument::Guitar();
}

void CInstrumentDlg::FillTunings()
{
    m_bFilling = true;
    m_LSTTuning->clear();
    const Instrument& instrument = SelectedInstrument();
    int selected = 0;
    for (const TuningPreset& tuning : instrument.Tunings()) {
        if (tuning.id == m_strTuning)
            selected = m_LSTTuning->count();
        auto* item = new QListWidgetItem(m_Names.TuningName(tuning), m_LSTTuning);
        item->setData(kIdRole, QString::fromStdString(tuning.id));
        // The tooltip shows the same pitch text that the label under the lists shows for the
        // selected tuning.
        item->setToolTip(QString::fromStdString(instrument.TuningText(tuning.pitches)));
    }
    m_bFilling = false;
    m_LSTTuning->setCurrentRow(selected);
    // The direct call updates the pitch label even when setCurrentRow emits nothing because the
    // row did not change.
    OnTuningSelected();
}

void CInstrumentDlg::OnInstrumentSelected()
{
    if (m_bFilling)
        return;
    const std::string id = IdOf(m_LSTInstrument->currentItem());
    // An empty id or the instrument already chosen leaves the tuning as it is and skips the
    // rebuild.
    if (id.empty() || id == m_strInstrument)
        return;
    m_strInstrument = id;
    // Another instrument starts from its standard tuning.
    m_strTuning = SelectedInstrument().Tunings().front().id;
    FillTunings();
}

void CInstrumentDlg::OnTuningSelected()
{
    if (m_bFilling)
        return;
    const std::string id = IdOf(m_LSTTuning->currentItem());
    // With no current item the stored tuning id is kept, and its pitches are shown if this
    // instrument has it.
    if (!id.empty())
        m_strTuning = id;
    const Instrument& instrument = SelectedInstrument();
    const TuningPreset* tuning = instrument.FindTuning(m_strTuning);
    // An unknown tuning clears the label rather than leaving an earlier tuning's pitches on show.
    m_LBLPitches->setText(tuning != nullptr ? QString::fromStdString(instrument.TuningText(tuning->pitches))
                                            : QString());
}
