/*
 * Names the chord that the view's marks sound under the current capo, and bundles spelling, capo
 * and names for showing notes.
 */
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

SoundingNames CQuorvelDlg::NamesOfWhatSounds(const ShapeView& view) const
{
    return NameSounding(SoundingNotesOf(view, GetCapo()));
}

NoteDisplay CQuorvelDlg::DisplayOfNotes(const SoundingNames* names) const
{
    // The names go in by pointer as given, null included; spelling and capo are read at call time.
    return {.spelling = GetNoteSpelling(), .capo = GetCapo(), .names = names};
}
