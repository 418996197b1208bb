/*
 * Owns the one backend that sources play through and drives its clock each frame. SetBackend puts
 * in a silent backend when given null, so backend_ is set from construction on and BeginFrame can
 * use it unchecked.
 */
#include "engine/audio/AudioSystem.h"

#include <cassert>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) {
    SetBackend(std::move(backend));
}

AudioSystem::~AudioSystem() {
    Shutdown();
}

AudioSystem& AudioSystem::Get() {
    App* app = App::Current();
    assert(app && "AudioSystem::Get needs a running App");
    if (!app) {
        // No App: a process-wide silent system keeps callers safe.
        static AudioSystem orphan;
        return orphan;
    }
    if (auto* s = app->GetSystem<AudioSystem>()) return *s;
    return app->AddSystem<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) backend_->Shutdown();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // Re-arms Shutdown for the new device, even if the old one was already shut down.
    shutDown_ = false;
}

SilentAudioBackend* AudioSystem::silent() {
    return dynamic_cast<SilentAudioBackend*>(backend_.get());
}

void AudioSystem::ReleaseVoice(VoiceId voice) {
    if (voice != 0 && backend_) backend_->Release(voice);
}

void AudioSystem::BeginFrame() {
    backend_->Advance(Time::unscaledDeltaTime);
}

void AudioSystem::Shutdown() {
    // The destructor calls this again after an explicit shutdown; the flag keeps the backend from
    // being closed twice.
    if (shutDown_ || !backend_) return;
    shutDown_ = true;
    backend_->Shutdown();
}

}  // namespace engine
