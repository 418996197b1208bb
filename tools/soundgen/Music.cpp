/*
 * Renders four eight-bar themes by layering melody, bass, harmony and drums into one Buffer.
 * Positions are counted in beats from the start of the piece and converted with 60 / bpm, so a
 * theme's layers stay aligned only while they share its tempo. A bar has four beats, and the note
 * texts for melody and bass each total 32 beats to fill the eight bars. Normalize runs after the
 * last layer because it has to work on the finished mix.
 */
#include "Music.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace soundgen {
namespace {

// A drum bar pattern: 16 steps per bar, one character per step: k kick, s snare, h hat, . nothing.
void Drums(Buffer& out, double bpm, int bars, std::string_view pattern, float gain, uint32_t seed) {
    // One generator runs through all bars, so snares and hats carry on its sequence instead of
    // restarting it in each bar.
    Noise noise(seed);
    // A step is a quarter of a beat: 0.125 s at 120 beats per minute, making a 16-step bar 2 s
    // long.
    const double step = 60.0 / bpm / 4.0;
    for (int bar = 0; bar < bars; ++bar) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            // Computed from the bar and step numbers instead of by repeated addition, so rounding
            // errors do not build up. A pattern longer than 16 characters would run into the next
            // bar; a shorter one leaves the rest silent.
            double t = (bar * 16.0 + static_cast<double>(i)) * step;
            switch (pattern[i]) {
                case 'k':
                    Kick(out, t, gain);
                    break;
                case 's':
                    Snare(out, t, gain * 0.6f, noise);
                    break;
                case 'h':
                    HiHat(out, t, gain * 0.25f, noise);
                    break;
                default:
                    break;
            }
        }
    }
}

void Chord(Buffer& out, const Instrument& inst, double bpm, double beat, double beats,
           std::initializer_list<const char*> notes) {
    for (const char* n : notes) Note(out, inst, beat * 60.0 / bpm, beats * 60.0 / bpm * 0.95, NoteNumber(n));
}

// Bars of four beats, one chord (three note names) per bar, broken into eighth notes.
void Arpeggio(Buffer& out, const Instrument& inst, double bpm, std::initializer_list<std::string_view> bars) {
    // Indexes the bar's names in the order written: first, second, third, second, played twice.
    // With names listed from low to high, the figure rises and falls.
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    // Carries on across bars; eight steps of 0.5 advance it by exactly four beats per bar.
    double beat = 0;
    for (std::string_view bar : bars) {
        std::string_view notes[3];
        size_t at = 0;
        for (auto& n : notes) {
            // Needs three names separated by single spaces. In "C4 E4 G4" the names start at 0, 3
            // and 6. The last search finds no space, and substr then limits the oversized length
            // to the end of the text.
            size_t end = bar.find(' ', at);
            n = bar.substr(at, end - at);
            at = end + 1;
        }
        for (int i = 0; i < 8; ++i, beat += 0.5)
            Note(out, inst, beat * 60.0 / bpm, 0.5 * 60.0 / bpm * 0.8, NoteNumber(notes[order[i]]));
    }
}

Buffer Bars(double bpm, int bars) {
    // Eight bars at 120 beats per minute give 8 * 4 * 60 / 120 = 16 s. The bar count must match
    // the notes and drums added later.
    return Buffer(bars * 4 * 60.0 / bpm, true);
}

}  // namespace

