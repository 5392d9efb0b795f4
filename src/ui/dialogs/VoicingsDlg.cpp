/*
 * Finds the voicings of a typed chord name on the current instrument and tuning, and lets the user
 * preview, play or keep one. Every edit of the name, a spin box or a check box runs FindVoicings,
 * which parses the name, builds a VoicingFilter from the controls, fills m_Voicings and rebuilds
 * the list. Row i of the list is always m_Voicings[i], which CurrentVoicing relies on. Moving to a
 * row updates the buttons and the preview and emits voicingChosen; the buttons only emit
 * playRequested or keepRequested, and whoever listens reports back through ShowKept or
 * ShowAlreadyListed.
 */
#include "ui/dialogs/VoicingsDlg.h"

#include "model/DiagramWriter.h"
#include "model/ShapeView.h"
#include "model/Notes.h"
#include "model/VoicingShape.h"
#include "render/DiagramRenderer.h"
#include "resources/ControlIds.h"
#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <variant>

namespace {

// Frets run from 0 (the open string) to this value, the range of the fret spin boxes.
constexpr int kHighestFret = kFretCount - 1;
// The fewest strings a search may ask to sound: two, as a bass's power chords do.
constexpr int kFewestSoundingStrings = 2;

// The enumerators start at 0, so kColumnCount is the number of columns.
enum Column { kColumnFrets, kColumnFingers, kColumnDifficulty, kColumnCount };

} // namespace

CVoicingsDlg::CVoicingsDlg(QWidget* parent)
    : CTemplateDialog(parent, 320, 266)
{
    CreateControls();
    ConnectControls();
    FindVoicings();
}

void CVoicingsDlg::CreateControls()
{
    using namespace VoicingsControlIds;
    // Controls are made in the order Tab moves through them.
    const auto label = [this](int nId, int x, int y, int cx) {
        auto* control = new QLabel(this);
        SetControlId(control, nId);
        Place(control, x, y, cx, 12);
        return control;
    };
    const auto spin = [this](int nId, int x, int y, int low, int high, int value) {
        auto* control = new QSpinBox(this);
        SetControlId(control, nId);
        control->setRange(low, high);
        control->setValue(value);
        Place(control, x, y, 36, 14);
        return control;
    };
    const auto check = [this](int nId, int x, int y, int cx, bool checked) {
        auto* control = new QCheckBox(this);
        SetControlId(control, nId);
        control->setChecked(checked);
        Place(control, x, y, cx, 12);
        return control;
    };
    const auto button = [this](int nId, int x) {
        auto* control = new CShadeButtonST(this);
        SetControlId(control, nId);
        // Enter belongs to the name field and the list, never to a button.
        control->setAutoDefault(false);
        Place(control, x, 244, 70, 16);
        return control;
    };

    // The boxes start at a default VoicingFilter's values; SetInstrument later replaces the
    // stretch and string counts with the instrument's reach.
    const VoicingFilter defaults;
    m_LBLChordName = label(kLBLChordName, 6, 10, 92);
    m_EDTChordName = new QLineEdit(this);
    SetControlId(m_EDTChordName, kEDTChordName);
    Place(m_EDTChordName, 100, 8, 110, 14);
    m_LBLLowestFret = label(kLBLLowestFret, 6, 30, 92);
    m_SPNLowestFret = spin(kSPNLowestFret, 100, 28, 0, kHighestFret, defaults.lowestFret);
    m_LBLHighestFret = label(kLBLHighestFret, 160, 30, 96);
    m_SPNHighestFret = spin(kSPNHighestFret, 260, 28, 0, kHighestFret, defaults.highestFret);
    m_LBLStretch = label(kLBLStretch, 6, 48, 92);
    m_SPNStretch = spin(kSPNStretch, 100, 46, 0, kHighestFret, defaults.stretch);
    m_LBLStrings = label(kLBLStrings, 6, 66, 92);
    // Both string boxes allow up to kStringCount here; SetInstrument lowers their maximum to the
    // instrument's own string count.
    m_SPNFewestStrings = spin(kSPNFewestStrings, 100, 64, kFewestSoundingStrings, kStringCount, defaults.fewestStrings);
    m_LBLStringsTo = label(kLBLStringsTo, 140, 66, 18);
    m_SPNMostStrings = spin(kSPNMostStrings, 160, 64, kFewestSoundingStrings, kStringCount, defaults.mostStrings);
    m_CHKOpenStrings = check(kCHKOpenStrings, 6, 84, 308, defaults.openStrings);
    m_CHKInversions = check(kCHKInversions, 6, 98, 308, defaults.inversions);
    m_LBLStatus = label(kLBLStatus, 6, 116, 308);
    m_LBLStatus->setWordWrap(true);

    m_LSTVoicings = new QTreeWidget(this);
    SetControlId(m_LSTVoicings, kLSTVoicings);
    m_LSTVoicings->setColumnCount(kColumnCount);
    m_LSTVoicings->setRootIsDecorated(false);
    m_LSTVoicings->setUniformRowHeights(true);
    m_LSTVoicings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_LSTVoicings->setAllColumnsShowFocus(true);
    Place(m_LSTVoicings, 6, 132, 220, 106);
    m_LBLPreview = new QLabel(this);
    SetControlId(m_LBLPreview, kLBLPreview);
    m_LBLPreview->setAlignment(Qt::AlignCenter);
    m_LBLPreview->setAutoFillBackground(true);
    QPalette white = m_LBLPreview->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_LBLPreview->setPalette(white);
    Place(m_LBLPreview, 230, 132, 84, 106);

    m_BTNPlayNotes = button(kBTNPlayNotes, 6);
    m_BTNPlayChord = button(kBTNPlayChord, 80);
    m_BTNKeep = button(kBTNKeep, 154);
    m_BTNClose = button(kClose, 244);
    for (CShadeButtonST* control : {m_BTNPlayNotes, m_BTNPlayChord, m_BTNKeep, m_BTNClose})
        ApplyStandardShade(control);
    // A label's mnemonic moves focus to its buddy field; the "to" label between the string boxes
    // has none.
    m_LBLChordName->setBuddy(m_EDTChordName);
    m_LBLLowestFret->setBuddy(m_SPNLowestFret);
    m_LBLHighestFret->setBuddy(m_SPNHighestFret);
    m_LBLStretch->setBuddy(m_SPNStretch);
    m_LBLStrings->setBuddy(m_SPNFewestStrings);
    m_EDTChordName->setFocus();
}

