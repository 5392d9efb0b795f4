#include "midi/MIDIPlayer.h"
#include "model/ShapeView.h"
#include "midi/RecordingPortSource.h"
#include "midi/ShapeSnapshot.h"
#include "midi/VirtualPlaybackClock.h"
#include "model/ChordShape.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace midi;
using namespace std::chrono_literals;

namespace {

struct Note {
    int command, channel, note, velocity;
    long long ms;   // on the playing clock
    bool operator==(const Note&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Note& n)
{
    return out << std::hex << n.command << std::dec << " ch" << n.channel << " n" << n.note << " v" << n.velocity
               << " @" << n.ms;
}

// Open strings in standard tuning: pitch (MIDI note), string row, fret.
CNotePlayList OpenStrings()
{
    CNotePlayList list;
    for (auto [pitch, row] : {std::pair{40, 5}, {45, 4}, {50, 3}, {55, 2}, {59, 1}, {64, 0}})
        list.Set(pitch, row, 0);
    return list;
}

CNotePlayList Pitches(int first, int count)
{
    CNotePlayList list;
    for (int p = first; p < first + count; ++p)
        list.Set(p, 5 - p % 6, p / 6);
    return list;
}

struct PlayerFixture : ::testing::Test {
    std::shared_ptr<CRecordingPortSource> ports = std::make_shared<CRecordingPortSource>(2);
    std::shared_ptr<CVirtualPlaybackClock> clock = std::make_shared<CVirtualPlaybackClock>();
    CMIDIOutDevice device{ports};
    std::mutex mutex;
    std::vector<std::string> calls;   // callbacks in order: "cell 5/0 on", "msg 1", "buttons 0"
    CMIDIPlayer player{device, Callbacks(), clock};

    PlayerFixture()
    {
        ports->SetTimeSource([c = clock] { return c->Now(); });
    }

    CMIDIPlayer::Callbacks Callbacks()
    {
        CMIDIPlayer::Callbacks callbacks;
        callbacks.CellSounding = [this](int s, int f, bool on) {
            Log("cell " + std::to_string(s) + "/" + std::to_string(f) + (on ? " on" : " off"));
        };
        callbacks.Message = [this](CMIDIPlayer::EMessage m) { Log("msg " + std::to_string(static_cast<int>(m))); };
        callbacks.ReadyChanged = [this](bool on) { Log(std::string("buttons ") + (on ? "1" : "0")); };
        return callbacks;
    }

    void Log(const std::string& text)
    {
        std::lock_guard lock(mutex);
        calls.push_back(text);
    }

    std::vector<std::string> Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }

    int CountCalls(const std::string& text)
    {
        auto all = Calls();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }

    void OpenPort()
    {
        ASSERT_TRUE(player.OpenMIDIDevice(0));
        ports->ClearEvents();
        std::lock_guard lock(mutex);
        calls.clear();
    }

    std::vector<Note> Notes()
    {
        std::vector<Note> notes;
        for (const auto& e : ports->Events()) {
            notes.push_back({static_cast<int>(e.dwShort & 0xF0), static_cast<int>(e.dwShort & 0x0F),
                             static_cast<int>((e.dwShort >> 8) & 0xFF), static_cast<int>((e.dwShort >> 16) & 0xFF),
                             std::chrono::duration_cast<std::chrono::milliseconds>(e.time).count()});
        }
        return notes;
    }

    std::vector<Note> NoteOns()
    {
        std::vector<Note> ons;
        for (const auto& n : Notes())
            if (n.command == 0x90)
                ons.push_back(n);
        return ons;
    }
};

CPlaySnapshot Snapshot(const CNotePlayList& list, bool bScale = false, int interval = 500, int tone = 3, int baseTone = 0)
{
    CPlaySnapshot snapshot;
    snapshot.m_List = list;
    snapshot.m_bIsScale = bScale;
    snapshot.m_nMIDIInterval = interval;
    snapshot.m_nMIDITone = tone;
    snapshot.m_nMIDIBaseTone = baseTone;
    return snapshot;
}

} // namespace

// Counting the ports probes the sound system; the window builds its player while it starts, so
// the player counts only when first asked, and once.
TEST(MIDIPlayer, CountsThePortsWhenFirstAskedAndOnce)
{
    struct CountingPorts : CRecordingPortSource {
        int nCounted = 0;
        int Count() override
        {
            ++nCounted;
            return CRecordingPortSource::Count();
        }
    };
    const auto ports = std::make_shared<CountingPorts>();
    CMIDIOutDevice device(ports);
    CMIDIPlayer player(device);
    EXPECT_EQ(ports->nCounted, 0);
    EXPECT_EQ(player.GetDeviceCount(), 2);
    EXPECT_TRUE(player.OpenMIDIDevice(1));
    EXPECT_EQ(player.GetDeviceCount(), 2);
    EXPECT_EQ(ports->nCounted, 1);
}

