/*
 * Open and close share one tween handle, so at most one scale move drives the panel. Opening
 * chains two tweens, the overshoot and the settling, while closing runs one and does its switching
 * off in the completion callback. Configure only replaces the settings, which are read when a
 * tween is created, so it affects later moves and not a running one.
 */
#include "game/menu/PopUpUIController.h"

#include <nlohmann/json.hpp>

#include "engine/tween/Tweens.h"

namespace hexfall {

namespace {

void ReadSeconds(const nlohmann::json& config, const char* key, float& value) {
    // An absent key is normal and passes silently; only a present but unusable value is logged.
    // Zero is accepted as a duration.
    if (!config.contains(key)) return;
    if (config[key].is_number() && config[key].get<float>() >= 0)
        value = config[key].get<float>();
    else
        Debug::LogWarning(std::string("Popup setting \"") + key + "\" is not a duration; kept the default");
}

}  // namespace

void PopUpUIController::Configure(const nlohmann::json& config) {
    if (!config.is_object()) return;
    if (config.contains("moveType")) {
        if (config["moveType"].is_string())
            moveType = EaseFromName(config["moveType"].get<std::string>());
        else
            Debug::LogWarning("Popup setting \"moveType\" is not an ease name; kept the default");
    }
    if (config.contains("size")) {
        const nlohmann::json& s = config["size"];
        if (s.is_array() && s.size() == 3 && s[0].is_number() && s[1].is_number() && s[2].is_number())
            size = {s[0].get<float>(), s[1].get<float>(), s[2].get<float>()};
        else
            Debug::LogWarning("Popup setting \"size\" is not three numbers; kept the default");
    }
    ReadSeconds(config, "durationOn", durationOn);
    ReadSeconds(config, "durationOff", durationOff);
}

// The tweens target this component (not only its transform): their callbacks use it, so they must stop
// when it goes, even if the object stays.
void PopUpUIController::KillScale() {
    scaleTween_.Kill();
    scaleTween_ = {};
}

void PopUpUIController::OnEnable() {
    KillScale();
    Transform& t = transform();
    scaleTween_ = TweenScale(t, size, durationOn).SetEase(moveType).SetUpdate(true).SetTarget(*this);
    // The settling tween goes into the same handle, so a close during either phase stops whichever
    // one is running.
    scaleTween_.OnComplete([this] {
        scaleTween_ = TweenScale(transform(), Vector3{1, 1, 1}, kSettleDuration)
                          .SetEase(moveType)
                          .SetUpdate(true)
                          .SetTarget(*this);
    });
}

void PopUpUIController::OnTurnOff() {
    // An opening still under way would otherwise work against the shrink, and its callback would
    // start the settling tween.
    KillScale();
    // Read after the kill, so it is the scale at that moment: closing at 1.1 puts 1.1 back
    // afterwards.
    const Vector3 restScale = transform().localScale();
    scaleTween_ =
        TweenScale(transform(), Vector3{0, 0, 1}, durationOff).SetEase(moveType).SetUpdate(true).SetTarget(*this);
    scaleTween_.OnComplete([this, restScale] {
        scaleTween_ = {};
        GameObject* off = objectToTurnOff ? objectToTurnOff.get() : &gameObject();
        off->SetActive(false);
        // The next opening starts from this scale; without the reset it would start from (0, 0,
        // 1).
        transform().setLocalScale(restScale);
    });
}

}  // namespace hexfall