void CVoicingsDlg::ConnectControls()
{
    // Each change, including each step of a spin box, runs a full search and rebuilds the list.
    connect(m_EDTChordName, &QLineEdit::textChanged, this, [this] { FindVoicings(); });
    for (QSpinBox* control : {m_SPNLowestFret, m_SPNHighestFret, m_SPNStretch, m_SPNFewestStrings, m_SPNMostStrings})
        connect(control, &QSpinBox::valueChanged, this, [this] { FindVoicings(); });
    for (QCheckBox* control : {m_CHKOpenStrings, m_CHKInversions})
        connect(control, &QCheckBox::toggled, this, [this] { FindVoicings(); });
    // Enter in the name goes to the best voicing, so typing a name and Enter shows it.
    connect(m_EDTChordName, &QLineEdit::returnPressed, this, [this] {
        // With no voicings, Enter does nothing.
        if (m_LSTVoicings->topLevelItemCount() == 0)
            return;
        m_LSTVoicings->setFocus();
        // Making row 0 current emits voicingChosen through currentItemChanged; when a row is
        // already current nothing changes, so the signal is emitted directly.
        if (m_LSTVoicings->currentItem() == nullptr)
            m_LSTVoicings->setCurrentItem(m_LSTVoicings->topLevelItem(0));
        else
            emit voicingChosen();
    });
    connect(m_LSTVoicings, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The buttons and preview follow every change, even to no item; only a real item is
        // announced.
        UpdateButtons();
        if (current != nullptr)
            emit voicingChosen();
    });
    connect(m_LSTVoicings, &QTreeWidget::itemActivated, this, [this] { emit voicingChosen(); });
    connect(m_BTNPlayNotes, &QPushButton::clicked, this, [this] { emit playRequested(false); });
    connect(m_BTNPlayChord, &QPushButton::clicked, this, [this] { emit playRequested(true); });
    connect(m_BTNKeep, &QPushButton::clicked, this, [this] { emit keepRequested(); });
    // Close rejects the dialog.
    connect(m_BTNClose, &QPushButton::clicked, this, &QDialog::reject);
}