TEST_F(PlayerFixture, OpeningPorts)
{
    EXPECT_EQ(player.GetDeviceCount(), 2);
    EXPECT_FALSE(player.OpenMIDIDevice(-1));
    EXPECT_FALSE(player.OpenMIDIDevice(2));
    EXPECT_TRUE(Calls().empty());   // out of range: nothing shown, nothing touched
    EXPECT_FALSE(device.IsOpen());

    EXPECT_TRUE(player.OpenMIDIDevice(1));
    EXPECT_EQ(Calls(), std::vector<std::string>{"buttons 1"});
    ports->SetFailOpen(true);
    EXPECT_FALSE(player.OpenMIDIDevice(0));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"buttons 1", "msg 2", "buttons 0"}));
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(PlayerFixture, ProgramChangeOnEveryMelodicChannel)
{
    OpenPort();
    EXPECT_TRUE(player.SendProgramChange(25 + 256));
    std::vector<Note> expected;
    for (int channel : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15})
        expected.push_back({0xC0, channel, 25, 0, 0});
    EXPECT_EQ(Notes(), expected);

    ports->ClearEvents();
    ports->SetFailSendsAfter(3);
    EXPECT_FALSE(player.SendProgramChange(0));
    EXPECT_EQ(Notes().size(), 3u);   // the remaining channels are not set
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayerFixture, PlayGoesUpDownThenSoundsTheChord)
{
    OpenPort();
    player.PlayShape(Snapshot(OpenStrings()), true);

    std::vector<Note> expected;
    long long t = 0;
    const std::vector<int> up = {40, 45, 50, 55, 59, 64};
    std::vector<int> order = up;
    order.insert(order.end(), up.rbegin(), up.rend());
    for (int note : order) {
        expected.push_back({0x90, 0, note, 127, t});
        t += 250;
        expected.push_back({0x80, 0, note, 0, t});
    }
    t += 1000;   // pause before the chord
    for (size_t i = 0; i < up.size(); ++i)
        expected.push_back({0x90, static_cast<int>(i), up[i], 127, t});
    for (size_t i = 0; i < up.size(); ++i)
        expected.push_back({0x80, static_cast<int>(i), up[i], 0, t + 1000});
    EXPECT_EQ(Notes(), expected);

    // Each sounding cell is coloured while its note sounds: the low E string first.
    auto calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "cell 5/0 on");
    EXPECT_EQ(calls[1], "cell 5/0 off");
    EXPECT_EQ(CountCalls("cell 0/0 on"), 3);   // up, down, chord
    EXPECT_EQ(CountCalls("cell 0/0 off"), 3);
}

TEST_F(PlayerFixture, IntervalRuleAndNoteLength)
{
    struct Case { int interval; long long noteMs; };
    for (auto [interval, noteMs] : {Case{5, 250}, Case{9, 250}, Case{10, 5}, Case{501, 250}, Case{20000, 10000},
                                    Case{20001, 250}, Case{30000, 250}}) {
        ports->ClearEvents();
        OpenPort();
        CNotePlayList one;
        one.Set(40, 5, 0);
        const long long start = std::chrono::duration_cast<std::chrono::milliseconds>(clock->Now()).count();
        player.PlayShape(Snapshot(one, true, interval), true);
        auto notes = Notes();
        ASSERT_EQ(notes.size(), 4u) << interval;
        EXPECT_EQ(notes[1].ms - notes[0].ms, noteMs) << interval;
        const long long i = 2 * noteMs + (interval == 501 ? 1 : 0);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(clock->Now()).count() - start,
                  2 * noteMs + 2 * i)
            << interval;
    }
}

