/*
 * Builds the object pool templates for the reward icons. RewardIconTemplates picks the items and
 * their counts, and RewardIconTemplate makes each one, using the item's name both for the prefab
 * and for its picture file.
 */
#include "game/rewards/RewardIcons.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hexfall {

Preallocation RewardIconTemplate(RewardItem item, int count) {
    const std::string name = RewardItemName(item);
    const std::string sprite = "sprites/ui/rewards/" + name + ".svg";
    // The path is captured by value because the builder runs after this function has returned.
    Prefab prefab{name, [sprite](GameObject& go) {
                      RectTransform& rt = RectTransform::Of(go);
                      rt.sizeDelta = {kRewardIconSize, kRewardIconSize};
                      auto& image = go.AddComponent<Image>();
                      image.setSprite(Sprite::Load(sprite));
                      // Icons are only seen, never pressed.
                      image.raycastTarget = false;
                  }};
    return {std::move(prefab), count, true};
}

std::vector<Preallocation> RewardIconTemplates() {
    return {RewardIconTemplate(RewardItem::Coin, 10),   RewardIconTemplate(RewardItem::Gem, 5),
            RewardIconTemplate(RewardItem::Bomb, 1),    RewardIconTemplate(RewardItem::ZicZac, 1),
            RewardIconTemplate(RewardItem::Rainbow, 1), RewardIconTemplate(RewardItem::Firework, 1)};
}

}  // namespace hexfall
