/*
 * Exercises CViewState, the value that holds the shape view's display choices, and the
 * ViewStateValue it hands out. Set brings values from outside into range and emits changed once
 * per real change, carrying the value from before it. TakeSettings clamps stored settings for
 * display, while StoreSettings writes back each field the user never changed exactly as it was
 * read. BindCommands ties the View menu's commands to the value, so running one changes it and the
 * check marks follow the value whoever set it.
 */
#include "settings/ProgramSettings.h"
#include "ui/document/ViewState.h"

#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(ViewStateTest, ValuesFromOutsideAreBroughtIntoRangeAndAnnouncedOnce)
{
    CViewState state;
    // The spy records every emission with its arguments, so its count shows how many announcements
    // each Set made.
    QSignalSpy changed(&state, &CViewState::changed);

    ViewStateValue value = state.Value();
    value.visibleFrets = 7;
    value.tabPos = 18;
    value.capo = 3;
    value.showNotes = true;
    state.Set(value);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(state.Value(), value);
    // The value before the change travels with the signal.
    EXPECT_EQ(changed[0][0].value<ViewStateValue>().tabPos, 0);

    // Setting a value equal to the current one announces nothing, so the count stays at 1.
    state.Set(value);
    EXPECT_EQ(changed.count(), 1);

    struct Case {
        const char* what;
        int visibleFrets, tabPos, capo;
        int shownFrets, shownTabPos, shownCapo;
    };
    // Each row gives the input and what Set keeps. A tab position past the last column goes back
    // to 0 rather than to the last one (19 becomes 0, 18 stays). The last valid tab position
    // depends on the frets shown: with 7 frets it is 18, yet with too few frets raised to 3,
    // position 22 is kept. 40 frets become 12, and a capo of 12 or -2 becomes 0.
    const Case cases[] = {
        {"a tab position past the last column", 7, 19, 0, 7, 0, 0},
        {"the last tab position", 7, 18, 0, 7, 18, 0},
        {"a negative tab position", 7, -1, 0, 7, 0, 0},
        {"too many frets", 40, 5, 0, 12, 5, 0},
        {"too few frets, keeping a tab position still on the neck", 1, 22, 0, 3, 22, 0},
        {"a capo past the last fret", 7, 0, 12, 7, 0, 0},
        {"a negative capo", 7, 0, -2, 7, 0, 0},
    };
    // The same value is reused across rows, but each row sets all three fields, so no row depends
    // on the one before.
    for (const Case& c : cases) {
        value.visibleFrets = c.visibleFrets;
        value.tabPos = c.tabPos;
        value.capo = c.capo;
        state.Set(value);
        EXPECT_EQ(state.Value().visibleFrets, c.shownFrets) << c.what;
        EXPECT_EQ(state.Value().tabPos, c.shownTabPos) << c.what;
        EXPECT_EQ(state.Value().capo, c.shownCapo) << c.what;
    }
}

// stripedNotes alone gives None; with showNotes it turns Note into Pitch.
TEST(ViewStateTest, NoteLabelsFollowTheThreeChoices)
{
    ViewStateValue value;
    EXPECT_EQ(value.NoteLabel(), ShapeView::NoteLabel::None);
    value.stripedNotes = true;
    EXPECT_EQ(value.NoteLabel(), ShapeView::NoteLabel::None);
    value.showNotes = true;
    EXPECT_EQ(value.NoteLabel(), ShapeView::NoteLabel::Pitch);
    value.stripedNotes = false;
    EXPECT_EQ(value.NoteLabel(), ShapeView::NoteLabel::Note);
    value.showNotes = false;
    value.showIntervals = true;
    EXPECT_EQ(value.NoteLabel(), ShapeView::NoteLabel::Interval);
}