TEST_F(PlayerFixture, NoteNumbersFollowToneAndBaseTone)
{
    OpenPort();
    struct Case { int tone, baseTone; std::vector<int> notes; };
    for (const auto& c : {Case{3, 0, {40, 45, 50, 55, 59, 64}}, Case{0, 0, {4, 9, 14, 19, 23, 28}},
                          Case{2, 11, {39, 44, 49, 54, 58, 63}},
                          // Notes above 127 are left out: 100 + 28 would be 128.
                          Case{8, 4, {104, 109, 114, 119, 123}},
                          // Taken modulo 256 like the byte it becomes: 21 * 12 + 4 = 256 -> 0.
                          Case{21, 4, {4, 9, 14, 19, 23, 28}},
                          // A negative hand-edited value still gives a byte: -1 * 12 + 0 -> 244, all too high.
                          Case{-1, 0, {}}}) {
        ports->ClearEvents();
        player.PlayShape(Snapshot(OpenStrings(), false, 500, c.tone, c.baseTone), false);
        std::vector<int> got;
        for (const auto& n : NoteOns())
            got.push_back(n.note);
        EXPECT_EQ(got, c.notes) << c.tone << "/" << c.baseTone;
        for (const auto& n : Notes())
            EXPECT_LE(n.note, 127);
    }
}

// Every instrument's open strings sound at their own MIDI notes with tone height 3 and base tone
// C; a lower tone height moves them down by octaves and leaves out what falls below note 0.
TEST_F(PlayerFixture, InstrumentsSoundAtTheirOwnPitches)
{
    OpenPort();
    struct Case { const char* instrument; int tone; std::vector<int> notes; };
    for (const auto& c : {Case{"ukulele", 3, {60, 64, 67, 69}}, Case{"bass", 3, {28, 33, 38, 43}},
                          Case{"bass-5", 3, {23, 28, 33, 38, 43}}, Case{"bass-5", 1, {4, 9, 14, 19}},
                          Case{"guitar-7", 3, {35, 40, 45, 50, 55, 59, 64}}}) {
        ports->ClearEvents();
        CChordShape shape;
        shape.SetInstrument(*Instrument::Find(c.instrument));
        for (int s = 0; s < shape.StringCount(); ++s)
            shape.SetMark(s, 0, "0");
        player.PlayShape(MakePlaySnapshot(ShapeView(shape), 500, c.tone, 0), false);
        std::vector<int> got;
        for (const auto& n : NoteOns())
            got.push_back(n.note);
        EXPECT_EQ(got, c.notes) << c.instrument << " at tone " << c.tone;
    }
}

TEST_F(PlayerFixture, SamePitchOnTwoCellsSoundsOnceFromTheLowestFret)
{
    OpenPort();
    CChordShape shape;
    shape.SetMark(0, 0, "1");   // e string open and h string fret 5: both E''
    shape.SetMark(1, 5, "4");
    player.PlayShape(MakePlaySnapshot(ShapeView(shape), 500, 3, 0), false);
    ASSERT_EQ(NoteOns().size(), 1u);
    EXPECT_EQ(NoteOns()[0].note, 64);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cell 0/0 on", "cell 0/0 off"}));
}

TEST_F(PlayerFixture, ChordNotesTakeTheMelodicChannelsInTurn)
{
    OpenPort();
    struct Case { int notes; std::vector<int> channels; };
    for (const auto& c : {Case{6, {0, 1, 2, 3, 4, 5}}, Case{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
                          Case{17, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 0, 1}}}) {
        ports->ClearEvents();
        player.PlayShape(Snapshot(Pitches(40, c.notes)), false);
        std::vector<int> on, off;
        for (const auto& n : Notes())
            (n.command == 0x90 ? on : off).push_back(n.channel);
        EXPECT_EQ(on, c.channels) << c.notes;
        EXPECT_EQ(off, c.channels) << c.notes;   // each note goes off where it came on
    }
}

TEST_F(PlayerFixture, ScalesPlayUpAndDownWithoutColouringAndNoChord)
{
    OpenPort();
    player.PlayShape(Snapshot(OpenStrings(), true), true);
    EXPECT_EQ(NoteOns().size(), 12u);
    for (const auto& n : NoteOns())
        EXPECT_EQ(n.channel, 0);
    EXPECT_TRUE(Calls().empty());

    ports->ClearEvents();
    player.PlayShape(Snapshot(OpenStrings(), true), false);   // Play chord on a scale
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayerFixture, EmptyShapeSendsNothingButKeepsItsPauses)
{
    OpenPort();
    const auto start = clock->Now();
    player.PlayShape(Snapshot(CNotePlayList()), true);
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(clock->Now() - start, 2000ms);   // 2 x interval before and during the empty chord
}

