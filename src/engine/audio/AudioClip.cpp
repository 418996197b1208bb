/*
 * Finds a sound file's rate, channel count and frame count from its container, without decoding
 * audio. Load reads the whole file, tries ReadWav and then ReadOggVorbis, and keeps only the facts
 * in the clip. Each reader answers nullopt for data it does not recognise, which is what lets Load
 * try them in turn.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/store/Storage.h"

namespace engine {
namespace {

// Reads a little-endian number from its highest byte down: bytes 44 AC (hex) give 0xAC44, or
// 44100. The cast to unsigned char prevents sign extension of bytes above 0x7F. Nothing is
// bounds-checked here, so the caller must ensure that at + bytes fits in b.
uint32_t Le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

uint64_t Le64(std::string_view b, size_t at) {
    return static_cast<uint64_t>(Le(b, at, 4)) | (static_cast<uint64_t>(Le(b, at + 4, 4)) << 32);
}

// RIFF/WAVE: the "fmt " chunk gives rate and frame size, the "data" chunk's size the frame count.
std::optional<AudioClip::Info> ReadWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    AudioClip::Info info;
    uint32_t blockAlign = 0;
    std::optional<uint64_t> dataBytes;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = Le(b, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            uint32_t format = Le(b, body, 2);
            // WAV format tags: 1 is PCM, 3 is IEEE float and 0xFFFE is the extensible header.
            if (format != 1 && format != 3 && format != 0xFFFE) return std::nullopt;
            info.channels = static_cast<int>(Le(b, body + 2, 2));
            info.frequency = static_cast<int>(Le(b, body + 4, 4));
            blockAlign = Le(b, body + 12, 2);
        } else if (id == "data") {
            // A streaming writer that never patched the size leaves 0xFFFFFFFF: the rest is data.
            uint64_t rest = b.size() - body;
            dataBytes = size > rest ? rest : size;
        }
        // RIFF chunks are padded to an even length, so a 5-byte chunk moves on by 6. Without the
        // extra byte every later chunk id would be misread.
        at = body + static_cast<size_t>(size) + (size & 1);
        if (size > b.size()) break;
    }
    if (!dataBytes || info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) return std::nullopt;
    // blockAlign is the bytes of one frame across all channels: 176400 bytes at 4 per frame give
    // 44100 frames. A partial last frame is dropped.
    info.samples = static_cast<long long>(*dataBytes / blockAlign);
    return info;
}

// Ogg Vorbis: the identification packet on the first page gives rate and channels; the granule
// position of the stream's last page is its length in frames.
std::optional<AudioClip::Info> ReadOggVorbis(std::string_view b) {
    if (b.size() < 28 || b.substr(0, 4) != "OggS") return std::nullopt;
    size_t segments = static_cast<unsigned char>(b[26]);
    // The page header is 27 bytes, followed by a segment table whose length is in byte 26; the
    // first packet starts right after it.
    size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis") return std::nullopt;
    AudioClip::Info info;
    info.channels = static_cast<unsigned char>(b[packet + 11]);
    info.frequency = static_cast<int>(Le(b, packet + 12, 4));
    uint32_t serial = Le(b, 14, 4);
    // Searches backwards from the last place a page header fits, so the first match is the
    // stream's last page. The serial check skips pages of other streams. The index is unsigned, so
    // the loop ends by the test for 0 in its body; a condition of at >= 0 would always hold.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b.compare(at, 4, "OggS") == 0 && Le(b, at + 14, 4) == serial) {
            uint64_t granule = Le64(b, at + 6);
            // All bits set means that no packet ends on this page, so the search goes on to an
            // earlier one.
            if (granule != ~uint64_t{0}) {
                info.samples = static_cast<long long>(granule);
                break;
            }
        }
        if (at == 0) break;
    }
    if (info.channels <= 0 || info.frequency <= 0) return std::nullopt;
    return info;
}

}  // namespace

// Divides in double so that a large frame count is not rounded before the division; a frequency of
// 0 gives length 0.
AudioClip::AudioClip(std::string name, std::string path, const Info& info)
    : name_(std::move(name)),
      path_(std::move(path)),
      length_(info.frequency > 0 ? static_cast<float>(static_cast<double>(info.samples) / info.frequency)
                                 : 0.f),
      frequency_(info.frequency),
      channels_(info.channels),
      samples_(info.samples) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    namespace fs = std::filesystem;
    std::string full = fs::path(path).is_absolute() ? path : Resources::PathOf(path);
    auto bytes = Storage::ReadFile(full);
    if (!bytes) {
        Debug::LogWarning("Audio clip not found: " + full);
        return nullptr;
    }
    auto info = ReadWav(*bytes);
    if (!info) info = ReadOggVorbis(*bytes);
    if (!info) {
        Debug::LogWarning("Audio clip is not a readable WAV or OGG Vorbis file: " + full);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(fs::path(full).stem().string(), full, *info);
}

}  // namespace engine