// The tune, broken chords and bass follow one harmony, bar by bar, so a changed chord has to be
// changed in each of them.
Buffer MainMenuTheme() {
    const double bpm = 120;
    Buffer out = Bars(bpm, 8);
    Instrument lead{Wave::Pulse, 0.22f, {0.01, 0.08, 0.6, 0.12}, 5.5, 0.12, 6, 3500};
    Instrument arp{Wave::Square, 0.06f, {0.005, 0.05, 0.4, 0.05}, 0, 0, 0, 2500};
    Instrument bass{Wave::Triangle, 0.35f, {0.005, 0.1, 0.8, 0.05}};
    // Double spaces separate the bars for the reader. The closing rest, R:1, completes the last
    // bar after a three-beat C5.
    Line(out, lead, bpm, 0,
         "E5:1 G5:1 C6:1 G5:1  D5:1 G5:1 B5:2  C6:1 B5:0.5 A5:0.5 E5:2  F5:1 A5:1 C6:1 A5:1 "
         "G5:1.5 E5:0.5 C5:1 E5:1  F5:1 A5:1 G5:1 F5:1  E5:1 D5:1 G5:1 B4:1  C5:3 R:1");
    // The names are ordered to keep neighbouring chords close in pitch: the second bar is G major
    // written from B3, a short step from the C4 chord before it.
    Arpeggio(
        out, arp, bpm,
        {"C4 E4 G4", "B3 D4 G4", "C4 E4 A4", "C4 F4 A4", "C4 E4 G4", "C4 F4 A4", "B3 D4 G4", "C4 E4 G4"});
    // The first note of each bar is the root of the arpeggio's chord: C, G, A, F, C, F, G, C.
    Line(out, bass, bpm, 0,
         "C3:1 G2:1 C3:1 G2:1  G2:1 D3:1 G2:1 D3:1  A2:1 E3:1 A2:1 E3:1  F2:1 C3:1 F2:1 C3:1 "
         "C3:1 G2:1 C3:1 G2:1  F2:1 C3:1 F2:1 C3:1  G2:1 D3:1 G2:1 B2:1  C3:1 G2:1 C3:2",
         0.8);
    Drums(out, bpm, 8, "k.h.s.h.k.h.s.hh", 0.5f, 11);
    Normalize(out, 0.8f);
    return out;
}

Buffer IngameTheme() {
    const double bpm = 112;
    Buffer out = Bars(bpm, 8);
    Instrument marimba{Wave::Sine, 0.3f, {0.002, 0.25, 0.0, 0.05}};
    Instrument marimbaHigh{Wave::Triangle, 0.08f, {0.002, 0.12, 0.0, 0.03}};
    Instrument bass{Wave::Sine, 0.35f, {0.01, 0.2, 0.6, 0.08}};
    Instrument pad{Wave::Triangle, 0.05f, {0.3, 0.5, 0.7, 0.4}, 0, 0, 8};
    // Held once and played by both marimbas, so an edit to the tune reaches the two layers
    // together.
    const char* melody =
        "C5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 D5:1  F5:0.5 A5:0.5 D6:1 C6:1 A5:1 "
        "Bb5:1 A5:0.5 G5:0.5 F5:1 D5:1  E5:0.5 G5:0.5 C6:1 Bb5:1 G5:1 "
        "A5:1 C6:0.5 A5:0.5 G5:1 F5:1  D5:0.5 F5:0.5 A5:1 F5:1 D5:1 "
        "G5:1 Bb5:1 D6:1 C6:1  Bb5:0.5 A5:0.5 G5:1 E5:1 C5:1";
    Line(out, marimba, bpm, 0, melody);
    Line(out, marimbaHigh, bpm, 0, melody);  // the same line an octave of overtones brighter
    Line(out, bass, bpm, 0,
         "F2:1.5 F2:0.5 C3:2  D2:1.5 D2:0.5 A2:2  Bb2:1.5 Bb2:0.5 F2:2  C3:1.5 C3:0.5 G2:2 "
         "F2:1.5 F2:0.5 C3:2  D2:1.5 D2:0.5 A2:2  G2:1.5 G2:0.5 D3:2  C3:1.5 C3:0.5 E2:2",
         0.7);
    // One row per bar, with roots matching the bass line's first notes: F, D, Bb, C, F, D, G, C.
    const char* chords[8][3] = {{"F3", "A3", "C4"},  {"D3", "F3", "A3"}, {"Bb2", "D3", "F3"},
                                {"C3", "E3", "G3"},  {"F3", "A3", "C4"}, {"D3", "F3", "A3"},
                                {"G3", "Bb3", "D4"}, {"C3", "E3", "G3"}};
    for (int bar = 0; bar < 8; ++bar)
        Chord(out, pad, bpm, bar * 4.0, 4, {chords[bar][0], chords[bar][1], chords[bar][2]});
    Drums(out, bpm, 8, "k...h...k.h.h...", 0.35f, 23);
    // Uses a lower peak than the 0.8 and 0.85 of the other themes.
    Normalize(out, 0.7f);
    return out;
}

