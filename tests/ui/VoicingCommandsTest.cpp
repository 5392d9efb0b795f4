#include "ui/commands/VoicingCommands.h"

#include "model/ChordName.h"
#include "model/VoicingFinder.h"
#include "ui/controllers/PlaybackController.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/WindowPrompt.h"

#include "ShapeFixtures.h"

#include <gtest/gtest.h>

namespace {

class NoPrompt : public CWindowPrompt {
public:
    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::Cancel; }
    void ShowError(QWidget*, const QString&, const QString&) override {}
};

} // namespace

// A found voicing replaces the shape on view only past the window's save prompt; once shown it is
// an unsaved shape, and the window hears that no entry of the chord list is on view any more.
TEST(VoicingCommands, AVoicingIsShownOnlyPastTheSavePrompt)
{
    NoPrompt prompt;
    CShapeDocument document;
    CViewState viewState;
    CSettingsRecord settings;
    CPlaybackController playback;
    bool keepGoing = false;
    int shownUnsaved = 0;
    CVoicingCommands voicings(CommandHost {.owner = nullptr,
                                           .prompt = [&prompt]() -> CWindowPrompt& { return prompt; },
                                           .fontSettings = [] { return nullptr; },
                                           .languageFile = [] { return QString(); },
                                           .programDir = [] { return QString(); }},
                              document, viewState, settings, playback,
                              CVoicingCommands::Hooks {.querySave = [&keepGoing] { return keepGoing; },
                                                       .shownUnsaved = [&shownUnsaved] { ++shownUnsaved; },
                                                       .listEverything = [] { return std::vector<ChordListEntry>(); },
                                                       .rebuildList = [](const QString&) {}});
    document.ShowUnsaved(MoveableAShape());
    Voicing open;
    // x02220, from the high e string down.
    const int frets[] = {0, 2, 2, 2, 0, -1};
    for (size_t row = 0; row < 6; ++row)
        open.frets[row] = frets[row];
    open.position = 2;
    const ChordName aMajor = std::get<ChordName>(ParseChordName("A"));

    // "Cancel" at the save prompt: the shape on view stays.
    EXPECT_FALSE(voicings.ShowVoicing(open, aMajor));
    EXPECT_EQ(document.Shape().GetMark(4, 0), "R");
    EXPECT_EQ(document.Shape().GetMark(1, 2), "");
    EXPECT_EQ(shownUnsaved, 0);

    keepGoing = true;
    EXPECT_TRUE(voicings.ShowVoicing(open, aMajor));
    EXPECT_EQ(shownUnsaved, 1);
    EXPECT_TRUE(document.FilePath().isEmpty());
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        if (frets[row] > 0) {
            EXPECT_NE(document.Shape().GetMark(row, frets[row]), "");
        }
    }
}

// A string whose tuning names no note is voiced as the instrument's standard tuning has it.
TEST(VoicingCommands, AnUnnamedTuningIsVoicedAsTheStandardOne)
{
    CChordShape shape;
    StringPitches pitches = shape.TuningPitches();
    pitches[0] -= 2;
    pitches[3] = -1;
    shape.SetTuningPitches(pitches);
    StringPitches expected = pitches;
    expected[3] = shape.GetInstrument().StandardPitch(3);
    EXPECT_EQ(CVoicingCommands::TuningToVoice(shape), expected);
}
