/*
 * Keeps the component list and the object's own active flag, and reports each change to the
 * current World, which handles the consequences for the hierarchy and the lifecycle. The name and
 * tag lookups walk the World's objects, and the small Scene methods live here too.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) {
    setName(std::move(name));
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    // The Transform bypasses Attach, so the World is not told of it; it is marked as awake
    // already.
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // All components are marked dead before the first is freed, so a Ref between siblings already
    // reads as none in their destructors.
    for (auto& c : components_) c->MarkDead();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    // Comes last, since the World needs the component to be linked and in the list.
    World::Current()->OnComponentAttached(ref);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::Current()->RefreshActive(*this);
}

void GameObject::OnParentChanged() { World::Current()->OnParentChanged(*this); }

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    World::Current()->ForEachObject([&](GameObject& go) {
        // The walk cannot stop early, so later matches are ignored to keep the first.
        if (!found && go.activeInHierarchy() && !go.destroyPending() && go.name() == name) found = &go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::Current()->ForEachObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && !go.destroyPending() && go.tag() == tag) found = &go;
    });
    return found;
}

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
