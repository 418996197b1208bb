/*
 * Turns authored JSON into reward definitions and carries out a claim on one. Load reads the skin
 * catalogue first, builds each RewardSO with its skin references already resolved, and stores it
 * by id; Shared keeps one such catalogue until the statics are reset. ClaimReward then splits by
 * type: themes and backgrounds go straight to the saved skin collection, while coins, gems and
 * boosters go to the scene's fly-in controller, or to CreditRewardItem when the scene has none.
 */
#include "game/rewards/RewardSO.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "game/Common.h"
#include "game/rewards/RewardItems.h"
#include "game/rewards/SkinCatalogue.h"
#include "game/rewards/SkinDataController.h"
#include "game/rewards/VFXRewardController.h"

namespace hexfall {
namespace {

using json = nlohmann::json;

// Seconds after a fly-in claim at which its popup is hidden.
constexpr float kPopUpSeconds = 4.5f;

// Position is value: ReadEnum casts the index, so "Theme" is read as 2. The order must follow the
// enum, here and in the table below.
const char* const kRewardTypes[] = {"Coin", "Gem", "Theme", "Background", "Helper"};
const char* const kBallTypes[] = {"Normal", "Bomb", "Firework",  "Rainbow", "Ziczac",
                                  "Blast",  "Rock", "Lightning", "Web",     "Grass"};

// Leaves out untouched when the key is absent, so the field's own default stands. An integer is
// taken as the enum value itself; a string must match a name exactly. An unknown name throws,
// which ends the reading of the whole file in Load.
template <class E, size_t N>
void ReadEnum(const json& j, const char* key, const char* const (&names)[N], E& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        out = static_cast<E>(it->get<int>());
        return;
    }
    const std::string text = it->get<std::string>();
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    throw std::runtime_error(std::string("unknown ") + key + " '" + text + "'");
}

// Only "id" is required: at() throws without it, while the other fields fall back to empty, 0 or
// the RewardSO defaults.
std::shared_ptr<RewardSO> ReadReward(const json& j, const SkinCatalogue& skins) {
    auto r = std::make_shared<RewardSO>();
    r->id = j.at("id").get<std::string>();
    r->rewardName = j.value("rewardName", std::string());
    ReadEnum(j, "rewardType", kRewardTypes, r->rewardType);
    const std::string sprite = j.value("rewardSprite", std::string());
    if (!sprite.empty()) r->rewardSprite = Sprite::Load(sprite);
    // An unknown skin id costs only the reference: the reward is still returned and can be found,
    // but claiming it unlocks nothing.
    auto skin = [&](const char* key) -> std::shared_ptr<const SkinSO> {
        const std::string skinId = j.value(key, std::string());
        if (skinId.empty()) return nullptr;
        auto it = skins.byId.find(skinId);
        if (it != skins.byId.end()) return it->second;
        Debug::LogWarning("Reward data: " + r->id + " names unknown skin " + skinId);
        return nullptr;
    };
    // The cast gives null when the id belongs to a skin that is not a ThemeSO. A background may be
    // any kind of skin, so it needs no cast.
    r->rewardTheme = std::dynamic_pointer_cast<const ThemeSO>(skin("rewardTheme"));
    r->rewardBackground = skin("rewardBackground");
    ReadEnum(j, "helperReward", kBallTypes, r->helperReward);
    r->rewardAmount = j.value("rewardAmount", 0);
    return r;
}

// With no fly-in in the scene the grant is made at once, so a claim is never lost.
void CreditWithoutFlyIn(RewardItem item, int amount) {
    Debug::LogWarning(std::string("No VFXRewardController in this scene: credited ") +
                      std::to_string(amount) + " " + RewardItemName(item) + " at once");
    CreditRewardItem(item, amount);
}

// The icon count is only for show and does not depend on the amount: a reward of 250 coins sends
// 10 icons that stand for 250 in total. Without a controller there is no popup timer to start, so
// only the credit is made.
void FlyIn(RewardItem item, int icons, int amount) {
    VFXRewardController* vfx = VFXRewardController::Instance();
    if (!vfx) {
        CreditWithoutFlyIn(item, amount);
        return;
    }
    vfx->StartVFXSpawnItem(RewardItemName(item), icons, amount, icons);
    vfx->DeactivePopUpByTime(kPopUpSeconds);
}

// Goes through the collection rather than the record, because only the collection calls onChanged,
// which SkinDataController sets to save the file.
void Unlock(const SkinSO& skin) {
    SkinDataController::Instance()->SkinCollection().UnlockSkin(skin.Id());
}

}  // namespace

void RewardSO::ClaimReward() const {
    switch (rewardType) {
        case hexfall::RewardType::Coin:
            // An amount of 0 or less returns without a fly-in, so the popup timer is not started
            // either.
            if (rewardAmount > 0) FlyIn(RewardItem::Coin, 10, rewardAmount);
            return;
        case hexfall::RewardType::Gem:
            if (rewardAmount > 0) FlyIn(RewardItem::Gem, 5, rewardAmount);
            return;
        case hexfall::RewardType::Theme:
            if (rewardTheme) Unlock(*rewardTheme);
            return;
        case hexfall::RewardType::Background:
            if (rewardBackground) Unlock(*rewardBackground);
            return;
        case hexfall::RewardType::Helper: {
            if (rewardAmount <= 0) return;
            // Booster kinds with no fly-in item credit nothing here; the popup is still timed to
            // close.
            if (const auto item = RewardItemOfHelper(helperReward)) {
                FlyIn(*item, 1, rewardAmount);
            } else if (VFXRewardController* vfx = VFXRewardController::Instance()) {
                vfx->DeactivePopUpByTime(kPopUpSeconds);
            }
            return;
        }
    }
}

RewardCatalogue RewardCatalogue::Load(const std::string& folder) {
    RewardCatalogue cat;
    // Loaded once for all files, since each reward looks up its theme and background in it by id.
    const SkinCatalogue skins = SkinCatalogue::Load();
    for (const std::string& file : engine::Resources::ListFiles(folder, ".json")) {
        const std::string rel = folder + "/" + std::filesystem::path(file).filename().string();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The try covers a whole file, not one entry. If the second of three entries throws, the
        // first stays in the catalogue, the third is not read, and the loop goes on to the next
        // file.
        try {
            const json doc = json::parse(text.str());
            const json list = doc.is_array() ? doc : json::array({doc});
            for (const json& entry : list) {
                auto reward = ReadReward(entry, skins);
                // emplace does not overwrite, so the first definition of an id wins and later ones
                // are only logged.
                if (!cat.byId_.emplace(reward->id, reward).second)
                    Debug::LogWarning("Reward data: id " + reward->id + " repeated in " + rel);
            }
        } catch (const std::exception& e) {
            Debug::LogError("Reward data: " + rel + " is unreadable: " + e.what());
        }
    }
    return cat;
}

const RewardCatalogue& RewardCatalogue::Shared() {
    static std::unique_ptr<RewardCatalogue> shared;
    // A static initialiser runs once, so the reset hook is registered a single time however often
    // the catalogue is reloaded. After a reset the next call reads the folder again, and
    // references returned earlier no longer hold.
    static const bool registered = (RegisterStaticReset([] { shared.reset(); }), true);
    (void)registered;
    if (!shared) shared = std::make_unique<RewardCatalogue>(Load());
    return *shared;
}

std::shared_ptr<const RewardSO> RewardCatalogue::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

}  // namespace hexfall
