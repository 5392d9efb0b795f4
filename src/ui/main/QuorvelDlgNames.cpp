#include "ui/main/QuorvelDlg.h"

#include "model/ShapeSounding.h"
#include "resources/CommandIds.h"
#include "resources/MainTemplate.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/Utf8Text.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <string>
#include <vector>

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

void CQuorvelDlg::CreateNameControls()
{
    using namespace MainTemplate;
    m_LBLFoundName = new QLabel(m_pClient);
    m_LBLFoundName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(m_LBLFoundName, kFoundName);
    m_LBLFoundName->setTextFormat(Qt::PlainText);
    Register(m_LBLFoundName, IDC_LBLFoundName);
    QFont bold = m_LBLFoundName->font();
    bold.setBold(true);
    m_LBLFoundName->setFont(bold);

    m_BTNFoundNames = new QToolButton(m_pClient);
    PlaceControl(m_BTNFoundNames, kFoundNames);
    m_BTNFoundNames->setArrowType(Qt::DownArrow);
    m_BTNFoundNames->setPopupMode(QToolButton::InstantPopup);
    m_BTNFoundNames->setAutoRaise(true);
    // The arrow itself says that a list opens; Qt's extra menu mark would draw a second one.
    m_BTNFoundNames->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_BTNFoundNames->setMenu(new QMenu(m_BTNFoundNames));
    m_BTNFoundNames->hide();
    Register(m_BTNFoundNames, IDC_BTNFoundNames);
}

SoundingNames CQuorvelDlg::NamesOfWhatSounds(const ShapeView& view) const
{
    return NameSounding(SoundingNotesOf(view, GetCapo()));
}

NoteDisplay CQuorvelDlg::DisplayOfNotes(const SoundingNames* names) const
{
    return {.spelling = GetNoteSpelling(), .capo = GetCapo(), .names = names};
}

QStringList CQuorvelDlg::FoundNames() const
{
    // The shape is named as fingered: that is the name its file keeps, whatever capo the player
    // uses today.
    return NamesOf(NameSounding(SoundingNotesOf(m_Document.View())), GetNoteSpelling());
}

void CQuorvelDlg::ShowFoundName()
{
    if (m_LBLFoundName == nullptr)
        return;
    const QStringList names = FoundNames();
    QString shown = names.value(0);
    if (GetCapo() > 0 && !names.isEmpty()) {
        const QStringList sounding = NamesOf(NamesOfWhatSounds(m_Document.View()), GetNoteSpelling());
        shown = m_sTSoundsAs.arg(names.front(), sounding.value(0));
    }
    // A long name is cut with an ellipsis; the tooltip always holds it whole.
    const QFontMetrics metrics(m_LBLFoundName->font());
    m_LBLFoundName->setText(metrics.elidedText(shown, Qt::ElideRight, m_LBLFoundName->width()));
    QStringList tip{shown};
    tip.append(names.mid(1));
    m_LBLFoundName->setToolTip(names.isEmpty() ? QString() : tip.join(QLatin1Char('\n')));

    QMenu* menu = m_BTNFoundNames->menu();
    menu->clear();
    for (const QString& name : names) {
        QAction* action = menu->addAction(name);
        // Choosing a name puts it into the chord-name field, which only edit mode shows.
        action->setEnabled(IsEditMode());
        connect(action, &QAction::triggered, this, [this, name] { UseFoundName(name); });
    }
    m_BTNFoundNames->setVisible(names.size() > 1);
    SetCommandEnabled(ID_MEN_USENAME, IsEditMode() && !names.isEmpty());
}

void CQuorvelDlg::UseFoundName(const QString& label)
{
    // A name that leaves a note unexplained says so after it ("C (+D#)"); the chord's name is
    // the part before.
    const QString name = label.section(QStringLiteral(" (+"), 0, 0);
    if (!IsEditMode() || name.isEmpty() || m_EDTChordName->text() == name)
        return;
    // The same path as typing: the shape takes the name, and leaving it unsaved is asked about.
    m_EDTChordName->setText(name);
    OnAttributesEdited();
}

void CQuorvelDlg::OnUseFoundName()
{
    UseFoundName(FoundNames().value(0));
}

void CQuorvelDlg::OnShowIntervals()
{
    ChangeView([](ViewStateValue& view) { view.showIntervals = !view.showIntervals; });
}

void CQuorvelDlg::SetNoteSpelling(NoteSpelling spelling)
{
    ChangeView([spelling](ViewStateValue& view) { view.spelling = spelling; });
}

void CQuorvelDlg::SetCapo(int fret)
{
    ChangeView([fret](ViewStateValue& view) { view.capo = fret; });
}

std::string CQuorvelDlg::CapoLine() const
{
    if (GetCapo() <= 0)
        return {};
    return ToUtf8(m_sTCapoLine.arg(GetCapo()));
}
