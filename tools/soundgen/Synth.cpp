/*
 * Renders notes and drum hits by summing samples into a Buffer, then scales the mix and saves it
 * as a WAV file. Line splits a text score into tokens and calls Note for the pitched ones; Note
 * runs one or two oscillators through an optional Filter and shapes the result with the Envelope.
 * Voices are added rather than assigned, so they can overlap freely. Normalize belongs after the
 * last voice and before WriteWav, which clips whatever lies beyond -1..1. A Noise shared between
 * drum calls keeps its state, so the order of those calls changes the samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace soundgen {

Buffer::Buffer(double seconds, bool loops)
    : samples_(static_cast<size_t>(std::llround(seconds * kRate)), 0.f), loops_(loops) {}

void Buffer::Add(long long index, float value) {
    const auto n = static_cast<long long>(samples_.size());
    // An empty buffer has no length to wrap by, and the modulo below would divide by zero.
    if (n == 0) return;
    if (loops_) {
        index %= n;
        // In C++ the remainder keeps the sign of the index, so -1 stays -1 and becomes n - 1 here.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<size_t>(index)] += value;
}

double Envelope::At(double t, double held) const {
    auto sustained = [&](double x) {
        if (x < attack) return x / attack;
        if (x < attack + decay) return 1.0 - (1.0 - sustain) * (x - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < held) return sustained(t);
    double after = t - held;
    if (after >= release) return 0;
    // The fade starts from the level reached at release, not from sustain, so a short note does
    // not jump. With attack 0.005 and held 0.0025 it falls from 0.5.
    return sustained(held) * (1.0 - after / release);
}

double Hz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// Needs a capital A to G, then any accidentals, then an octave; std::stoi throws if no number
// follows. "Bb4" gives 11 - 1 + 5 * 12 = 70.
int NoteNumber(std::string_view name) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int note = base[(name[0] - 'A') % 7];
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) note += name[i] == '#' ? 1 : -1;
    int octave = std::stoi(std::string(name.substr(i)));
    return note + (octave + 1) * 12;
}

float Oscillator(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * kPi * phase));
        case Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Square:
            return phase < 0.5 ? 1.f : -1.f;
        case Wave::Pulse:
            return phase < 0.25 ? 1.f : -1.f;
        case Wave::Saw:
            return static_cast<float>(2 * phase - 1);
    }
    return 0;
}

void Note(Buffer& out, const Instrument& inst, double start, double held, double midiNote) {
    const double hz = Hz(midiNote);
    const double length = held + inst.env.release;
    const auto first = static_cast<long long>(std::llround(start * kRate));
    const auto count = static_cast<long long>(length * kRate);
    const double ratio = std::pow(2.0, inst.detuneCents / 1200.0);
    // The second oscillator starts a quarter cycle ahead, so the detuned pair does not begin in
    // step.
    double phase = 0, phase2 = 0.25;
    Filter filter(0.8);
    for (long long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = hz;
        if (inst.vibratoSemitones > 0 && t > 0.08)
            f *= std::pow(2.0, inst.vibratoSemitones * std::sin(2 * kPi * inst.vibratoHz * t) / 12.0);
        // Phase is accumulated rather than computed from t, so vibrato bends the pitch without
        // breaks in the wave.
        phase = std::fmod(phase + f / kRate, 1.0);
        double v = Oscillator(inst.wave, phase);
        if (inst.detuneCents != 0) {
            phase2 = std::fmod(phase2 + f * ratio / kRate, 1.0);
            v = 0.5 * (v + Oscillator(inst.wave, phase2));
        }
        if (inst.cutoffHz > 0) {
            filter.Step(v, inst.cutoffHz);
            v = filter.low();
        }
        out.Add(first + i, static_cast<float>(v * inst.env.At(t, held) * inst.gain));
    }
}

double Line(Buffer& out, const Instrument& inst, double bpm, double startBeat, std::string_view line,
            double legato) {
    const double beat = 60.0 / bpm;
    double at = startBeat;
    std::istringstream in{std::string(line)};
    std::string token;
    while (in >> token) {
        auto colon = token.find(':');
        double beats = std::stod(token.substr(colon + 1));
        std::string name = token.substr(0, colon);
        // Legato shortens only the sounding part; the position still moves by the full length. At
        // 120 bpm and 0.9, "E5:0.5" is held 0.225 s and advances half a beat.
        if (name != "R") Note(out, inst, at * beat, beats * beat * legato, NoteNumber(name));
        at += beats;
    }
    return at;
}

// Xorshift generator: a zero state would stay zero forever, so the seed must be nonzero.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1.f;
}

void Filter::Step(double input, double cutoffHz) {
    if (cutoffHz != cutoff_) {
        cutoff_ = cutoffHz;
        // Capping the cutoff at a sixth of the rate (7350 Hz) keeps the coefficient at or below 1,
        // as this recursion can diverge with larger ones.
        coefficient_ = 2.0 * std::sin(kPi * std::min(cutoffHz, kRate / 6.0) / kRate);
    }
    const double f = coefficient_;
    // The order matters: low uses the previous band, high uses the new low, and band uses the new
    // high.
    low_ += f * band_;
    high_ = input - low_ - damping_ * band_;
    band_ += f * high_;
}

void Kick(Buffer& out, double start, float gain) {
    const auto first = static_cast<long long>(std::llround(start * kRate));
    double phase = 0;
    for (int i = 0; i < kRate * 3 / 10; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The pitch drops from 155 Hz towards 45 Hz, so phase is summed step by step.
        phase += (45.0 + 110.0 * std::exp(-t * 30.0)) / kRate;
        out.Add(first + i, static_cast<float>(std::sin(2 * kPi * phase) * std::exp(-t * 14.0) * gain));
    }
}

void Snare(Buffer& out, double start, float gain, Noise& noise) {
    const auto first = static_cast<long long>(std::llround(start * kRate));
    Filter filter(0.6);
    for (int i = 0; i < kRate / 5; ++i) {
        double t = static_cast<double>(i) / kRate;
        filter.Step(noise.Next(), 3500);
        // The 190 Hz body dies away faster than the noise, leaving a noisy tail.
        double body = std::sin(2 * kPi * 190.0 * t) * std::exp(-t * 40.0);
        double v = (filter.band() * 0.8 * std::exp(-t * 22.0) + 0.5 * body) * gain;
        out.Add(first + i, static_cast<float>(v));
    }
}

void HiHat(Buffer& out, double start, float gain, Noise& noise) {
    const auto first = static_cast<long long>(std::llround(start * kRate));
    Filter filter(0.9);
    for (int i = 0; i < kRate / 20; ++i) {
        double t = static_cast<double>(i) / kRate;
        filter.Step(noise.Next(), 7000);
        out.Add(first + i, static_cast<float>(filter.high() * std::exp(-t * 90.0) * gain));
    }
}

void Normalize(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer.samples()) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    for (float& s : buffer.samples()) s *= peak / loudest;
}

bool WriteWav(const std::string& path, const Buffer& buffer) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    auto u32 = [&](uint32_t v) {
        // Bytes go out lowest first, as WAV requires, whatever the host's byte order.
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<uint32_t>(buffer.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (float s : buffer.samples()) {
        // Clamping first keeps a sample such as 1.2 at 32767 instead of wrapping to a negative
        // value.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        u16(static_cast<uint16_t>(v));
    }
    // Flushing before the check lets errors from buffered writes show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace soundgen
