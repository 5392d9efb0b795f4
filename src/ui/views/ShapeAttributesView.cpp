#include "ui/views/ShapeAttributesView.h"

#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"

#include "model/ChordNamer.h"
#include "model/NoteSpelling.h"
#include "model/Notes.h"
#include "model/ShapeSounding.h"
#include "resources/ControlIds.h"
#include "resources/MainTemplate.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/Utf8Text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

#include <initializer_list>
#include <string>

namespace {

// The names a reading gives, best first: a scale has one name, a chord its alternatives.
QStringList NamesOf(const SoundingNames& names, NoteSpelling spelling)
{
    QStringList list;
    if (names.IsScale())
        list.append(FromUtf8(names.scale.Text(spelling)));
    for (const std::string& name : names.Names(spelling))
        list.append(FromUtf8(name));
    return list;
}

} // namespace

CShapeAttributesView::CShapeAttributesView(QWidget* client, const Placer& place, CShapeDocument& document,
                                           const CViewState& viewState)
    : QWidget(client), m_Document(document), m_ViewState(viewState)
{
    using namespace MainTemplate;
    place(this, kShapeAttributes, 0);
    const CControlPlacer placer(this, place);
    const auto label = [&](const DluRect& rect, int id) { return placer.Label(rect, id); };

    m_LBLChordName = label(kChordNameCaption, IDC_LBLChordName);
    m_EDTChordName = placer.Edit(kChordNameEdit, IDC_EDTChordName);
    m_LBLChordNameView = label(kChordNameView, IDC_LBLChordNameView);
    m_LBLBaseNote = label(kBaseNoteCaption, IDC_LBLBaseNote);
    m_EDTBaseNote = placer.Edit(kBaseNoteEdit, IDC_EDTBaseNote);
    m_LBLBaseNoteView = label(kBaseNoteView, IDC_LBLBaseNoteView);

    m_LBLDifficulty = label(kDifficultyCaption, IDC_LBLDifficulty);
    m_CBBDifficulty = new QComboBox(this);
    place(m_CBBDifficulty, kDifficulty, IDC_CBBDifficulty);
    m_CHKMoveable = new QCheckBox(this);
    place(m_CHKMoveable, kMoveable, IDC_CHKMoveable);
    m_CHKIsScale = new QCheckBox(this);
    place(m_CHKIsScale, kIsScale, IDC_CHKIsScale);
    m_LBLContainedNotes = label(kContainedNotesCaption, IDC_LBLContainedNotes);
    m_LBLContainedNotesList = label(kContainedNotesList, IDC_LBLContainedNotesList);
    m_LBLContainedNotesList->setWordWrap(true);

    // The found name cuts a long name itself, keeping the whole list in its tooltip.
    m_LBLFoundName = new QLabel(this);
    m_LBLFoundName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(m_LBLFoundName, kFoundName, IDC_LBLFoundName);
    m_LBLFoundName->setTextFormat(Qt::PlainText);
    QFont bold = m_LBLFoundName->font();
    bold.setBold(true);
    m_LBLFoundName->setFont(bold);

    m_BTNFoundNames = new QToolButton(this);
    place(m_BTNFoundNames, kFoundNames, IDC_BTNFoundNames);
    m_BTNFoundNames->setArrowType(Qt::DownArrow);
    m_BTNFoundNames->setPopupMode(QToolButton::InstantPopup);
    m_BTNFoundNames->setAutoRaise(true);
    // The arrow itself says that a list opens; Qt's extra menu mark would draw a second one.
    m_BTNFoundNames->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_BTNFoundNames->setMenu(new QMenu(m_BTNFoundNames));
    m_BTNFoundNames->hide();

    // Only the user's own edits count, not the view filling the fields.
    connect(m_CHKMoveable, &QCheckBox::clicked, this, [this] { OnFieldsEdited(); });
    connect(m_EDTChordName, &QLineEdit::textEdited, this, [this] { OnFieldsEdited(); });
    connect(m_EDTBaseNote, &QLineEdit::textEdited, this, [this] { OnFieldsEdited(); });
    connect(m_CBBDifficulty, &QComboBox::activated, this, [this] { OnFieldsEdited(); });
    connect(m_CHKIsScale, &QCheckBox::clicked, this, [this] { OnFieldsEdited(); });

    connect(&m_Document, &CShapeDocument::shapeChanged, this, &CShapeAttributesView::OnShapeChanged);
    connect(&m_Document, &CShapeDocument::editingChanged, this, &CShapeAttributesView::OnEditingChanged);
    connect(&m_ViewState, &CViewState::changed, this, &CShapeAttributesView::OnViewChanged);
    OnEditingChanged(m_Document.IsEditing());
}

