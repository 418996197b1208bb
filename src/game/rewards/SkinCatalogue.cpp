/*
 * Builds the skin catalogue in three passes whose order matters: skins first, then themes that
 * refer to them, then the ordered list that may name either. All definitions land in one id map,
 * and themes and the list share its objects rather than copying them. A file that fails is logged
 * and left behind without stopping the others.
 */
#include "game/rewards/SkinCatalogue.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace hexfall {
namespace {

using json = nlohmann::json;

// Returns whether the key was present; when it is not, out keeps its default. Names are matched by
// position, so "BACKGROUND" in kSkinTypes becomes value 1 and each table must keep its enum's
// order. An unknown name throws.
template <class E, size_t N>
bool EnumFromName(const json& j, const char* key, const char* const (&names)[N], E& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_number_integer()) {
        out = static_cast<E>(it->get<int>());
        return true;
    }
    const std::string text = it->get<std::string>();
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    throw std::runtime_error(std::string("unknown ") + key + " '" + text + "'");
}

const char* const kSkinTypes[] = {"BALL", "BACKGROUND", "MENUBACKGROUND"};
const char* const kColors[] = {"None", "Blue", "Green", "Yellow", "Red", "Orange", "Violet", "Pink", "Cyan"};
const char* const kTypes[] = {"Normal", "Bomb", "Firework",  "Rainbow", "Ziczac",
                              "Blast",  "Rock", "Lightning", "Web",     "Grass"};

// Fills the fields shared by skins, balls and themes. Only "id" is required, and it must be read
// before "assetName", which falls back to it.
void ReadCommon(const json& j, SkinSO& s) {
    s.id = j.at("id").get<std::string>();
    s.name = j.value("name", std::string());
    s.vieName = j.value("vieName", std::string());
    EnumFromName(j, "skinType", kSkinTypes, s.skinType);
    s.goldPrice = j.value("goldPrice", 0);
    s.gemPrice = j.value("gemPrice", 0);
    s.canUnlockByAds = j.value("canUnlockByAds", false);
    s.isHidden = j.value("isHidden", false);
    s.assetName = j.value("assetName", s.id);
    const std::string sprite = j.value("sprite", std::string());
    if (!sprite.empty()) s.sprite = engine::Sprite::Load(sprite);
}

std::shared_ptr<SkinSO> ReadSkin(const json& j) {
    // Having either key makes the entry a SkinBallSO; there is no explicit kind field. An entry
    // with only "ballType" is still a ball and keeps the default color.
    if (j.contains("color") || j.contains("ballType")) {
        auto ball = std::make_shared<SkinBallSO>();
        ReadCommon(j, *ball);
        EnumFromName(j, "color", kColors, ball->color);
        EnumFromName(j, "ballType", kTypes, ball->ballType);
        return ball;
    }
    auto skin = std::make_shared<SkinSO>();
    ReadCommon(j, *skin);
    return skin;
}

// path: a full path, as the folder listing gives them.
std::optional<json> ReadJson(const std::string& path) {
    const std::string relative = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Skin data: cannot read " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Read and parse failures both give an empty result, already logged, so Load only has to skip
    // the file.
    try {
        return json::parse(text.str());
    } catch (const std::exception& e) {
        Debug::LogError("Skin data: " + relative + " is not JSON: " + e.what());
        return std::nullopt;
    }
}

std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace

SkinCatalogue SkinCatalogue::Load(const std::string& skinFolder, const std::string& themeFolder) {
    SkinCatalogue cat;
    std::vector<std::string> order;
    // The first definition of an id is kept. As skins are added before themes, a theme that reuses
    // a skin's id is the one dropped.
    auto add = [&](std::shared_ptr<const SkinSO> s, const std::string& where) {
        if (!cat.byId.emplace(s->id, s).second)
            Debug::LogWarning("Skin data: id " + s->id + " repeated in " + where);
    };
    for (const std::string& file : engine::Resources::ListFiles(skinFolder, ".json")) {
        const std::string rel = skinFolder + "/" + Stem(file);
        auto doc = ReadJson(file);
        if (!doc) continue;
        try {
            // This object is the ordered list, not a skin. Its ids are only stored here, because
            // they may name skins from files not yet read, or themes. If several files carry the
            // key, the last one listed replaces the earlier ones.
            if (doc->is_object() && doc->contains("skinDatas")) {
                order = doc->at("skinDatas").get<std::vector<std::string>>();
                continue;
            }
            const json list = doc->is_array() ? *doc : json::array({*doc});
            // Entries are added one by one, so those before a broken entry remain and those after
            // it are not read.
            for (const json& entry : list) add(ReadSkin(entry), rel);
        } catch (const std::exception& e) {
            Debug::LogError("Skin data: " + rel + ": " + e.what());
        }
    }
    // Themes name their skins by id, so they are read once every skin is known.
    for (const std::string& file : engine::Resources::ListFiles(themeFolder, ".json")) {
        const std::string rel = themeFolder + "/" + Stem(file);
        auto doc = ReadJson(file);
        if (!doc) continue;
        try {
            auto theme = std::make_shared<ThemeSO>();
            ReadCommon(*doc, *theme);
            // Replaces the fallback set by ReadCommon: a theme without "assetName" takes its file
            // name, not its id. For example, Candy.json with id "T1" gives "Candy".
            theme->assetName = doc->value("assetName", Stem(file));
            // "skins" is required. If it is missing, at() throws before add is reached, so no
            // half-built theme enters the catalogue. An unknown member id only shortens the theme.
            for (const std::string& id : doc->at("skins").get<std::vector<std::string>>()) {
                auto it = cat.byId.find(id);
                if (it == cat.byId.end()) {
                    Debug::LogWarning("Skin data: theme " + theme->id + " names unknown skin " + id);
                    continue;
                }
                theme->skins.push_back(it->second);
            }
            add(theme, rel);
        } catch (const std::exception& e) {
            Debug::LogError("Skin data: " + rel + ": " + e.what());
        }
    }
    // Both folders are read by now, so an id that is not found is truly undefined. It is left out,
    // and the rest close up in order.
    for (const std::string& id : order) {
        auto it = cat.byId.find(id);
        if (it == cat.byId.end()) {
            Debug::LogWarning("Skin data: skinDatas names unknown skin " + id);
            continue;
        }
        cat.skinDatas.push_back(it->second);
    }
    return cat;
}

}  // namespace hexfall
