#pragma once
// AudioSystem: the App's sound device. Holds the backend every AudioSource plays through, hands out
// voices and advances the backend once per frame on the real clock (sound does not slow with timeScale).
// Added on first use with the silent backend; the program installs a real one at start-up.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/App.h"

namespace engine {

class SilentAudioBackend;

class AudioSystem final : public EngineSystem {
public:
    // nullptr: the silent backend.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    // The current App's audio system, added on first use. Call with an App alive.
    static AudioSystem& Get();

    // Replaces the backend (nullptr: silent). Sounds of the old one stop; sources keep their voices
    // and settings, which reach the new backend at their next call. Best done before anything plays.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The backend when it is the silent one (tests read its record), else nullptr.
    SilentAudioBackend* silent();

    // A fresh voice for a new source, never reused in this App.
    VoiceId AcquireVoice() { return ++lastVoice_; }
    // The source owning voice is gone.
    void ReleaseVoice(VoiceId voice);

    void BeginFrame() override;
    void Shutdown() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    VoiceId lastVoice_ = 0;
    bool shutDown_ = false;
};

}  // namespace engine
