#include "midi/MIDIOutException.h"
#include "model/ShapeView.h"
#include "midi/ShapeRenderer.h"
#include "midi/ShapeSnapshot.h"
#include "midi/WavFile.h"
#include "model/ChordShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace midi;

namespace {

// The open E major chord in standard tuning: pitch, string row, fret.
CPlaySnapshot OpenEMajor(int interval = 500)
{
    CPlaySnapshot snapshot;
    for (auto [pitch, row, fret] : {std::tuple{40, 5, 0}, {47, 4, 2}, {52, 3, 2}, {56, 2, 1}, {59, 1, 0}, {64, 0, 0}})
        snapshot.m_List.Set(pitch, row, fret);
    snapshot.m_nMIDIInterval = interval;
    return snapshot;
}

constexpr int kRate = 44100;
constexpr size_t kHop = 64;   // envelope resolution, about 1.5 ms

std::vector<double> Mono(const CWavAudio& audio)
{
    std::vector<double> mono(audio.samples.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = (audio.samples[2 * i] + audio.samples[2 * i + 1]) / 2.0;
    return mono;
}

// Times (ms) where a note starts: the energy of the second difference (which weights the high
// partials of a pluck) jumps far above its average over the 25 ms before. That finds the attack
// even while the previous note dies away, also when the same note is struck again.
std::vector<double> FindOnsets(const CWavAudio& audio)
{
    const auto mono = Mono(audio);
    std::vector<double> env(mono.size() / kHop, 0.0);
    for (size_t i = 2; i < env.size() * kHop; ++i) {
        const double d2 = mono[i] - 2 * mono[i - 1] + mono[i - 2];
        env[i / kHop] += d2 * d2;
    }
    constexpr size_t kLookBack = 16;
    std::vector<double> onsets;
    size_t next = 0;
    for (size_t f = 0; f < env.size(); ++f) {
        if (f < next)
            continue;
        double before = 0.0;
        for (size_t j = f >= kLookBack ? f - kLookBack : 0; j < f; ++j)
            before += env[j] / kLookBack;
        if (env[f] > 1e4 && env[f] > 8.0 * before) {
            onsets.push_back(static_cast<double>(f * kHop) * 1000.0 / kRate);
            next = f + static_cast<size_t>(0.06 * kRate / kHop);   // one onset per 60 ms
        }
    }
    return onsets;
}

// Strength of a note (MIDI number) in a stretch of sound: the summed Goertzel power at its
// first five harmonics.
double NoteStrength(const std::vector<double>& mono, size_t from, size_t count, int note)
{
    const double f0 = 440.0 * std::pow(2.0, (note - 69) / 12.0);
    double total = 0.0;
    for (int h = 1; h <= 5; ++h) {
        const double w = 2.0 * M_PI * f0 * h / kRate;
        const double coeff = 2.0 * std::cos(w);
        double s1 = 0.0, s2 = 0.0;
        for (size_t i = from; i < from + count && i < mono.size(); ++i) {
            const double s0 = mono[i] + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        total += s1 * s1 + s2 * s2 - coeff * s1 * s2;
    }
    return total;
}

// The note among its neighbours (a whole tone either side, an octave up) that sounds strongest.
int StrongestNear(const std::vector<double>& mono, double fromMs, double toMs, int expected)
{
    const size_t from = static_cast<size_t>(fromMs * kRate / 1000.0);
    const size_t count = static_cast<size_t>((toMs - fromMs) * kRate / 1000.0);
    int best = expected;
    double bestStrength = -1.0;
    for (int note : {expected - 2, expected - 1, expected, expected + 1, expected + 2, expected + 12}) {
        const double strength = NoteStrength(mono, from, count, note);
        if (strength > bestStrength) {
            bestStrength = strength;
            best = note;
        }
    }
    return best;
}

} // namespace

TEST(ShapeRenderer, SnapshotOfAChordFileHoldsItsSoundingCells)
{
    CChordShape shape;
    ASSERT_TRUE(shape.LoadXmlFile(QUORVEL_TEST_DATA "/midi/e-major.vquor"));
    const CPlaySnapshot snapshot = MakePlaySnapshot(ShapeView(shape), 300, 4, 2);
    const CPlaySnapshot expected = OpenEMajor();
    EXPECT_EQ(snapshot.m_List.m_nPitch, expected.m_List.m_nPitch);
    EXPECT_EQ(snapshot.m_List.m_nString, expected.m_List.m_nString);
    EXPECT_EQ(snapshot.m_List.m_nFret, expected.m_List.m_nFret);
    EXPECT_FALSE(snapshot.m_bIsScale);
    EXPECT_EQ(snapshot.m_nMIDIInterval, 300);
    EXPECT_EQ(snapshot.m_nMIDITone, 4);
    EXPECT_EQ(snapshot.m_nMIDIBaseTone, 2);

    // A capo raises every pitch played, in the same order; the cells coloured stay those fingered.
    const CPlaySnapshot capo = MakePlaySnapshot(ShapeView(shape), 300, 4, 2, 3);
    for (size_t k = 0; k < expected.m_List.m_nPitch.size(); ++k) {
        const int pitch = expected.m_List.m_nPitch[k];
        EXPECT_EQ(capo.m_List.m_nPitch[k], pitch < 0 ? -1 : pitch + 3) << k;
    }
    EXPECT_EQ(capo.m_List.m_nString, expected.m_List.m_nString);
    EXPECT_EQ(capo.m_List.m_nFret, expected.m_List.m_nFret);

    ASSERT_TRUE(shape.LoadXmlFile(QUORVEL_TEST_DATA "/midi/e-minor-pentatonic.vquor"));
    EXPECT_TRUE(MakePlaySnapshot(ShapeView(shape), 500, 3, 0).m_bIsScale);
}

TEST(ShapeRenderer, PlayOfOpenEMajorHasItsOnsetsAndPitchesOnSchedule)
{
    CChordShape shape;
    ASSERT_TRUE(shape.LoadXmlFile(QUORVEL_TEST_DATA "/midi/e-major.vquor"));
    const CWavAudio audio = CShapeRenderer::Render(MakePlaySnapshot(ShapeView(shape), 500, 3, 0), CShapeRenderer::Options());
    EXPECT_EQ(audio.nSampleRate, 44100);
    EXPECT_EQ(audio.nChannels, 2);
    // 12 notes of 250 ms, a 1 s pause, the 1 s chord and the 1.5 s tail.
    EXPECT_EQ(audio.samples.size(), static_cast<size_t>(2 * kRate * 6.5));

    std::vector<double> expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back(250.0 * i);
    expected.push_back(4000.0);
    const auto onsets = FindOnsets(audio);
    ASSERT_EQ(onsets.size(), expected.size()) << ::testing::PrintToString(onsets);
    // The detector sees an attack a few milliseconds after it begins, never before.
    for (size_t i = 0; i < onsets.size(); ++i) {
        EXPECT_GE(onsets[i], expected[i] - 2.0) << "note " << i << ::testing::PrintToString(onsets);
        EXPECT_LE(onsets[i], expected[i] + 12.0) << "note " << i << ::testing::PrintToString(onsets);
    }

    const std::vector<int> up = {40, 47, 52, 56, 59, 64};
    std::vector<int> notes = up;
    notes.insert(notes.end(), up.rbegin(), up.rend());
    const auto mono = Mono(audio);
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(StrongestNear(mono, 250.0 * i + 30, 250.0 * i + 240, notes[i]), notes[i]) << "note " << i;
}

TEST(ShapeRenderer, ChordOnlyAndDeterministic)
{
    CShapeRenderer::Options options;
    options.bChordOnly = true;
    options.nTailMs = 500;
    const CWavAudio first = CShapeRenderer::Render(OpenEMajor(1000), options);
    const CWavAudio second = CShapeRenderer::Render(OpenEMajor(1000), options);
    EXPECT_EQ(first.samples, second.samples);
    // The chord alone: 2 x 1000 ms and the tail, starting at once.
    EXPECT_EQ(first.samples.size(), static_cast<size_t>(2 * kRate * 2.5));
    const auto onsets = FindOnsets(first);
    ASSERT_FALSE(onsets.empty());
    EXPECT_LT(onsets[0], 5.0);
    EXPECT_EQ(onsets.size(), 1u) << ::testing::PrintToString(onsets);

    options.nInstrument = 0;   // another instrument sounds different
    EXPECT_NE(CShapeRenderer::Render(OpenEMajor(1000), options).samples, first.samples);
}

TEST(ShapeRenderer, MissingSoundFontIsReported)
{
    CShapeRenderer::Options options;
    options.strSoundFont = "/nonexistent/GM.sf2";
    EXPECT_THROW(CShapeRenderer::Render(OpenEMajor(), options), CMIDIOutException);
}

TEST(WavFile, WritesAndReadsBackAndNeverLeavesAHalfFile)
{
    const std::string dir = ::testing::TempDir() + "quorvel-wav-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/out.wav";

    CWavAudio audio;
    audio.samples = {0, 1, -1, 32767, -32768, 258};
    std::string error;
    ASSERT_TRUE(WriteWavFile(path, audio, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 12u);
    CWavAudio back;
    ASSERT_TRUE(ReadWavFile(path, back, error)) << error;
    EXPECT_EQ(back.samples, audio.samples);
    EXPECT_EQ(back.nSampleRate, 44100);
    EXPECT_EQ(back.nChannels, 2);

    // A folder that does not exist: a clear failure, and the old file elsewhere is untouched.
    EXPECT_FALSE(WriteWavFile(dir + "/missing/out.wav", audio, error));
    EXPECT_FALSE(error.empty());
    // A target that is a folder cannot be replaced; no temporary file is left behind.
    std::filesystem::create_directories(dir + "/folder.wav");
    EXPECT_FALSE(WriteWavFile(dir + "/folder.wav", audio, error));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);

    std::ofstream(dir + "/bad.wav") << "RIFF\x04\0\0\0WAVE";
    EXPECT_FALSE(ReadWavFile(dir + "/bad.wav", back, error));
    std::filesystem::remove_all(dir);
}
