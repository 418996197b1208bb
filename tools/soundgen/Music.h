#pragma once
// The four music loops. Each is a whole number of bars and wraps its tails, so it loops cleanly.

#include "Synth.h"

namespace soundgen {

Buffer MainMenuTheme();  // cheerful, C major, 120 bpm, 16 s
Buffer IngameTheme();    // light marimba loop, F major, 112 bpm, ~17 s
Buffer BossTheme1();     // driving A minor, 140 bpm, ~13.7 s
Buffer BossTheme2();     // dark D phrygian, 150 bpm, 12.8 s

}  // namespace soundgen
