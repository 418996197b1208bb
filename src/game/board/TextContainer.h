#pragma once
// TextContainer: the boss-block texts (five rows each) by difficulty, filled in the scene.

#include <vector>

#include "game/Common.h"
#include "game/board/TextAsset.h"

namespace hexfall {

// How hard a boss block is; the field only ever asks for Easy ones.
enum class BlockDifficulty : int { Easy = 0, Medium, Hard };

class TextContainer final : public Component {
public:
    const std::vector<TextAsset>& EasyBlock() const { return _easyBlocks; }
    const std::vector<TextAsset>& MediumBlock() const { return _mediumBlocks; }
    const std::vector<TextAsset>& HardBlock() const { return _hardBlocks; }

    std::vector<TextAsset> _easyBlocks;
    std::vector<TextAsset> _mediumBlocks;
    std::vector<TextAsset> _hardBlocks;
};

}  // namespace hexfall
