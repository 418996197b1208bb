/*
 * Synthesises short game sounds by adding layers into a Buffer and passing the mix through Finish.
 * Sweep supplies gliding tones, Bell stacks fixed-pitch Sweeps, and Swish and NoiseBurst shape
 * filtered noise. Layer positions and lengths are in seconds and become sample positions through
 * Index. An effect that uses noise creates one Noise object and hands it by reference to its
 * layers, so the order of those calls is part of the sound. Finish must come last, because its
 * fade has to cover the complete mix.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace soundgen {
namespace {

// Rounds to the nearest sample, so a time stored slightly below its decimal value does not slip
// back by one.
long long Index(double seconds) {
    return static_cast<long long>(std::llround(seconds * kRate));
}

// A tone whose frequency glides exponentially from hzFrom to hzTo, decaying at `decay` per second.
void Sweep(Buffer& out, double start, double length, double hzFrom, double hzTo, double decay, float gain,
           Wave wave = Wave::Sine) {
    // Phase is accumulated per sample, which keeps the wave continuous while the pitch moves. Both
    // frequencies must be positive. Gliding from 380 to 1500 Hz passes about 755 Hz halfway, the
    // geometric mean.
    double phase = 0;
    for (long long i = 0; i < Index(length); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = hzFrom * std::pow(hzTo / hzFrom, t / length);
        phase = std::fmod(phase + hz / kRate, 1.0);
        // A 2 ms linear rise starts the tone from zero and avoids an opening click.
        double attack = std::min(1.0, t / 0.002);
        out.Add(Index(start) + i,
                static_cast<float>(Oscillator(wave, phase) * std::exp(-t * decay) * attack * gain));
    }
}

// A struck metal or glass body: inharmonic partials, higher ones dying faster.
void Bell(Buffer& out, double start, double hz, double decay, float gain,
          std::initializer_list<double> ratios = {1.0, 2.76, 5.4, 8.93}) {
    // Partial k gets 1 / (1 + k) of the gain and 1 + k times the decay. Its length of 6 / decay
    // ends the tone near e^-6, about 0.25% of its level; decay 9 gives 0.67 s for the first
    // partial and 0.33 s for the second.
    int k = 0;
    for (double r : ratios) {
        float g = gain / static_cast<float>(1 + k);
        Sweep(out, start, 6.0 / (decay * (1 + k)), hz * r, hz * r, decay * (1 + k), g);
        ++k;
    }
}

// Filtered noise whose band sweeps from hzFrom to hzTo, shaped by a rise and an exponential fall.
void Swish(Buffer& out, double start, double length, double hzFrom, double hzTo, float gain, Noise& noise,
           double rasp = 0) {
    // One filter serves the whole call because its state must carry from sample to sample.
    Filter filter(2.0);
    for (long long i = 0; i < Index(length); ++i) {
        double t = static_cast<double>(i) / kRate;
        filter.Step(noise.Next(), hzFrom * std::pow(hzTo / hzFrom, t / length));
        // Rises linearly over the first quarter, then falls to e^-3, about 5%, at the end.
        double shape =
            std::min(1.0, t / (length * 0.25)) * std::exp(-4.0 * std::max(0.0, t - length * 0.25) / length);
        // A positive rasp modulates the level between 0.2 and 1.0 that many times per second; zero
        // leaves it smooth.
        double grain = rasp > 0 ? 0.6 + 0.4 * std::sin(2 * kPi * rasp * t) : 1.0;
        out.Add(Index(start) + i, static_cast<float>(filter.band() * shape * grain * gain));
    }
}

void NoiseBurst(Buffer& out, double start, double decay, double cutoffHz, float gain, Noise& noise) {
    Filter filter(0.7);
    // Stops near e^-5, about 0.7% of the starting level. Decay must be positive; 400 gives a burst
    // of 12.5 ms.
    for (long long i = 0; i < Index(5.0 / decay); ++i) {
        double t = static_cast<double>(i) / kRate;
        filter.Step(noise.Next(), cutoffHz);
        out.Add(Index(start) + i, static_cast<float>(filter.band() * std::exp(-t * decay) * gain));
    }
}

// Normalises, and fades the last 8 ms so a sound cut by its length does not end in a click.
Buffer Finish(Buffer out, float peak = 0.9f) {
    Normalize(out, peak);
    auto& s = out.samples();
    // The fade is limited to the buffer's size, so a very short or empty buffer is handled. The
    // final sample is multiplied by zero, with the factor growing backwards from there.
    const size_t fade = std::min(s.size(), static_cast<size_t>(kRate / 125));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return out;
}

}  // namespace

Buffer BubblePop() {
    Buffer out(0.18, false);
    Noise noise(3);
    Sweep(out, 0, 0.12, 380, 1500, 28, 0.9f);
    // Starts an octave above the first sweep and 4 ms later, then dies faster.
    Sweep(out, 0.004, 0.08, 760, 2600, 45, 0.3f);
    NoiseBurst(out, 0, 400, 4000, 0.5f, noise);
    return Finish(out);
}

Buffer BuyItem() {
    Buffer out(0.55, false);
    Instrument coin{Wave::Square, 0.3f, {0.002, 0.05, 0.6, 0.02}, 0, 0, 0, 5000};
    Note(out, coin, 0, 0.07, NoteNumber("B5"));
    Instrument ring{Wave::Square, 0.3f, {0.002, 0.4, 0.0, 0.05}, 0, 0, 0, 5000};
    // Begins as the first note's 0.07 s end, together with the bell one octave higher.
    Note(out, ring, 0.07, 0.42, NoteNumber("E6"));
    Bell(out, 0.07, Hz(NoteNumber("E7")), 9, 0.15f);
    return Finish(out);
}

Buffer RewardItem() {
    Buffer out(1.3, false);
    const char* notes[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i) Bell(out, 0.11 * i, Hz(NoteNumber(notes[i])), 4.5, 0.5f);
    // Keeps the 0.11 s spacing as a fifth strike, at half the gain but with a longer ring.
    Bell(out, 0.44, Hz(NoteNumber("E7")), 3.5, 0.25f);
    return Finish(out);
}

Buffer SpinWheel() {
    Buffer out(3.2, false);
    Noise noise(5);
    // A wheel coasting down: each gap between pegs a little longer than the one before.
    double t = 0, gap = 0.035;
    // Stopping at 3.05 s leaves room for the last 25 ms tick before the buffer ends. The gap grows
    // by 4.5% per peg, from 35 ms to about 0.17 s.
    while (t < 3.05) {
        NoiseBurst(out, t, 260, 2800, 0.6f, noise);
        Sweep(out, t, 0.025, 1900, 1700, 160, 0.35f, Wave::Triangle);
        t += gap;
        gap *= 1.045;
    }
    return Finish(out, 0.8f);
}

Buffer Victory() {
    Buffer out(2.3, false);
    Instrument brass{Wave::Saw, 0.3f, {0.02, 0.1, 0.8, 0.25}, 5, 0.12, 7, 2400};
    // At 150 beats per minute the three half-beat notes fill 0.6 s, so C6 arrives exactly with the
    // chord and the swish below.
    Line(out, brass, 150, 0, "C5:0.5 E5:0.5 G5:0.5 C6:3.5", 0.9);
    Instrument chord{Wave::Saw, 0.12f, {0.05, 0.2, 0.7, 0.3}, 0, 0, 9, 1800};
    for (const char* n : {"C4", "E4", "G4"}) Note(out, chord, 0.6, 1.3, NoteNumber(n));
    Noise noise(7);
    Swish(out, 0.6, 1.4, 9000, 6000, 0.25f, noise);
    return Finish(out);
}

Buffer Defeat() {
    Buffer out(2.5, false);
    Instrument horn{Wave::Saw, 0.35f, {0.04, 0.1, 0.85, 0.2}, 5, 0.25, 6, 1100};
    Line(out, horn, 100, 0, "G4:0.75 F#4:0.75 F4:0.75", 0.9);
    // Copying horn keeps the changed vibrato off the first three notes. Those take 3 * 0.75 beats
    // at 0.6 s each, which is why this note starts at 1.35 s.
    Instrument last = horn;
    last.vibratoSemitones = 0.5;
    last.vibratoHz = 6;
    Note(out, last, 1.35, 0.9, NoteNumber("E4"));
    return Finish(out);
}

Buffer Click() {
    Buffer out(0.05, false);
    Noise noise(13);
    Sweep(out, 0, 0.03, 2200, 1800, 180, 0.7f, Wave::Triangle);
    NoiseBurst(out, 0, 600, 5000, 0.6f, noise);
    return Finish(out, 0.8f);
}

Buffer Claw1() {
    Buffer out(0.4, false);
    Noise noise(17);
    Swish(out, 0, 0.3, 3200, 700, 0.8f, noise);
    // Scrapes start at 0.05, 0.085 and 0.12 s and last 0.09 s, so they overlap and end inside the
    // 0.3 s swipe.
    for (int i = 0; i < 3; ++i) Swish(out, 0.05 + 0.035 * i, 0.09, 6000, 2500, 0.5f, noise, 90);
    return Finish(out);
}

Buffer Claw2() {
    Buffer out(0.45, false);
    Noise noise(19);
    Swish(out, 0, 0.35, 650, 2600, 0.9f, noise, 55);
    // The higher, faster rasp runs from 0.08 to 0.28 s, within the main swipe.
    Swish(out, 0.08, 0.2, 4000, 5500, 0.35f, noise, 120);
    return Finish(out);
}

Buffer SwordHit1() {
    Buffer out(0.7, false);
    Noise noise(23);
    NoiseBurst(out, 0, 90, 3000, 0.7f, noise);
    // These ratios replace Bell's defaults, placing partials near 620, 1339, 2182 and 3150 Hz.
    Bell(out, 0, 620, 7, 0.6f, {1.0, 2.16, 3.52, 5.08});
    Sweep(out, 0, 0.15, 140, 70, 25, 0.4f);
    return Finish(out);
}

Buffer SwordHit2() {
    Buffer out(0.75, false);
    Noise noise(29);
    Swish(out, 0, 0.12, 1200, 4500, 0.4f, noise);
    // Burst, bell and low thump share the 0.1 s start and must move together; the swish overlaps
    // the impact by 20 ms.
    NoiseBurst(out, 0.1, 80, 2400, 0.7f, noise);
    Bell(out, 0.1, 480, 6, 0.6f, {1.0, 2.31, 4.0, 5.92});
    Sweep(out, 0.1, 0.15, 120, 60, 25, 0.4f);
    return Finish(out);
}

Buffer Healing() {
    Buffer out(1.5, false);
    Instrument glow{Wave::Sine, 0.3f, {0.08, 0.2, 0.6, 0.35}, 7, 0.08};
    const char* notes[] = {"C5", "E5", "G5", "C6", "E6"};
    for (int i = 0; i < 5; ++i) Note(out, glow, 0.12 * i, 0.6, NoteNumber(notes[i]));
    for (int i = 0; i < 6; ++i) Bell(out, 0.3 + 0.13 * i, Hz(NoteNumber("G7")) * (1 + 0.06 * i), 8, 0.08f);
    // A slow tremolo over the whole shimmer.
    auto& s = out.samples();
    // The factor swings between 0.6 and 1.0 nine times per second. It is applied before Finish, so
    // normalising works on the modulated level.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= static_cast<float>(0.8 + 0.2 * std::sin(2 * kPi * 9.0 * static_cast<double>(i) / kRate));
    return Finish(out);
}

}  // namespace soundgen
