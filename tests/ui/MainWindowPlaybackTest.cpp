#include "MainWindowFixture.h"
#include "ui/views/FretboardView.h"

#include "midi/FluidSynth.h"
#include "midi/FluidSynthPort.h"
#include "midi/MIDIOutException.h"
#include "midi/SteadyPlaybackClock.h"
#include "ui/controls/ColorStatic.h"

#include <QTest>

namespace {

uint32_t Short(int status, int data1, int data2)
{
    return uint32_t(status) | uint32_t(data1) << 8 | uint32_t(data2) << 16;
}

std::vector<uint32_t> ProgramChanges(int program)
{
    std::vector<uint32_t> messages;
    for (int channel = 0; channel < 16; ++channel) {
        if (channel != 9)
            messages.push_back(Short(0xC0 | channel, program, 0));
    }
    return messages;
}

// One port: the built-in synthesizer in real time, through whatever output this machine has (the
// silent sink on a build machine), closing its output after a short silence.
class RealTimeSynthesizerPorts : public midi::CMIDIPortSource {
public:
    int Count() override { return 1; }
    std::string Name(int) override { return "Built-in synthesizer"; }
    std::unique_ptr<midi::CMIDIOutPort> Open(uint32_t nPort) override
    {
        if (nPort != 0)
            throw midi::CMIDIOutException(midi::BadPortNumberText(nPort));
        return std::make_unique<midi::CFluidSynthPort>(m_pSynth);
    }
    const midi::CFluidSynth& Synth() const { return *m_pSynth; }

private:
    std::shared_ptr<midi::CFluidSynth> m_pSynth = std::make_shared<midi::CFluidSynth>(
        midi::CFluidSynth::EMode::RealTime, std::string(), std::chrono::milliseconds(150));
};

// Lets the window run for a while, as a user who looks at it without touching anything.
void LeaveIdle(std::chrono::milliseconds duration)
{
    QTest::qWait(static_cast<int>(duration.count()));
}

} // namespace

// The window on a library of one shape: the low E string open and the A string at fret 2, which
// with the default tone height sound as MIDI notes 40 and 47.
class PlaybackTest : public WiredWindowTest {
protected:
    void StartOnTwoNotes(std::shared_ptr<midi::CPlaybackClock> clock = nullptr)
    {
        m_Folders.WriteChord("e5.vquor", "E5", "E", false, {{5, 0, "0"}, {4, 2, "2"}});
        Start({}, std::move(clock));
        // The port opened at start-up by its own worker.
        Dlg().Playback().Player()->Join();
        ProcessEvents();
        ASSERT_TRUE(Dlg().Playback().Device().IsOpen());
        m_pPorts->ClearEvents();
    }

    void WaitForPlayingToEnd()
    {
        Dlg().Playback().Player()->Join();
        ProcessEvents();
    }

    CColorStatic* Cell(int s, int c) { return Dlg().Fretboard().Grid().CellLabel(s, c); }
};

const std::vector<uint32_t> kTwoNotesPlayed = {
    Short(0x90, 40, 127), Short(0x80, 40, 0), Short(0x90, 47, 127), Short(0x80, 47, 0),
    Short(0x90, 47, 127), Short(0x80, 47, 0), Short(0x90, 40, 127), Short(0x80, 40, 0),
    Short(0x90, 40, 127), Short(0x91, 47, 127), Short(0x80, 40, 0), Short(0x81, 47, 0)};

TEST_F(PlaybackTest, PlaySendsNotesUpDownAndTheChord)
{
    StartOnTwoNotes();
    // The built-in synthesizer's port (0) is open with the instrument since start-up: Play
    // neither opens it again (which would reset it) nor chooses the instrument again.
    for (int press = 0; press < 2; ++press) {
        m_pPorts->ClearEvents();
        Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->click();
        WaitForPlayingToEnd();
        EXPECT_EQ(m_pPorts->ShortMessages(), kTwoNotesPlayed);
        EXPECT_EQ(m_pPorts->TimesOpened(), 1);
    }
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
    EXPECT_TRUE(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->isEnabled());
    EXPECT_TRUE(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayChord)->isEnabled());

    // Another port may have been reconnected since: Play opens it again and sends the instrument.
    ChangeSettings([](CProgramSettings& settings) { settings.m_nCurMIDIDevice = 1; });
    WaitForPlayingToEnd();
    m_pPorts->ClearEvents();
    Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->click();
    WaitForPlayingToEnd();
    std::vector<uint32_t> expected = ProgramChanges(25);
    expected.insert(expected.end(), kTwoNotesPlayed.begin(), kTwoNotesPlayed.end());
    EXPECT_EQ(m_pPorts->ShortMessages(), expected);

    // Play chord does not reopen the port and plays only the chord.
    m_pPorts->ClearEvents();
    Dlg().OnCommand(IDC_BTNPlayChord);
    WaitForPlayingToEnd();
    EXPECT_EQ(m_pPorts->ShortMessages(),
              (std::vector<uint32_t>{Short(0x90, 40, 127), Short(0x91, 47, 127), Short(0x80, 40, 0), Short(0x81, 47, 0)}));
}

