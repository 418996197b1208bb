/*
 * Plays voices on mixer channels and keeps two tables in step: voices_ says which channels a voice
 * uses, owners_ says which voice holds a channel. StartChannel finds a channel, its caller records
 * the owner, and Disown clears both sides. Advance has to run regularly, since IsPlaying and loop
 * restarts rely on it to notice that a clip ended on its own. Decoded clips stay cached by path
 * until Shutdown, after which open_ keeps calls away from the mixer.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::sdl {
namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 onto the mixer's integer range, whose maximum is 128: 0.5 gives 64, and 1.7 is clamped
// to 128.
int MixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class MixerAudioBackend final : public AudioBackend {
public:
    explicit MixerAudioBackend(bool ownsSubsystem) : ownsSubsystem_(ownsSubsystem) {
        // Sized by what the mixer really allocated, so an index into owners_ is a channel number.
        owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), Owner{});
    }
    ~MixerAudioBackend() override { Shutdown(); }

    void Play(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) override {
        if (!open_) return;
        Voice& v = voices_[id];
        v.settings = settings;
        // Only the voice's own clip is replaced; its one-shots play on.
        StopOwn(v);
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return;
        v.chunk = chunk;
        v.length = clip.length();
        StartOwn(id, v);
    }

    void Stop(VoiceId id) override {
        auto it = voices_.find(id);
        if (!open_ || it == voices_.end()) return;
        Voice& v = it->second;
        StopOwn(v);
        // Without a chunk, Advance has nothing to restart even if the voice is set to loop.
        v.chunk = nullptr;
        std::vector<int> oneShots = v.oneShots;  // Halt edits the list
        for (int ch : oneShots) Halt(ch);
        v.paused = false;
    }

    void Pause(VoiceId id) override {
        auto it = voices_.find(id);
        if (!open_ || it == voices_.end() || it->second.paused) return;
        Voice& v = it->second;
        v.paused = true;
        // PositionOf reads this instead of the clock while paused, which freezes the reported
        // time.
        v.pausedSince = SDL_GetTicks64();
        ForEachChannel(v, [](int ch) { Mix_Pause(ch); });
    }

    void UnPause(VoiceId id) override {
        auto it = voices_.find(id);
        if (!open_ || it == voices_.end() || !it->second.paused) return;
        Voice& v = it->second;
        v.paused = false;
        // Pauses are summed so they can be taken off the elapsed time: started at 1000 ms, paused
        // from 3000 to 5000, the position at 6000 is 3 seconds.
        v.pausedTotal += SDL_GetTicks64() - v.pausedSince;
        ForEachChannel(v, [](int ch) { Mix_Resume(ch); });
    }

    void PlayOneShot(VoiceId id, const AudioClip& clip, float volumeScale,
                     const VoiceSettings& settings) override {
        if (!open_) return;
        Voice& v = voices_[id];
        // Only volume and mute are taken over; the loop setting belongs to the own clip, which may
        // be playing.
        v.settings.volume = settings.volume;
        v.settings.mute = settings.mute;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return;
        int ch = StartChannel(chunk, 0);
        if (ch < 0) return;
        // The scale is kept with the channel so that ApplyVolume can combine it with later volume
        // changes.
        owners_[static_cast<size_t>(ch)] = Owner{id, true, volumeScale};
        v.oneShots.push_back(ch);
        Mix_Volume(ch, MixerVolume(v.settings.mute ? 0.f : v.settings.volume * volumeScale));
    }

    void SetVolume(VoiceId id, float volume) override {
        voices_[id].settings.volume = volume;
        ApplyVolume(id);
    }

    void SetMute(VoiceId id, bool mute) override {
        voices_[id].settings.mute = mute;
        ApplyVolume(id);
    }

    void SetLoop(VoiceId id, bool loop) override {
        Voice& v = voices_[id];
        bool was = v.settings.loop;
        v.settings.loop = loop;
        // A chunk's loop count is fixed when it starts: end a looping pass where it stands; a pass
        // that should now loop restarts when it ends (see Advance).
        if (open_ && was && !loop && v.channel >= 0 && v.length > 0) {
            float left = v.length - PositionOf(v);
            Mix_ExpireChannel(v.channel, std::max(1, static_cast<int>(left * 1000.f)));
        }
    }

    // Looks at the own clip only, so a voice with nothing but one-shots counts as not playing. A
    // clip that has ended still counts until its channel is disowned.
    bool IsPlaying(VoiceId id) const override {
        auto it = voices_.find(id);
        return it != voices_.end() && it->second.channel >= 0 && !it->second.paused;
    }

    float Time(VoiceId id) const override {
        auto it = voices_.find(id);
        return it != voices_.end() && it->second.channel >= 0 ? PositionOf(it->second) : 0.f;
    }

    void Release(VoiceId id) override {
        // Stopping comes first, while the voice can still be found, so its channels are halted and
        // given up before the entry goes.
        Stop(id);
        voices_.erase(id);
    }

    void Advance(float) override {
        if (!open_) return;
        for (size_t ch = 0; ch < owners_.size(); ++ch) {
            // Mix_Playing also reports paused channels as playing, so a paused clip is not
            // mistaken for a finished one.
            if (owners_[ch].voice == 0 || Mix_Playing(static_cast<int>(ch))) continue;
            // Copied because Disown resets the entry, and StartOwn below may grow owners_ and move
            // its elements.
            Owner owner = owners_[ch];
            Disown(static_cast<int>(ch));
            auto it = voices_.find(owner.voice);
            if (it == voices_.end() || owner.oneShot) continue;
            Voice& v = it->second;
            // A clip started as looping repeats inside the mixer; this restart serves one whose
            // loop was switched on during a single pass.
            if (v.settings.loop && v.chunk) StartOwn(owner.voice, v);
        }
    }

    void Shutdown() override {
        if (!open_) return;
        // Set first, so the destructor's call does nothing after an explicit Shutdown.
        open_ = false;
        Mix_HaltChannel(-1);
        // Chunks are freed after playback has halted and before the device closes.
        chunks_.clear();
        voices_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    // Voice 0 marks a free channel, so 0 cannot serve as the id of a playing voice.
    struct Owner {
        VoiceId voice = 0;
        bool oneShot = false;
        float scale = 1;
    };
    // The times are SDL millisecond ticks and describe the own clip; channel is -1 when that clip
    // is not on the mixer.
    struct Voice {
        VoiceSettings settings;
        Mix_Chunk* chunk = nullptr;  // the own clip, kept for a loop restart
        float length = 0;
        int channel = -1;
        std::vector<int> oneShots;
        bool paused = false;
        Uint64 started = 0, pausedSince = 0, pausedTotal = 0;
    };

    // Returned pointers stay valid until Shutdown, as entries are not removed before then. A null
    // result means decoding failed.
    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        auto it = chunks_.find(clip.path());
        if (it == chunks_.end()) {
            ChunkPtr chunk(Mix_LoadWAV(clip.path().c_str()));
            if (!chunk) Debug::LogError("Cannot decode audio clip " + clip.path() + ": " + Mix_GetError());
            it = chunks_.emplace(clip.path(), std::move(chunk)).first;  // a failure is not retried
        }
        return it->second.get();
    }

    // Any free channel; the mixer grows when every one is busy.
    int StartChannel(Mix_Chunk* chunk, int loops) {
        int ch = Mix_PlayChannel(-1, chunk, loops);
        if (ch < 0 && owners_.size() < static_cast<size_t>(kMaxChannels)) {
            // Doubles 32 to 64, 128 and then 256, where growth stops and a further sound is
            // dropped with a warning.
            owners_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(owners_.size() * 2))));
            ch = Mix_PlayChannel(-1, chunk, loops);
        }
        if (ch < 0) {
            Debug::LogWarning(std::string("No free audio channel: ") + Mix_GetError());
            return -1;
        }
        Disown(ch);  // the mixer only hands out finished channels; whoever held it has ended
        return ch;
    }

    void StartOwn(VoiceId id, Voice& v) {
        // -1 repeats without end, 0 plays once.
        int ch = StartChannel(v.chunk, v.settings.loop ? -1 : 0);
        if (ch < 0) return;
        owners_[static_cast<size_t>(ch)] = Owner{id, false, 1};
        v.channel = ch;
        v.paused = false;
        v.started = SDL_GetTicks64();
        v.pausedTotal = 0;
        // A channel keeps the volume of its previous clip, so it is set on each start.
        Mix_Volume(ch, MixerVolume(v.settings.mute ? 0.f : v.settings.volume));
    }

    void StopOwn(Voice& v) {
        if (v.channel >= 0) Halt(v.channel);
    }

    void Halt(int ch) {
        Mix_HaltChannel(ch);
        Disown(ch);
    }

    // Clears the link from both sides and does nothing for a free channel, so a repeated call is
    // harmless.
    void Disown(int ch) {
        Owner& o = owners_[static_cast<size_t>(ch)];
        if (o.voice == 0) return;
        auto it = voices_.find(o.voice);
        if (it != voices_.end()) {
            Voice& v = it->second;
            if (v.channel == ch) v.channel = -1;
            std::erase(v.oneShots, ch);
        }
        o = Owner{};
    }

    template <class F>
    void ForEachChannel(const Voice& v, F f) {
        if (v.channel >= 0) f(v.channel);
        for (int ch : v.oneShots) f(ch);
    }

    void ApplyVolume(VoiceId id) {
        if (!open_) return;
        const Voice& v = voices_[id];
        float base = v.settings.mute ? 0.f : v.settings.volume;
        if (v.channel >= 0) Mix_Volume(v.channel, MixerVolume(base));
        // Voice volume 0.5 with a one-shot scale of 0.5 gives 0.25, which is mixer volume 32.
        for (int ch : v.oneShots) Mix_Volume(ch, MixerVolume(base * owners_[static_cast<size_t>(ch)].scale));
    }

    // Derived from the clock, not asked of the mixer. Five seconds into a looping 2-second clip
    // gives 1; without loop the result stops at the clip's length.
    float PositionOf(const Voice& v) const {
        Uint64 now = v.paused ? v.pausedSince : SDL_GetTicks64();
        float t = static_cast<float>(now - v.started - v.pausedTotal) / 1000.f;
        if (v.settings.loop && v.length > 0) t = std::fmod(t, v.length);
        return std::min(t, v.length);
    }

    bool open_ = true;
    bool ownsSubsystem_;
    std::vector<Owner> owners_;  // per mixer channel
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, ChunkPtr> chunks_;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> CreateMixerAudioBackend() {
    bool ownsSubsystem = false;
    // The audio subsystem is started, and later shut down, here only if nobody else had it
    // running.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogError(std::string("SDL audio unavailable, sound is off: ") + SDL_GetError());
            return nullptr;
        }
        ownsSubsystem = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogError(std::string("Mix_OpenAudio failed, sound is off: ") + Mix_GetError());
        // Undoes the steps above in reverse, leaving a subsystem that was already running
        // untouched.
        Mix_Quit();
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudioBackend>(ownsSubsystem);
}

}  // namespace engine::sdl