void CVoicingsDlg::ApplyTexts(const QString& strLanguageFile, CFontSettings* pFontSettings)
{
    CInitFile store = OpenLanguageStore(strLanguageFile);
    const auto text = [&store](ELanguageText nId) { return LanguageText(store, nId); };
    using enum ELanguageText;
    setWindowTitle(text(FrmVoicings_Caption));
    m_LBLChordName->setText(text(FrmVoicings_m_LBLChordName));
    m_LBLLowestFret->setText(text(FrmVoicings_m_LBLLowestFret));
    m_LBLHighestFret->setText(text(FrmVoicings_m_LBLHighestFret));
    m_LBLStretch->setText(text(FrmVoicings_m_LBLStretch));
    m_LBLStrings->setText(text(FrmVoicings_m_LBLStrings));
    m_LBLStringsTo->setText(text(FrmVoicings_m_LBLStringsTo));
    m_CHKOpenStrings->setText(text(FrmVoicings_m_CHKOpenStrings));
    m_CHKInversions->setText(text(FrmVoicings_m_CHKInversions));
    m_BTNPlayNotes->setText(text(FrmVoicings_m_BTNPlayNotes));
    m_BTNPlayChord->setText(text(FrmVoicings_m_BTNPlayChord));
    m_BTNKeep->setText(text(FrmVoicings_m_BTNKeep));
    m_BTNClose->setText(text(FrmVoicings_m_BTNClose));
    m_sTFrets = text(FrmVoicings_m_sTFrets);
    m_sTFingers = text(FrmVoicings_m_sTFingers);
    m_sTDifficulty = text(FrmVoicings_m_sTDifficulty);
    // Three texts, for difficulties 0, 1 and 2; FillList never indexes beyond them.
    m_sTDifficultyVal = {text(FrmVoicings_m_sTDifficultyVal0), text(FrmVoicings_m_sTDifficultyVal1),
                         text(FrmVoicings_m_sTDifficultyVal2)};
    m_sTCount = text(FrmVoicings_m_sTCount);
    m_sTNoneFound = text(FrmVoicings_m_sTNoneFound);
    m_sTEmpty = text(FrmVoicings_m_sTEmpty);
    m_sTNoRoot = text(FrmVoicings_m_sTNoRoot);
    m_sTUnknownSuffix = text(FrmVoicings_m_sTUnknownSuffix);
    m_sTBadBass = text(FrmVoicings_m_sTBadBass);
    m_sTNoBass = text(FrmVoicings_m_sTNoBass);
    m_sTMixedAccidentals = text(FrmVoicings_m_sTMixedAccidentals);
    m_sTNoChord = text(FrmVoicings_m_sTNoChord);
    m_sTKept = text(FrmVoicings_m_sTKept);
    m_sTAlreadyListed = text(FrmVoicings_m_sTAlreadyListed);
    m_sTNotKept = text(FrmVoicings_m_sTNotKept);
    m_LSTVoicings->setHeaderLabels({m_sTFrets, m_sTFingers, m_sTDifficulty});
    if (pFontSettings != nullptr)
        pFontSettings->ApplyToWindow(this, true);
    Relayout();
    // The list's texts (difficulty, count) follow the language, and the selection stays.
    const int row = m_LSTVoicings->currentItem() ? m_LSTVoicings->indexOfTopLevelItem(m_LSTVoicings->currentItem()) : -1;
    FillList();
    if (row >= 0) {
        // Restoring the row silently keeps a language change from emitting voicingChosen; the
        // blocked signal would have updated the buttons, so UpdateButtons is called by hand.
        const QSignalBlocker quiet(m_LSTVoicings);
        m_LSTVoicings->setCurrentItem(m_LSTVoicings->topLevelItem(row));
        UpdateButtons();
    }
}

