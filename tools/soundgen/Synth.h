#pragma once
// A small offline synthesiser: mono float buffers at 44.1 kHz, a few waveforms, envelopes, a
// state-variable filter, seeded noise and drum voices. Everything is deterministic, so every build
// writes the same files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A mono signal. A looping buffer wraps what is written past its end to its start, so note tails
// carry over the loop point and the music loops without a seam.
class Buffer {
public:
    Buffer(double seconds, bool loops);
    size_t size() const { return samples_.size(); }
    void Add(long long index, float value);
    const std::vector<float>& samples() const { return samples_; }
    std::vector<float>& samples() { return samples_; }

private:
    std::vector<float> samples_;
    bool loops_;
};

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;  // seconds, level 0..1
    // Level at t seconds into a note held for `held` seconds (0 after the release).
    double At(double t, double held) const;
};

struct Instrument {
    Wave wave = Wave::Sine;
    float gain = 0.3f;
    Envelope env;
    double vibratoHz = 0, vibratoSemitones = 0;
    double detuneCents = 0;  // a second oscillator this far above the first (0: none)
    double cutoffHz = 0;     // low-pass on the note (0: none)
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Hz(double midiNote);
// A MIDI note number from a name such as "C5", "F#3", "Bb4".
int NoteNumber(std::string_view name);

// One waveform sample at phase in [0, 1).
float Oscillator(Wave wave, double phase);

// Adds a note starting at `start` seconds, held for `held` seconds, then its release.
void Note(Buffer& out, const Instrument& inst, double start, double held, double midiNote);

// Plays a line written as "C5:1 E5:0.5 R:0.5 G5:2" (note or R for a rest, length in beats) from
// startBeat at bpm. Returns the beat after its last note.
double Line(Buffer& out, const Instrument& inst, double bpm, double startBeat, std::string_view line,
            double legato = 0.9);

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed) {}
    float Next();

private:
    uint32_t state_;
};

// Chamberlin state-variable filter; the cutoff may change every sample.
class Filter {
public:
    explicit Filter(double resonance = 0.7) : damping_(1.0 / resonance) {}
    void Step(double input, double cutoffHz);
    double low() const { return low_; }
    double band() const { return band_; }
    double high() const { return high_; }

private:
    double damping_;
    double cutoff_ = -1, coefficient_ = 0;  // the last cutoff and its coefficient, reused while it holds
    double low_ = 0, band_ = 0, high_ = 0;
};

// Drum voices at `start` seconds.
void Kick(Buffer& out, double start, float gain);
void Snare(Buffer& out, double start, float gain, Noise& noise);
void HiHat(Buffer& out, double start, float gain, Noise& noise);

// Scales the buffer so its loudest sample reaches peak (no change for silence).
void Normalize(Buffer& buffer, float peak);
// Writes a 16-bit mono PCM WAV file. False when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace soundgen
