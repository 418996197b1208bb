#pragma once
// AudioClip: a sound file known by its facts (length, rate, channels). The samples stay on disk; each
// backend decodes the file its own way, so the engine side needs only the header.

#include <memory>
#include <string>

namespace engine {

class AudioClip final {
public:
    // Reads a WAV (PCM or float) or OGG Vorbis file: a path relative to the assets folder
    // ("sounds/Click.wav") or an absolute one. nullptr (and a warning) when missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    // File name without folder and extension ("Click").
    const std::string& name() const { return name_; }
    // Full path of the file, as a backend opens it.
    const std::string& path() const { return path_; }
    // Seconds of sound in one pass.
    float length() const { return length_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames in one pass.
    long long samples() const { return samples_; }

    // Facts read from a file header, exposed for the loader.
    struct Info {
        int frequency = 0;
        int channels = 0;
        long long samples = 0;
    };
    AudioClip(std::string name, std::string path, const Info& info);

private:
    std::string name_;
    std::string path_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    long long samples_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
