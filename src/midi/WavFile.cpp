/*
 * Stores 16-bit PCM audio as a RIFF/WAVE image with a 44-byte header and reads such files back.
 * Little-endian helpers work on string buffers whatever the host's byte order. Writing builds the
 * whole image in memory and then hands it to an atomic file write. Reading walks the chunks until
 * it meets a data chunk that follows a fmt chunk.
 */
#include "midi/WavFile.h"

#include "util/AtomicFileWriter.h"
#include "util/FileHelpers.h"


namespace midi {

namespace {

void PutU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

uint32_t GetU32(const std::string& in, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return value;
}

uint16_t GetU16(const std::string& in, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

} // namespace

bool WriteWavFile(const std::string& strPath, const CWavAudio& audio, std::string& strError)
{
    const uint64_t dataBytes = static_cast<uint64_t>(audio.samples.size()) * 2;
    // The RIFF size also counts 36 header bytes after its own field, so 36 + dataBytes has to fit
    // in 32 bits.
    if (audio.nChannels <= 0 || audio.nSampleRate <= 0 || dataBytes > 0xFFFFFFFFull - 36) {
        strError = "the audio cannot be stored as a WAV file";
        return false;
    }
    std::string image;
    image.reserve(44 + dataBytes);
    image += "RIFF";
    PutU32(image, static_cast<uint32_t>(36 + dataBytes));
    image += "WAVEfmt ";
    PutU32(image, 16);
    PutU16(image, 1);   // PCM
    PutU16(image, static_cast<uint16_t>(audio.nChannels));
    PutU32(image, static_cast<uint32_t>(audio.nSampleRate));
    // Byte rate: at 44100 Hz stereo, 44100 × 2 × 2 = 176400.
    PutU32(image, static_cast<uint32_t>(audio.nSampleRate * audio.nChannels * 2));
    PutU16(image, static_cast<uint16_t>(audio.nChannels * 2));
    PutU16(image, 16);
    image += "data";
    PutU32(image, static_cast<uint32_t>(dataBytes));
    for (int16_t sample : audio.samples)
        PutU16(image, static_cast<uint16_t>(sample));

    if (!WriteFileAtomically(strPath, image)) {
        strError = "cannot write " + strPath;
        return false;
    }
    return true;
}

bool ReadWavFile(const std::string& strPath, CWavAudio& audio, std::string& strError)
{
    std::string in;
    if (!ReadWholeFile(strPath, in)) {
        strError = "cannot open " + strPath;
        return false;
    }
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        strError = strPath + " is not a WAV file";
        return false;
    }
    bool bFormat = false;
    size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::string id = in.substr(at, 4);
        const uint64_t size = GetU32(in, at + 4);
        const size_t body = at + 8;
        // Compared with the bytes that remain, not added to body, so a huge size field cannot
        // overflow the sum.
        if (size > in.size() - body) {
            strError = strPath + " is truncated";
            return false;
        }
        // Format code 1 is PCM, and the bits-per-sample field at offset 14 has to be 16.
        if (id == "fmt " && size >= 16) {
            if (GetU16(in, body) != 1 || GetU16(in, body + 14) != 16) {
                strError = strPath + " is not 16-bit PCM";
                return false;
            }
            audio.nChannels = GetU16(in, body + 2);
            audio.nSampleRate = static_cast<int>(GetU32(in, body + 4));
            bFormat = true;
        } else if (id == "data" && bFormat) {
            // An odd byte count drops the last byte: 7 bytes give 3 samples.
            audio.samples.resize(size / 2);
            for (size_t i = 0; i < audio.samples.size(); ++i)
                audio.samples[i] = static_cast<int16_t>(GetU16(in, body + 2 * i));
            return true;
        }
        // RIFF chunks are padded to an even length, so a 5-byte chunk moves the cursor on by 6.
        at = body + size + (size & 1);
    }
    strError = strPath + " holds no 16-bit PCM audio";
    return false;
}

} // namespace midi