Buffer BossTheme1() {
    const double bpm = 140;
    Buffer out = Bars(bpm, 8);
    Instrument bass{Wave::Saw, 0.3f, {0.003, 0.08, 0.5, 0.04}, 0, 0, 7, 900};
    Instrument lead{Wave::Square, 0.16f, {0.02, 0.2, 0.7, 0.15}, 6, 0.2, 5, 2800};
    Instrument pad{Wave::Saw, 0.05f, {0.2, 0.3, 0.8, 0.3}, 0, 0, 10, 1200};
    // One root per bar, without an octave; the loop below adds 2 or 3 to make the low and high
    // notes.
    const char* roots[8] = {"A", "A", "F", "F", "D", "D", "E", "E"};
    std::string riff;
    for (const char* r : roots) {
        // The trailing space keeps the joined notes apart. Root "A" yields "A2:0.5 " and "A3:0.5
        // ", and eight such half-beat notes fill one bar.
        std::string low = std::string(r) + "2:0.5 ", high = std::string(r) + "3:0.5 ";
        riff += low + low + high + low + low + high + low + high;
    }
    Line(out, bass, bpm, 0, riff, 0.7);
    Line(out, lead, bpm, 0,
         "A4:2 C5:2  B4:2 E4:2  F4:2 A4:1 C5:1  E5:4  D5:2 F5:2  E5:1 D5:1 C5:2  B4:2 G#4:2  E4:2 B4:2");
    // Rows pair up like the roots above, A, A, F, F, D, D, E, E, and the two tables must change
    // together.
    const char* chords[8][3] = {{"A3", "C4", "E4"},  {"A3", "C4", "E4"}, {"F3", "A3", "C4"},
                                {"F3", "A3", "C4"},  {"D3", "F3", "A3"}, {"D3", "F3", "A3"},
                                {"E3", "G#3", "B3"}, {"E3", "G#3", "B3"}};
    for (int bar = 0; bar < 8; ++bar)
        Chord(out, pad, bpm, bar * 4.0, 4, {chords[bar][0], chords[bar][1], chords[bar][2]});
    Drums(out, bpm, 8, "k.h.s.hkk.h.s.hh", 0.6f, 37);
    Normalize(out, 0.85f);
    return out;
}

Buffer BossTheme2() {
    const double bpm = 150;
    Buffer out = Bars(bpm, 8);
    Instrument bass{Wave::Saw, 0.32f, {0.003, 0.06, 0.6, 0.03}, 0, 0, -8, 700};
    Instrument brass{Wave::Saw, 0.2f, {0.04, 0.15, 0.75, 0.12}, 5, 0.15, 9, 1600};
    Instrument stab{Wave::Square, 0.07f, {0.005, 0.12, 0.0, 0.05}, 0, 0, 0, 2000};
    std::string riff;
    // Both texts hold eight half-beat notes, so either can fill a bar without shifting what
    // follows.
    const char* bar = "D2:0.5 D2:0.5 D3:0.5 D2:0.5 F2:0.5 D2:0.5 Eb2:0.5 D2:0.5 ";
    const char* turn = "C#2:0.5 C#2:0.5 C#3:0.5 C#2:0.5 E2:0.5 C#2:0.5 G2:0.5 G#2:0.5 ";
    // Bars 4 and 8 (i = 3 and 7) take the turn. The stab loop below tests b % 4 == 3 for the same
    // bars, so bass and chords change together.
    for (int i = 0; i < 8; ++i) riff += (i % 4 == 3) ? turn : bar;
    Line(out, bass, bpm, 0, riff, 0.75);
    Line(out, brass, bpm, 0,
         "D4:1.5 F4:0.5 E4:1 Eb4:1  D4:4  A4:1.5 G4:0.5 F4:1 Eb4:1  C#4:2 E4:2 "
         "D5:1.5 C5:0.5 Bb4:1 A4:1  G#4:2 A4:2  F4:1 Eb4:1 D4:1 C#4:1  D4:3 R:1");
    // Stabs fall half a beat after the second and fourth beats. At 0.4 s per beat, the first bar
    // has them at 0.6 and 1.4 s, each held for 0.19 s.
    for (int b = 0; b < 8; ++b) {
        if (b % 4 == 3) {
            Chord(out, stab, bpm, b * 4.0 + 1.5, 0.5, {"C#4", "E4", "G4"});
            Chord(out, stab, bpm, b * 4.0 + 3.5, 0.5, {"C#4", "E4", "G4"});
        } else {
            Chord(out, stab, bpm, b * 4.0 + 1.5, 0.5, {"D4", "F4", "A4"});
            // The second stab moves up a semitone from D4, F4, A4, echoing the Eb2 near the end of
            // the bass bar; the turn bars repeat one chord instead.
            Chord(out, stab, bpm, b * 4.0 + 3.5, 0.5, {"Eb4", "G4", "Bb4"});
        }
    }
    Drums(out, bpm, 8, "k..ks..kk.k.s.ss", 0.6f, 41);
    Normalize(out, 0.85f);
    return out;
}

}  // namespace soundgen