TEST_F(PlayerFixture, ClosedDeviceIsReportedOncePerPass)
{
    struct Case { bool scale, single; int messages; };
    for (auto [scale, single, messages] : {Case{false, true, 3}, Case{true, true, 2}, Case{false, false, 1}}) {
        {
            std::lock_guard lock(mutex);
            calls.clear();
        }
        player.PlayShape(Snapshot(OpenStrings(), scale), single);
        EXPECT_EQ(CountCalls("msg 0"), messages) << scale << single;
        EXPECT_EQ(Calls().size(), static_cast<size_t>(messages));
    }
    EXPECT_TRUE(ports->Events().empty());
}

TEST_F(PlayerFixture, FailedSendSkipsTheRestOfThePassOnly)
{
    OpenPort();
    ports->SetFailSendsAfter(3);   // on, off, on succeed; the off of the second note fails
    player.PlayShape(Snapshot(OpenStrings()), true);
    EXPECT_EQ(CountCalls("msg 1"), 3);   // every pass fails once the port has broken
    // The cell of the failed note is not left coloured.
    EXPECT_EQ(CountCalls("cell 4/0 on"), CountCalls("cell 4/0 off"));
    EXPECT_EQ(CountCalls("cell 5/0 on"), CountCalls("cell 5/0 off"));
    EXPECT_EQ(Notes().size(), 3u);
}

TEST_F(PlayerFixture, WorkerRunsOneAtATimeAndReportsItsState)
{
    OpenPort();
    ASSERT_TRUE(player.StartPlayChord(Snapshot(OpenStrings())));
    player.Join();
    EXPECT_FALSE(player.IsPlaying());
    auto calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "buttons 0");
    EXPECT_EQ(calls.back(), "buttons 1");
    EXPECT_EQ(NoteOns().size(), 6u);
}

TEST(MIDIPlayer, StopEndsARunningPlaybackAtOnce)
{
    auto ports = std::make_shared<CRecordingPortSource>(1);
    CMIDIOutDevice device(ports);
    CMIDIPlayer player(device);   // real time
    ASSERT_TRUE(player.OpenMIDIDevice(0));
    // 20 s notes: only a stop that interrupts the wait lets this test finish in reasonable time.
    CPlaySnapshot snapshot = Snapshot(OpenStrings(), false, 20000);
    ASSERT_TRUE(player.StartPlayNotes(snapshot));
    EXPECT_FALSE(player.StartPlayChord(snapshot));   // one playback at a time
    for (int i = 0; i < 5000 && ports->Events().empty(); ++i)
        std::this_thread::sleep_for(1ms);
    player.Stop();
    player.Join();
    EXPECT_FALSE(player.IsPlaying());
    // The first note started and was switched off; nothing else was played.
    const auto messages = ports->ShortMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], 0x007F2890u);
    EXPECT_EQ(messages[1], 0x00002880u);

    // The next playback starts afresh.
    ports->ClearEvents();
    ASSERT_TRUE(player.StartPlayChord(Snapshot(CNotePlayList(), false, 10)));
    player.Join();
    EXPECT_FALSE(player.IsPlaying());
}

// A chord played while the start-up worker is still to open the port sounds on that port, which
// is opened and given its instrument once, not reported as missing.
TEST(MIDIPlayer, AChordPlayedBeforeTheStartUpOpeningSounds)
{
    auto ports = std::make_shared<CRecordingPortSource>(1);
    CMIDIOutDevice device(ports);
    CMIDIPlayer player(device);
    player.StartDeviceOpening(0, 25);
    ASSERT_TRUE(player.StartPlayChord(Snapshot(OpenStrings()), 0, 25));
    player.Join();
    EXPECT_TRUE(device.IsOpen());
    const auto messages = ports->ShortMessages();
    const auto count = [&messages](std::uint32_t status) {
        return std::count_if(messages.begin(), messages.end(), [status](std::uint32_t m) { return (m & 0xF0u) == status; });
    };
    EXPECT_EQ(count(0xC0u), 15);   // one program change per melodic channel, once
    EXPECT_GT(count(0x90u), 0);    // the chord's notes
}

TEST(MIDIPlayer, StartUpOpensThePortAndSetsTheInstrument)
{
    auto ports = std::make_shared<CRecordingPortSource>(1);
    CMIDIOutDevice device(ports);
    CMIDIPlayer player(device);
    player.StartDeviceOpening(0, 25);
    player.Join();
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(ports->ShortMessages().size(), 15u);

    CMIDIOutDevice other(ports);
    CMIDIPlayer none(other);
    none.StartDeviceOpening(1, 25);   // no such port: given up silently
    none.Join();
    EXPECT_FALSE(other.IsOpen());
}