void CVoicingsDlg::SetInstrument(const Instrument& instrument, const StringPitches& pitches)
{
    // The instrument is compared by address and its address kept, so the Instrument passed must
    // live as long as the dialog uses it. An unchanged instrument and tuning leave the user's box
    // values alone.
    if (&instrument == m_pInstrument && pitches == m_Pitches)
        return;
    m_pInstrument = &instrument;
    m_Pitches = pitches;
    // No more strings can sound than the instrument has.
    m_SPNFewestStrings->setMaximum(instrument.StringCount());
    m_SPNMostStrings->setMaximum(instrument.StringCount());
    // The search starts from how the instrument is played: a ukulele's hand reaches further in
    // frets, a bass sounds two-string shapes. One search follows, not one per box.
    const InstrumentReach& reach = instrument.Reach();
    for (const auto& [box, value] : {std::pair {m_SPNStretch, reach.stretch}, std::pair {m_SPNFewestStrings, reach.fewestStrings},
                                     std::pair {m_SPNMostStrings, reach.mostStrings}}) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    // The boxes were silenced, so this single search covers the new reach and the new pitches.
    FindVoicings();
}

VoicingFilter CVoicingsDlg::Filter() const
{
    // Fields the dialog has no control for come from the instrument and tuning; every field with a
    // control is overwritten by it.
    VoicingFilter filter = InstrumentVoicingFilter(*m_pInstrument, m_Pitches);
    filter.lowestFret = m_SPNLowestFret->value();
    filter.highestFret = m_SPNHighestFret->value();
    filter.stretch = m_SPNStretch->value();
    filter.openStrings = m_CHKOpenStrings->isChecked();
    filter.inversions = m_CHKInversions->isChecked();
    filter.fewestStrings = m_SPNFewestStrings->value();
    filter.mostStrings = m_SPNMostStrings->value();
    return filter;
}

void CVoicingsDlg::FindVoicings()
{
    // All three are reset first, so a name that fails to parse leaves no chord and an empty list.
    m_Chord.reset();
    m_NameError.reset();
    m_Voicings.clear();
    // The parser reads UTF-8 bytes; ReasonText turns the failing part back from UTF-8.
    const auto read = ParseChordName(m_EDTChordName->text().toUtf8().toStdString());
    if (const auto* error = std::get_if<ChordNameError>(&read)) {
        m_NameError = *error;
    } else {
        m_Chord = std::get<ChordName>(read);
        const VoicingFilter filter = Filter();
        // Crossed limits (a lowest fret above the highest, more strings at least than at most)
        // let nothing through, rather than being read the other way round.
        if (filter.lowestFret <= filter.highestFret && filter.fewestStrings <= filter.mostStrings)
            m_Voicings = ::FindVoicings(VoicingChordOf(*m_Chord), filter);
    }
    FillList();
}

QString CVoicingsDlg::ReasonText() const
{
    if (!m_NameError)
        return {};
    const QString part = QString::fromUtf8(m_NameError->part);
    switch (m_NameError->kind) {
    case ChordNameError::Kind::Empty:
        return m_sTEmpty;
    case ChordNameError::Kind::NoRoot:
        return m_sTNoRoot.arg(part);
    case ChordNameError::Kind::UnknownSuffix:
        return m_sTUnknownSuffix.arg(part);
    case ChordNameError::Kind::BadBass:
        // An empty part picks the text without a placeholder.
        return part.isEmpty() ? m_sTNoBass : m_sTBadBass.arg(part);
    case ChordNameError::Kind::MixedAccidentals:
        return m_sTMixedAccidentals.arg(part);
    case ChordNameError::Kind::NoChord:
        return m_sTNoChord.arg(part);
    }
    // Reached only for a kind the switch does not list.
    return {};
}

