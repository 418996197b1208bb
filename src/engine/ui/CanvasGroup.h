#pragma once
// CanvasGroup: settings for a whole UI subtree. alpha multiplies the drawn alpha of every graphic on
// this object and below (nested groups multiply); interactable false makes every selectable below ignore
// the pointer; blocksRaycasts false lets the pointer pass through every graphic below. A group with
// ignoreParentGroups stops the walk up: groups above it do not apply to its subtree.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the enabled groups on go and above it add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& go);

}  // namespace engine
