// soundgen: writes the game's sixteen sound clips as 16-bit WAV files into the folder given.
//   soundgen <output folder>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "Effects.h"
#include "Music.h"

// Returns 2 for wrong usage, 1 when a clip cannot be written and 0 when all are done.
int main(int argc, char** argv) {
    using namespace soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error_code overload reports failure without throwing. The code is not checked here; a
    // folder that cannot be used shows up when WriteWav fails to open its file.
    std::filesystem::create_directories(dir, ec);
    // Names as the game's sound keys spell them.
    const std::pair<const char*, std::function<Buffer()>> clips[] = {
        {"MainMenu", MainMenuTheme},
        {"Ingame", IngameTheme},
        {"BossMusic1", BossTheme1},
        {"BossMusic2", BossTheme2},
        {"BubblePop", BubblePop},
        {"BuyItem", BuyItem},
        {"RewardItem", RewardItem},
        {"SpinWheel", SpinWheel},
        {"Victory", Victory},
        {"Defeat", Defeat},
        {"Click", Click},
        {"Claw1", Claw1},
        {"Claw2", Claw2},
        {"SwordHit1", SwordHit1},
        {"SwordHit2", SwordHit2},
        {"Healing", Healing},
    };
    for (auto& [name, make] : clips) {
        std::string path = (dir / (std::string(name) + ".wav")).string();
        // The table holds functions, not buffers, so each clip is rendered only when its turn
        // comes and freed after writing. The first failure ends the run and leaves the earlier
        // files in place.
        if (!WriteWav(path, make())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
