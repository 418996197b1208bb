#pragma once
// Skin definitions: SkinSO (one skin), SkinBallSO (one entry of a ball theme: a colour's body or a
// kind's cover) and ThemeSO (a group of skins; a ball theme answers the board's sprite lookups).
// Definitions are read-only once loaded and shared by the catalogue, the themes and the run-time themes.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class SkinSO {
public:
    SkinSO() = default;
    // A definition made at run time: the other fields stay empty, zero or false.
    SkinSO(std::string id, std::string name, hexfall::SkinType skinType);
    virtual ~SkinSO() = default;

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& VieName() const { return vieName; }
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return sprite; }
    hexfall::SkinType SkinType() const { return skinType; }
    int GoldPrice() const { return goldPrice; }
    int GemPrice() const { return gemPrice; }
    bool CanUnlockByAds() const { return canUnlockByAds; }
    bool IsHidden() const { return isHidden; }
    // The data asset's object name (its file or entry name); the backpack's group rows read it.
    const std::string& AssetName() const { return assetName; }

    std::string id;
    std::string name;
    std::string vieName;
    std::shared_ptr<const engine::Sprite> sprite;
    hexfall::SkinType skinType = hexfall::SkinType::BALL;
    int goldPrice = 0;
    int gemPrice = 0;
    bool canUnlockByAds = false;
    bool isHidden = false;
    std::string assetName;
};

class SkinBallSO final : public SkinSO {
public:
    using SkinSO::SkinSO;
    hexfall::BallType BallType() const { return ballType; }
    hexfall::BallColor BallColor() const { return color; }

    hexfall::BallType ballType = hexfall::BallType::Normal;
    hexfall::BallColor color = hexfall::BallColor::None;
};

class ThemeSO final : public SkinSO {
public:
    ThemeSO() = default;
    // A theme made at run time (the skin manager's merged themes).
    ThemeSO(std::string id, std::string name, hexfall::SkinType skinType,
            std::vector<std::shared_ptr<const SkinSO>> skins);

    const std::vector<std::shared_ptr<const SkinSO>>& Skins() const { return skins; }

    // Ball lookups: only a BALL theme answers; entries that are not ball entries are skipped.
    // Sprite of the first entry of that colour, or nullptr.
    std::shared_ptr<const engine::Sprite> GetBallColorSprite(hexfall::BallColor color) const;
    // Sprite of the first entry whose id contains the text, both compared upper-cased, or nullptr.
    std::shared_ptr<const engine::Sprite> GetBallColorSprite(const std::string& id) const;
    // Sprite of the first entry of that kind, or nullptr.
    std::shared_ptr<const engine::Sprite> GetBallTypeSprite(hexfall::BallType type) const;

    std::vector<std::shared_ptr<const SkinSO>> skins;

private:
    template <class Pred>
    std::shared_ptr<const engine::Sprite> FirstBallEntry(Pred pred) const;
};

}  // namespace hexfall