TEST_F(PlaybackTest, PlayWhileTheSynthesizerStartsLeavesTheWindowFree)
{
    m_Folders.WriteChord("e5.vquor", "E5", "E", false, {{5, 0, "0"}, {4, 2, "2"}});
    // The start-up worker's opening of the port waits as a synthesizer loading its sound font.
    m_pPorts->SetHoldOpens(true);
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pPorts->OpensWaiting() == 1; }, 5000));
    // The click returns while the synthesizer is still starting: the window's thread was not
    // held up waiting for it.
    Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->click();
    EXPECT_EQ(m_pPorts->OpensWaiting(), 1);
    EXPECT_TRUE(m_pPorts->ShortMessages().empty());

    // Once it is up, the press plays, on the instrument start-up chose, without a second opening.
    m_pPorts->ReleaseOpens();
    WaitForPlayingToEnd();
    std::vector<uint32_t> expected = ProgramChanges(25);
    expected.insert(expected.end(), kTwoNotesPlayed.begin(), kTwoNotesPlayed.end());
    EXPECT_EQ(m_pPorts->ShortMessages(), expected);
    EXPECT_EQ(m_pPorts->TimesOpened(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
}

TEST_F(PlaybackTest, APortChosenInTheOptionsOpensOffTheWindowsThread)
{
    StartOnTwoNotes(std::make_shared<midi::CSteadyPlaybackClock>());
    // The next opening waits as a synthesizer loading its sound font: had the window's thread
    // opened the port, OK in the options would not return before the opening was released.
    m_pPorts->SetHoldOpens(true);
    CProgramSettings settings = Dlg().Settings();
    settings.m_nCurMIDIDevice = 1;
    settings.m_nMIDIInstrument = 40;
    Dlg().ApplyOptions(settings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pPorts->OpensWaiting() == 1; }, 5000));
    EXPECT_EQ(Dlg().Settings().m_nCurMIDIDevice, 1);
    // The window goes on meanwhile: its commands run.
    Dlg().OnCommand(ID_MEN_NOTES);
    EXPECT_TRUE(Dlg().ViewState().Value().showNotes);
    EXPECT_EQ(m_pPorts->OpensWaiting(), 1);

    // Once the port is up it gets the new instrument, and playing finds it ready.
    m_pPorts->ClearEvents();
    m_pPorts->ReleaseOpens();
    Dlg().Playback().FinishPortChange();
    EXPECT_EQ(m_pPorts->OpenPorts(), 1);
    EXPECT_EQ(m_pPorts->ShortMessages(), ProgramChanges(40));
    ProcessEvents();
    EXPECT_TRUE(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->isEnabled());
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());

    // The same port and instrument again open nothing and send nothing.
    m_pPorts->ClearEvents();
    const int opened = m_pPorts->TimesOpened();
    Dlg().ApplyOptions(Dlg().Settings());
    Dlg().Playback().FinishPortChange();
    EXPECT_EQ(m_pPorts->TimesOpened(), opened);
    EXPECT_TRUE(m_pPorts->ShortMessages().empty());
}

