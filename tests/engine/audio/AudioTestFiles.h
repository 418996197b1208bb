#pragma once
// Writes small sound files for the audio tests: real WAV files and the header pages of an Ogg Vorbis
// stream, enough for a reader that only looks at headers.

#include <cstdint>
#include <fstream>
#include <string>

namespace audio_test {

inline void PutLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// 16-bit PCM WAV of a quiet square wave; a LIST chunk before "data" as editors write it.
inline std::string WavBytes(double seconds, int rate, int channels) {
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) PutLe(data, (i / 50) % 2 ? 1000 : static_cast<uint16_t>(-1000), 2);
    std::string b = "RIFF";
    PutLe(b, 4 + 24 + 14 + 8 + data.size(), 4);
    b += "WAVEfmt ";
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);
    PutLe(b, static_cast<uint64_t>(channels), 2);
    PutLe(b, static_cast<uint64_t>(rate), 4);
    PutLe(b, static_cast<uint64_t>(rate * channels * 2), 4);
    PutLe(b, static_cast<uint64_t>(channels * 2), 2);
    PutLe(b, 16, 2);
    b += "LIST";
    PutLe(b, 5, 4);
    b += "info";
    b.push_back('\0');  // odd size: one pad byte
    b.push_back('\0');
    b += "data";
    PutLe(b, data.size(), 4);
    return b + data;
}

inline std::string OggPage(uint8_t type, uint64_t granule, uint32_t sequence, const std::string& packet) {
    std::string p = "OggS";
    p.push_back('\0');
    p.push_back(static_cast<char>(type));
    PutLe(p, granule, 8);
    PutLe(p, 0x1234, 4);  // stream serial
    PutLe(p, sequence, 4);
    PutLe(p, 0, 4);  // checksum, not checked by a header reader
    p.push_back(1);
    p.push_back(static_cast<char>(packet.size()));
    return p + packet;
}

inline std::string OggVorbisBytes(uint64_t frames, int rate, int channels) {
    std::string id = "\x01vorbis";
    PutLe(id, 0, 4);
    id.push_back(static_cast<char>(channels));
    PutLe(id, static_cast<uint64_t>(rate), 4);
    id.append(14, '\0');
    return OggPage(2, 0, 0, id) + OggPage(0, frames / 2, 1, std::string(20, 'x')) +
           OggPage(4, frames, 2, std::string(20, 'y'));
}

}  // namespace audio_test
