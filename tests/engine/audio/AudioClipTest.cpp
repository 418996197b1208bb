/*
 * Checks what AudioClip reads from sound files and that it refuses broken ones. The fixture writes
 * generated bytes into the test's data directory and loads them back by path. A separate test goes
 * through the sounds made at build time and measures their loudness straight from the file bytes,
 * as the clip is asked for its length alone.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioTestFiles.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class AudioClipTest : public EngineTest {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (std::filesystem::path(dataDir()) / name).string();
        audio_test::WriteFile(path, bytes);
        return path;
    }
};

TEST_F(AudioClipTest, ReadsLengthRateAndChannelsFromWavAndOggHeaders) {
    struct Case {
        const char* file;
        std::string bytes;
        float length;
        int frequency, channels;
    } cases[] = {
        {"mono.wav", audio_test::WavBytes(1.5, 22050, 1), 1.5f, 22050, 1},
        {"stereo.wav", audio_test::WavBytes(0.25, 44100, 2), 0.25f, 44100, 2},
        {"music.ogg", audio_test::OggVorbisBytes(44100 * 3, 44100, 2), 3.f, 44100, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto clip = AudioClip::Load(Write(c.file, c.bytes));
        ASSERT_NE(clip, nullptr);
        // The OGG case holds 44100 * 3 samples at 44100 Hz, hence 3 seconds.
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
    }
}

TEST_F(AudioClipTest, UnreadableFileGivesNoClipAndAWarning) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside these literals; as plain C strings they would be
    // cut at the first one. The inputs are an empty file, a RIFF file with an unknown chunk, one
    // that ends at the "fmt " tag and an OGG marker with no page behind it.
    for (const std::string& bytes :
         {""s, "RIFF\x10\0\0\0WAVEjunk"s, "RIFF\0\0\0\0WAVEfmt "s, "OggS but not really"s}) {
        SCOPED_TRACE(bytes);
        // Each input has to produce its own warning, not pass on the previous one's.
        logs.Clear();
        EXPECT_EQ(AudioClip::Load(Write("bad.wav", bytes)), nullptr);
        EXPECT_TRUE(logs.Contains("not a readable WAV or OGG"));
    }
}

// The clips tools/soundgen writes at build time: all sixteen, of sensible length, and not silent.
TEST(GeneratedSounds, EveryClipExistsWithPlausibleLengthAndAudibleContent) {
#ifndef HEXFALL_GENERATED_SOUNDS
    // Reported as skipped, so a build without the sounds does not look like a pass.
    GTEST_SKIP() << "built without the generated sounds";
#else
    struct Expect {
        const char* name;
        float minSeconds, maxSeconds;
    } clips[] = {
        {"MainMenu", 8, 20},     {"Ingame", 8, 20},      {"BossMusic1", 8, 20},   {"BossMusic2", 8, 20},
        {"BubblePop", 0.05f, 1}, {"BuyItem", 0.1f, 2},   {"RewardItem", 0.3f, 3}, {"SpinWheel", 3.15f, 3.25f},
        {"Victory", 0.5f, 4},    {"Defeat", 0.5f, 4},    {"Click", 0.02f, 0.3f},  {"Claw1", 0.1f, 1.5f},
        {"Claw2", 0.1f, 1.5f},   {"SwordHit1", 0.1f, 2}, {"SwordHit2", 0.1f, 2},  {"Healing", 0.3f, 3},
    };
    for (auto& c : clips) {
        SCOPED_TRACE(c.name);
        std::string path = std::string(HEXFALL_GENERATED_SOUNDS) + "/" + c.name + ".wav";
        auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);

        // The samples follow the 44-byte header of a plain 16-bit file.
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Also guards the subtraction below, which is unsigned and would wrap for a shorter file.
        ASSERT_GT(bytes.size(), 44u);
        double sum = 0, peak = 0;
        size_t n = (bytes.size() - 44) / 2;
        for (size_t i = 0; i < n; ++i) {
            // Samples are little-endian. Going through unsigned char stops a low byte such as 0x80
            // from being sign-extended over the high byte. Bytes 00 C0 give 0xC000, which is
            // -16384 as int16_t and -0.5 after scaling.
            auto lo = static_cast<unsigned char>(bytes[44 + 2 * i]);
            auto hi = static_cast<unsigned char>(bytes[45 + 2 * i]);
            double s = static_cast<int16_t>(lo | (hi << 8)) / 32768.0;
            sum += s * s;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.5);
        // The root mean square catches a clip that is silent but for one loud click, which the
        // peak check would let through.
        EXPECT_GT(std::sqrt(sum / static_cast<double>(n)), 0.03);
    }
#endif
}

}  // namespace