TEST_F(PlaybackTest, SoundingCellsAreColouredAndRestored)
{
    StartOnTwoNotes(std::make_shared<midi::CSteadyPlaybackClock>());
    ChangeSettings([](CProgramSettings& settings) { settings.m_nMIDIInterval = 400; });
    const QColor back = Dlg().Fretboard().Grid().CellBackColour();
    const QColor playing = Dlg().Fretboard().Grid().CellPlayingColour();
    Item<CShadeButtonST>(Dlg(), IDC_BTNPlayChord)->click();
    // The chord sounds for 800 ms: both cells light up together while the buttons are greyed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(5, 0)->GetBackgroundColor() == playing; }, 5000));
    EXPECT_EQ(Cell(4, 2)->GetBackgroundColor(), playing);
    EXPECT_FALSE(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Dlg().Playback().Player()->IsPlaying(); }, 10000));
    ProcessEvents();
    EXPECT_EQ(Cell(5, 0)->GetBackgroundColor(), back);
    EXPECT_EQ(Cell(4, 2)->GetBackgroundColor(), back);
    EXPECT_TRUE(Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->isEnabled());
}

TEST_F(PlaybackTest, FailuresReachTheWindowAsMessages)
{
    StartOnTwoNotes();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList errors;
    };
    const QString noDevice = "No MIDI device present!";
    const std::vector<Case> cases = {
        // A chosen port that does not exist: nothing is opened, each pass reports the closed port.
        {"no device",
         [&] {
             Dlg().Playback().Close();
             ChangeSettings([](CProgramSettings& settings) { settings.m_nCurMIDIDevice = 2; });
         },
         {noDevice, noDevice, noDevice}},
        {"open fails",
         [&] {
             m_pPorts->SetFailOpen(true);
             ChangeSettings([](CProgramSettings& settings) { settings.m_nCurMIDIDevice = 1; });
         },
         {"MIDI device change failed!", noDevice, noDevice, noDevice}},
        {"send fails",
         [&] { m_pPorts->SetFailOpen(false); m_pPorts->SetFailSendsAfter(0); },
         {"MIDI playback failed!", "MIDI playback failed!", "MIDI playback failed!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ProcessEvents();
        m_pPrompt->m_Errors.clear();
        // As a press of Play does: after a failed port change the buttons are greyed, yet the
        // player must still say why it cannot play.
        Dlg().Playback().Play(Dlg().Document().View(), Dlg().Settings(), false);
        WaitForPlayingToEnd();
        EXPECT_EQ(m_pPrompt->m_Errors, c.errors);
    }
}

TEST_F(PlaybackTest, ClosingWhilePlayingStopsTheWorker)
{
    StartOnTwoNotes(std::make_shared<midi::CSteadyPlaybackClock>());
    // Each note would sound ten seconds.
    ChangeSettings([](CProgramSettings& settings) { settings.m_nMIDIInterval = 20000; });
    Item<CShadeButtonST>(Dlg(), IDC_BTNPlayNotes)->click();
    ASSERT_TRUE(Dlg().Playback().Player()->IsPlaying());
    EXPECT_TRUE(Dlg().close());
    EXPECT_FALSE(Dlg().Playback().Player()->IsPlaying());
    EXPECT_FALSE(Dlg().Playback().Device().IsOpen());
    EXPECT_EQ(m_pPorts->OpenPorts(), 0);
    ProcessEvents();
}

TEST_F(PlaybackTest, AnIdleWindowRendersNoSound)
{
    auto ports = std::make_shared<RealTimeSynthesizerPorts>();
    m_pSystemPorts = ports;
    const midi::CFluidSynth& synth = ports->Synth();
    m_Folders.WriteChord("e5.vquor", "E5", "E", false, {{5, 0, "0"}, {4, 2, "2"}});
    Start({}, std::make_shared<midi::CSteadyPlaybackClock>());
    Dlg().Playback().Player()->Join();
    ProcessEvents();
    ASSERT_TRUE(Dlg().Playback().Device().IsOpen());

    // Open since start-up, and silent: the output closes and the synthesizer is asked for nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !synth.AudioOpen(); }, 10000));
    uint64_t idle = synth.RenderCalls();
    LeaveIdle(std::chrono::milliseconds(400));
    EXPECT_EQ(synth.RenderCalls(), idle);

    // Play sounds through it; once the notes have rung out, the window is idle again.
    Item<CShadeButtonST>(Dlg(), IDC_BTNPlayChord)->click();
    WaitForPlayingToEnd();
    EXPECT_GT(synth.RenderCalls(), idle);
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !synth.AudioOpen(); }, 10000));
    idle = synth.RenderCalls();
    LeaveIdle(std::chrono::milliseconds(400));
    EXPECT_EQ(synth.RenderCalls(), idle);
}