void CShapeAttributesView::SetWidth(int width)
{
    resize(width, height());
    QRect notes = m_LBLContainedNotesList->geometry();
    notes.setWidth(width - notes.left() - 15);
    m_LBLContainedNotesList->setGeometry(notes);
}

void CShapeAttributesView::ApplyTexts(const LanguageTextOf& text)
{
    using enum ELanguageText;
    m_LBLContainedNotes->setText(text(FrmMain_m_LBLContainedNotes));
    m_LBLBaseNote->setText(text(FrmMain_m_LBLBaseNote));
    m_LBLChordName->setText(text(FrmMain_m_LBLChordName));
    m_LBLDifficulty->setText(text(FrmMain_m_LBLDifficulty));
    // The items are replaced in the new language and left without a selection.
    m_CBBDifficulty->clear();
    m_CBBDifficulty->addItem(text(FrmMain_m_CBBDifficulty0));
    m_CBBDifficulty->addItem(text(FrmMain_m_CBBDifficulty1));
    m_CBBDifficulty->addItem(text(FrmMain_m_CBBDifficulty2));
    m_CBBDifficulty->setCurrentIndex(-1);
    m_CHKMoveable->setText(text(FrmMain_m_CHKMoveable));
    m_CHKIsScale->setText(text(FrmMain_m_CHKIsScale));
    m_sTSoundsAs = text(FrmMain_m_sTSoundsAs);
    m_sTNotANote = text(FrmMain_m_sTNotANote);
    m_BTNFoundNames->setToolTip(text(FrmMain_m_sTOtherNames));
    // The name label's "sounds" text is in the language just applied.
    ShowFoundName();
}

void CShapeAttributesView::ShowListedName(const QString& name)
{
    m_LBLChordNameView->setText(name);
}

void CShapeAttributesView::OnShapeChanged(CShapeDocument::Change change)
{
    switch (change) {
    case CShapeDocument::Change::Replaced:
        ShowFields();
        ShowLabels();
        break;
    case CShapeDocument::Change::Cells:
        break;
    case CShapeDocument::Change::Attributes:
        // The fields show their own edit already; an attribute changed elsewhere (a kept
        // voicing naming the shape) fills them.
        if (!m_bHandingOn)
            ShowFields();
        ShowLabels();
        break;
    }
    // The contained notes and the found name follow every change of the marks as it is typed.
    ShowContainedNotes();
}

void CShapeAttributesView::OnViewChanged(const ViewStateValue& before)
{
    const ViewStateValue& now = m_ViewState.Value();
    if (now.spelling != before.spelling)
        ShowLabels();
    if (now.spelling != before.spelling || now.capo != before.capo || now.stripedNotes != before.stripedNotes)
        ShowContainedNotes();
}

void CShapeAttributesView::OnEditingChanged(bool editing)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_EDTBaseNote, m_EDTChordName, m_LBLDifficulty,
                                                             m_CBBDifficulty, m_CHKMoveable, m_CHKIsScale})
        control->setVisible(editing);
    m_LBLChordNameView->setVisible(!editing);
    m_LBLBaseNoteView->setVisible(!editing);
    ShowLabels();
    // Taking a found name is an edit: it is offered in edit mode only.
    ShowFoundName();
}

void CShapeAttributesView::OnFieldsEdited()
{
    // The note is read in the spelling the user chose (German H) and handed on by its stored
    // name; a text that is no note goes as typed, for the shape to refuse.
    const QString typedBase = m_EDTBaseNote->text().trimmed();
    const int baseNote = ReadTypedNote(ToUtf8(typedBase), Spelling());
    m_bHandingOn = true;
    m_Document.SetAttributes({.chordName = ToUtf8(m_EDTChordName->text()),
                              .baseNote = baseNote >= 0 ? NoteName(baseNote) : ToUtf8(typedBase),
                              .difficulty = m_CBBDifficulty->currentIndex(),
                              .moveable = m_CHKMoveable->isChecked(),
                              .isScale = m_CHKIsScale->isChecked()});
    m_bHandingOn = false;
    ShowBaseNoteRefusal(baseNote < 0, typedBase);
}

void CShapeAttributesView::ShowFields()
{
    const CChordShape& shape = m_Document.Shape();
    const ShapeAttributes attributes = m_Document.Attributes();
    // A shape shown moved to another base note names that note; editing starts from the stored
    // shape, opened again, which names its own.
    const int shown = shape.GetBaseNote();
    const bool moved = shown >= 0 && shown != NoteFromName(attributes.baseNote);
    m_EDTBaseNote->setText(FromUtf8(moved ? NoteName(shown) : attributes.baseNote));
    // What the shape holds is never a refusal; a field marked before is cleared.
    ShowBaseNoteRefusal(false, QString());
    m_EDTChordName->setText(FromUtf8(attributes.chordName));
    m_CHKMoveable->setChecked(attributes.moveable);
    m_CHKIsScale->setChecked(attributes.isScale);
    m_CBBDifficulty->setCurrentIndex(attributes.difficulty);
}

