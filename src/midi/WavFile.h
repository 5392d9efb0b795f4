#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace midi {

// 16-bit PCM audio as a RIFF/WAVE file: interleaved samples (left, right, left, ...).
struct CWavAudio {
    int nSampleRate = 44100;
    int nChannels = 2;
    std::vector<int16_t> samples;
};

// Writes through a temporary file in the same folder that replaces the target only once every
// byte is written, so an existing file is never left half-written. False with a reason on failure.
bool WriteWavFile(const std::string& strPath, const CWavAudio& audio, std::string& strError);

// Reads a 16-bit PCM file as WriteWavFile writes it (other chunks are skipped). False with a
// reason for anything else.
bool ReadWavFile(const std::string& strPath, CWavAudio& audio, std::string& strError);

} // namespace midi
