#pragma once
// The twelve short effects.

#include "Synth.h"

namespace soundgen {

Buffer BubblePop();   // a wet upward blip
Buffer BuyItem();     // a two-note coin
Buffer RewardItem();  // a rising bell arpeggio
Buffer SpinWheel();   // ratchet ticks slowing to a stop, 3.2 s
Buffer Victory();     // a short brass fanfare
Buffer Defeat();      // a falling, wobbling sigh
Buffer Click();       // a dry tick
Buffer Claw1();       // a downward swipe with three talon scrapes
Buffer Claw2();       // an upward rasping swipe
Buffer SwordHit1();   // a bright metal clang
Buffer SwordHit2();   // a swish into a lower clang
Buffer Healing();     // a soft rising shimmer

}  // namespace soundgen