void CShapeAttributesView::ShowLabels()
{
    // Browsing shows the name and the base note as labels: they always describe the shape on
    // screen, whether it was opened, chosen from the list, made new or just saved.
    // Every note shown follows the spelling (the fields being edited keep what a file stores).
    const CChordShape& shape = m_Document.Shape();
    m_LBLChordNameView->setText(FromUtf8(RespelledLeadingNote(shape.GetChordName(), Spelling())));
    m_LBLBaseNoteView->setText(FromUtf8(SpelledNoteName(shape.GetBaseNote(), Spelling())));
}

void CShapeAttributesView::ShowContainedNotes()
{
    const ViewStateValue& state = m_ViewState.Value();
    const ShapeView& view = m_Document.View();
    const NoteDisplay display{.spelling = state.spelling, .capo = state.capo, .names = nullptr};
    m_LBLContainedNotesList->setText(
        FromUtf8(state.stripedNotes ? view.ContainedPitchesText(display) : view.ContainedNotesText(display)));
    ShowFoundName();
}

QStringList CShapeAttributesView::FoundNames() const
{
    // The shape is named as fingered: that is the name its file keeps, whatever capo the player
    // uses today.
    return NamesOf(NameSounding(SoundingNotesOf(m_Document.View())), Spelling());
}

void CShapeAttributesView::ShowFoundName()
{
    const QStringList names = FoundNames();
    const int capo = m_ViewState.Value().capo;
    QString shown = names.value(0);
    if (capo > 0 && !names.isEmpty()) {
        const QStringList sounding = NamesOf(NameSounding(SoundingNotesOf(m_Document.View(), capo)), Spelling());
        shown = m_sTSoundsAs.arg(names.front(), sounding.value(0));
    }
    // A long name is cut with an ellipsis; the tooltip always holds it whole.
    const QFontMetrics metrics(m_LBLFoundName->font());
    m_LBLFoundName->setText(metrics.elidedText(shown, Qt::ElideRight, m_LBLFoundName->width()));
    QStringList tip{shown};
    tip.append(names.mid(1));
    m_LBLFoundName->setToolTip(names.isEmpty() ? QString() : tip.join(QLatin1Char('\n')));

    const bool editing = m_Document.IsEditing();
    QMenu* menu = m_BTNFoundNames->menu();
    menu->clear();
    for (const QString& name : names) {
        QAction* action = menu->addAction(name);
        // Choosing a name puts it into the chord-name field, which only edit mode shows.
        action->setEnabled(editing);
        connect(action, &QAction::triggered, this, [this, name] { UseFoundName(name); });
    }
    m_BTNFoundNames->setVisible(names.size() > 1);
    emit foundNameUsable(editing && !names.isEmpty());
}

void CShapeAttributesView::UseFoundName(const QString& label)
{
    // A name that leaves a note unexplained says so after it ("C (+D#)"); the chord's name is
    // the part before.
    const QString name = label.section(QStringLiteral(" (+"), 0, 0);
    if (!m_Document.IsEditing() || name.isEmpty() || m_EDTChordName->text() == name)
        return;
    // The same path as typing: the shape takes the name, and leaving it unsaved is asked about.
    m_EDTChordName->setText(name);
    OnFieldsEdited();
}

void CShapeAttributesView::ShowBaseNoteRefusal(bool refused, const QString& typed)
{
    if (!refused) {
        if (!m_EDTBaseNote->toolTip().isEmpty()) {
            m_EDTBaseNote->setToolTip(QString());
            m_EDTBaseNote->setPalette(palette());
            QToolTip::hideText();
        }
        return;
    }
    const std::string stored = m_Document.Attributes().baseNote;
    const int note = NoteFromName(stored);
    const QString message = m_sTNotANote.arg(typed, FromUtf8(note >= 0 ? SpelledNoteName(note, Spelling()) : stored));
    m_EDTBaseNote->setToolTip(message);
    QPalette marked = palette();
    marked.setColor(QPalette::Base, QColor(255, 228, 225));
    marked.setColor(QPalette::Text, QColor(176, 0, 0));
    m_EDTBaseNote->setPalette(marked);
    // Said at once where the user types, not only when the pointer rests on the field (and not
    // again while another field is typed in).
    if (m_EDTBaseNote->hasFocus())
        QToolTip::showText(m_EDTBaseNote->mapToGlobal(QPoint(0, m_EDTBaseNote->height())), message, m_EDTBaseNote);
}

void CShapeAttributesView::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_USENAME, [this] { UseFoundName(FoundNames().value(0)); });
}
