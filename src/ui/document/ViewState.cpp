/*
 * Holds the window's view state as one value, brought into range before it is stored, and
 * announces each real change once along with the value it replaced. Menu commands, SetTabPos and
 * TakeSettings all copy the current value, edit the copy and pass it to Set, so range checks and
 * the equality test apply the same way on every path. StoreSettings writes the lasting choices
 * back, leaving a stored out-of-range number alone while it still reads as what is shown.
 */
#include "ui/document/ViewState.h"

#include "resources/CommandIds.h"
#include "settings/ProgramSettings.h"
#include "ui/controls/CommandBindings.h"

#include <algorithm>

namespace {

NoteSpelling SpellingOf(int stored)
{
    // Any stored number below 0 or past German is read as Sharps.
    return stored >= 0 && stored <= static_cast<int>(NoteSpelling::German) ? static_cast<NoteSpelling>(stored)
                                                                          : NoteSpelling::Sharps;
}

int VisibleFretsOf(int stored)
{
    // The grid has controls for 3..12 columns; any other count is read as the nearest one.
    return std::clamp(stored, kMinVisibleTabs, kMaxVisibleTabs);
}

} // namespace

ShapeView::NoteLabel ViewStateValue::NoteLabel() const
{
    if (showIntervals)
        return ShapeView::NoteLabel::Interval;
    if (!showNotes)
        return ShapeView::NoteLabel::None;
    return stripedNotes ? ShapeView::NoteLabel::Pitch : ShapeView::NoteLabel::Note;
}

CViewState::CViewState(QObject* parent)
    : QObject(parent)
{
}

void CViewState::Set(ViewStateValue value)
{
    // LastTabPos depends on visibleFrets, so the frets are clamped first; a tab position off the
    // neck then falls back to 0, not to the last column.
    value.visibleFrets = VisibleFretsOf(value.visibleFrets);
    value.capo = CapoOnNeck(value.capo);
    if (value.tabPos < 0 || value.tabPos > value.LastTabPos())
        value.tabPos = 0;
    // Compared only after bringing into range, so a value whose out-of-range fields resolve to the
    // current ones announces nothing.
    if (value == m_Value)
        return;
    // The old value is copied before it is overwritten, so listeners can compare what they last
    // drew with m_Value.
    const ViewStateValue before = m_Value;
    m_Value = value;
    emit changed(before);
}

void CViewState::SetTabPos(int pos)
{
    ViewStateValue value = m_Value;
    value.tabPos = pos;
    Set(value);
}

void CViewState::BindCommands(CCommandBindings& commands)
{
    // A change is taken as a whole value, as Set does, so that one command is one announcement.
    const auto change = [this](auto edit) {
        return [this, edit] {
            ViewStateValue value = m_Value;
            edit(value);
            Set(value);
        };
    };
    // Each pair binds a toggle and its check mark, both reading the same member through the
    // pointer to member.
    for (const auto& [id, flag] : {std::pair{int(ID_MEN_NOTES), &ViewStateValue::showNotes},
                                   std::pair{int(ID_MEN_NOTESSTRIPED), &ViewStateValue::stripedNotes},
                                   std::pair{int(ID_MEN_INTERVALS), &ViewStateValue::showIntervals},
                                   std::pair{int(ID_MEN_LEFTHANDED), &ViewStateValue::leftHanded},
                                   std::pair{int(ID_MEN_FLIPSTRINGS), &ViewStateValue::flipped}}) {
        commands.Bind(id, change([flag](ViewStateValue& value) { value.*flag = !(value.*flag); }),
                      [this, flag] { return m_Value.*flag; });
    }
    for (int id = ID_MEN_SPELLSHARPS; id <= ID_MEN_SPELLGERMAN; ++id) {
        // The spelling is the id's offset from ID_MEN_SPELLSHARPS, so the first id gives
        // NoteSpelling value 0.
        const auto spelling = static_cast<NoteSpelling>(id - ID_MEN_SPELLSHARPS);
        commands.Bind(id, change([spelling](ViewStateValue& value) { value.spelling = spelling; }),
                      [this, spelling] { return m_Value.spelling == spelling; });
    }
    for (int id = ID_MEN_CAPONONE; id <= ID_MEN_CAPOLAST; ++id) {
        // The offset from ID_MEN_CAPONONE is the capo fret, so that first id gives 0, no capo.
        const int fret = id - ID_MEN_CAPONONE;
        commands.Bind(id, change([fret](ViewStateValue& value) { value.capo = fret; }),
                      [this, fret] { return m_Value.capo == fret; });
    }
}

void CViewState::TakeSettings(const CProgramSettings& settings)
{
    ViewStateValue value = m_Value;
    value.stripedNotes = settings.m_bStripedNotes;
    value.showIntervals = settings.m_bShowIntervals;
    value.spelling = SpellingOf(settings.m_nNoteSpelling);
    // Taken raw; Set brings the capo and visibleFrets into range.
    value.capo = settings.m_nCapo;
    value.leftHanded = settings.m_bLeftHanded;
    value.flipped = settings.m_bFlippedStrings;
    value.visibleFrets = settings.m_nVisibleTabs;
    Set(value);
}

void CViewState::StoreSettings(CProgramSettings& settings) const
{
    settings.m_bStripedNotes = m_Value.stripedNotes;
    settings.m_bShowIntervals = m_Value.showIntervals;
    settings.m_bLeftHanded = m_Value.leftHanded;
    settings.m_bFlippedStrings = m_Value.flipped;
    // A value out of range in a hand-edited file is shown as the one it is read as, but written
    // back as it was until the user chooses another.
    if (SpellingOf(settings.m_nNoteSpelling) != m_Value.spelling)
        settings.m_nNoteSpelling = static_cast<int>(m_Value.spelling);
    if (CapoOnNeck(settings.m_nCapo) != m_Value.capo)
        settings.m_nCapo = m_Value.capo;
    // For example, a file holding 20 is shown as 12 frets; while the user keeps 12,
    // VisibleFretsOf(20) equals it and 20 is written back.
    if (VisibleFretsOf(settings.m_nVisibleTabs) != m_Value.visibleFrets)
        settings.m_nVisibleTabs = m_Value.visibleFrets;
}