void CVoicingsDlg::FillList()
{
    {
        // A new list selects nothing: only the user's choice changes the main window's shape.
        const QSignalBlocker quiet(m_LSTVoicings);
        m_LSTVoicings->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(m_Voicings.size()));
        for (const Voicing& voicing : m_Voicings) {
            // A difficulty outside 0 to 2 is shown with the text for 2, so the index into
            // m_sTDifficultyVal stays in range.
            const int difficulty = voicing.difficulty >= 0 && voicing.difficulty <= 2 ? voicing.difficulty : 2;
            // A bass other than the chord's own is named after the frets ("332010 /G").
            std::string frets = VoicingStringsText(voicing.frets);
            // m_Voicings is filled only when m_Chord is set; the check compares each voicing's
            // bass with the bass the name asks for.
            if (m_Chord && voicing.bass != m_Chord->BassNote())
                frets += " /" + NoteName(voicing.bass);
            items.push_back(new QTreeWidgetItem(QStringList {
                QString::fromStdString(frets),
                QString::fromStdString(VoicingStringsText(voicing.fingering.fingers)),
                m_sTDifficultyVal[static_cast<size_t>(difficulty)]}));
        }
        // Items keep m_Voicings' order, so a row number is an index into m_Voicings.
        m_LSTVoicings->addTopLevelItems(items);
        // Frets of two digits are written with commas: the columns grow to the widest text.
        m_LSTVoicings->resizeColumnToContents(kColumnFrets);
        m_LSTVoicings->resizeColumnToContents(kColumnFingers);
    }
    // A name error wins over an empty result, which wins over the count.
    if (m_NameError)
        m_LBLStatus->setText(ReasonText());
    else if (m_Voicings.empty())
        m_LBLStatus->setText(m_sTNoneFound);
    else
        m_LBLStatus->setText(m_sTCount.arg(m_Voicings.size()));
    // The blocked list sent no currentItemChanged, so the buttons and preview are brought in line
    // here.
    UpdateButtons();
}

const Voicing* CVoicingsDlg::CurrentVoicing() const
{
    QTreeWidgetItem* item = m_LSTVoicings->currentItem();
    const int row = item ? m_LSTVoicings->indexOfTopLevelItem(item) : -1;
    // Any row outside m_Voicings counts as no choice.
    if (row < 0 || static_cast<size_t>(row) >= m_Voicings.size())
        return nullptr;
    return &m_Voicings[static_cast<size_t>(row)];
}

void CVoicingsDlg::UpdateButtons()
{
    const bool chosen = CurrentVoicing() != nullptr;
    m_BTNPlayNotes->setEnabled(chosen);
    m_BTNPlayChord->setEnabled(chosen);
    m_BTNKeep->setEnabled(chosen);
    UpdatePreview();
}

void CVoicingsDlg::UpdatePreview()
{
    const Voicing* voicing = CurrentVoicing();
    if (!voicing || !m_Chord) {
        m_LBLPreview->clear();
        return;
    }
    // This shape only carries the instrument and tuning for VoicingChordShape.
    CChordShape tuning;
    tuning.SetInstrument(*m_pInstrument);
    tuning.SetTuningPitches(m_Pitches);
    // The diagram picks the frets it shows itself; the tab position does not matter here.
    const CChordShape shape = VoicingChordShape(*voicing, *m_Chord, tuning, kMaxVisibleTabs);
    const std::string svg = CDiagramWriter::Write(ShapeView(shape), m_Chord->Text(), DiagramOptions {});
    // As large as the box allows, in the screen's own pixels.
    const auto [naturalWidth, naturalHeight] = CDiagramRenderer::NaturalSize(svg);
    // A diagram of no size leaves the preview as it was.
    if (naturalWidth <= 0 || naturalHeight <= 0)
        return;
    // A margin of 4 pixels on each side.
    const QSize box = m_LBLPreview->size() - QSize(8, 8);
    // The smaller of the two ratios keeps the whole diagram inside the box. Example: a diagram of
    // 100 × 140 in a box of 76 × 98 gives 0.76 and 0.7, so 0.7.
    const double scale = std::min(box.width() / naturalWidth, box.height() / naturalHeight);
    const qreal ratio = devicePixelRatioF();
    // Width in device pixels, at least 1: in the example above, at a ratio of 2, 100 × 0.7 × 2 =
    // 140.
    const int width = std::max(1, static_cast<int>(naturalWidth * scale * ratio));
    QPixmap picture;
    const std::string png = CDiagramRenderer::RenderPng(svg, width);
    if (picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()), "PNG")) {
        // The picture's ratio makes those 140 device pixels show 70 logical pixels wide, sharp on
        // high-density screens.
        picture.setDevicePixelRatio(ratio);
        m_LBLPreview->setPixmap(picture);
    }
}

void CVoicingsDlg::ShowKept(const QString& strPath)
{
    // Only the file's name is shown, not its folder.
    m_LBLStatus->setText(m_sTKept.arg(QFileInfo(strPath).fileName()));
}

void CVoicingsDlg::ShowAlreadyListed(const QString& strDisplay)
{
    m_LBLStatus->setText(m_sTAlreadyListed.arg(strDisplay));
}