TEST(ViewStateTest, SettingsOutOfRangeAreShownReadAndWrittenBackAsTheyWere)
{
    // Values read from settings are clamped only for display (40 frets become 12, capo 99 becomes
    // 0, spelling 7 becomes Sharps). StoreSettings still writes 40, 99 and 7 back unchanged.
    CProgramSettings settings;
    settings.m_nVisibleTabs = 40;
    settings.m_nCapo = 99;
    settings.m_nNoteSpelling = 7;
    settings.m_bLeftHanded = true;
    CViewState state;
    state.TakeSettings(settings);
    EXPECT_EQ(state.Value().visibleFrets, 12);
    EXPECT_EQ(state.Value().capo, 0);
    EXPECT_EQ(state.Value().spelling, NoteSpelling::Sharps);
    EXPECT_TRUE(state.Value().leftHanded);

    CProgramSettings stored = settings;
    state.StoreSettings(stored);
    EXPECT_EQ(stored.m_nVisibleTabs, 40);
    EXPECT_EQ(stored.m_nCapo, 99);
    EXPECT_EQ(stored.m_nNoteSpelling, 7);

    // A choice the user makes replaces the value from the file.
    ViewStateValue value = state.Value();
    value.capo = 2;
    value.spelling = NoteSpelling::Flats;
    state.Set(value);
    state.StoreSettings(stored);
    EXPECT_EQ(stored.m_nCapo, 2);
    EXPECT_EQ(stored.m_nNoteSpelling, static_cast<int>(NoteSpelling::Flats));
    // Only the fields changed through Set are replaced, so the visible tabs keep the file's 40.
    EXPECT_EQ(stored.m_nVisibleTabs, 40);
}

// The view state binds the View menu's commands: each changes its value in one announcement, and
// the marks show the value whoever changed it.
TEST(ViewStateTest, ViewCommandsChangeTheValueAndMarksShowIt)
{
    CViewState state;
    CCommandBindings commands;
    state.BindCommands(commands);
    QSignalSpy changed(&state, &CViewState::changed);
    struct Case {
        int command;
        bool (*applied)(const ViewStateValue&);
    };
    // Every case starts from an unchecked mark. Exclusive groups move the mark forward: Flats then
    // German, capo 5 then the last capo.
    const Case cases[] = {
        {ID_MEN_NOTES, [](const ViewStateValue& v) { return v.showNotes; }},
        {ID_MEN_NOTESSTRIPED, [](const ViewStateValue& v) { return v.stripedNotes; }},
        {ID_MEN_INTERVALS, [](const ViewStateValue& v) { return v.showIntervals; }},
        {ID_MEN_LEFTHANDED, [](const ViewStateValue& v) { return v.leftHanded; }},
        {ID_MEN_FLIPSTRINGS, [](const ViewStateValue& v) { return v.flipped; }},
        {ID_MEN_SPELLFLATS, [](const ViewStateValue& v) { return v.spelling == NoteSpelling::Flats; }},
        {ID_MEN_SPELLGERMAN, [](const ViewStateValue& v) { return v.spelling == NoteSpelling::German; }},
        {ID_MEN_CAPONONE + 5, [](const ViewStateValue& v) { return v.capo == 5; }},
        {ID_MEN_CAPOLAST, [](const ViewStateValue& v) { return v.capo == kMaxCapo; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(commands.Checked(c.command), std::optional<bool>(false));
        const int before = changed.count();
        ASSERT_TRUE(commands.Run(c.command));
        EXPECT_EQ(changed.count(), before + 1);
        EXPECT_TRUE(c.applied(state.Value()));
        EXPECT_EQ(commands.Checked(c.command), std::optional<bool>(true));
    }
    // A flag's command switches it back; a choice among several moves the mark.
    ASSERT_TRUE(commands.Run(ID_MEN_NOTES));
    EXPECT_FALSE(state.Value().showNotes);
    // Running ID_MEN_CAPOLAST and ID_MEN_SPELLGERMAN cleared the earlier marks in those groups.
    EXPECT_EQ(commands.Checked(ID_MEN_CAPONONE + 5), std::optional<bool>(false));
    EXPECT_EQ(commands.Checked(ID_MEN_SPELLFLATS), std::optional<bool>(false));
    // A value set from elsewhere moves the marks too; commands of other parts are not bound here.
    state.TakeSettings(CProgramSettings());
    EXPECT_EQ(commands.Checked(ID_MEN_SPELLSHARPS), std::optional<bool>(true));
    EXPECT_EQ(commands.Checked(ID_MEN_CAPONONE), std::optional<bool>(true));
    // A command that was never bound is not run and has no mark: Run gives false and Checked gives
    // nullopt.
    EXPECT_FALSE(commands.Run(ID_MEN_NEW));
    EXPECT_EQ(commands.Checked(ID_MEN_NEW), std::nullopt);
}

} // namespace
