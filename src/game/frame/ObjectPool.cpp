/*
 * Lends out copies of templates by switching them active and takes them back by switching them
 * inactive, so returning a copy destroys nothing. Awake fills one shared list, GetObject reuses an
 * inactive entry or extends the list, and DeleteActiveObject switches entries off by name. Copies
 * are matched by name alone, so a renamed copy is no longer found.
 */
#include "game/frame/ObjectPool.h"

#include "engine/core/Statics.h"

namespace hexfall {
namespace {
// The reset is registered on first use, whether Instance or Awake comes first.
Ref<ObjectPool>& InstanceSlot() {
    static Ref<ObjectPool> s_Instance;
    static const bool registered = (RegisterStaticReset([] { s_Instance = nullptr; }), true);
    (void)registered;
    return s_Instance;
}
}  // namespace

ObjectPool* ObjectPool::Instance() {
    return InstanceSlot().get();
}

void ObjectPool::Awake() {
    Ref<ObjectPool>& slot = InstanceSlot();
    // A second pool removes its whole object and returns before it makes any copies.
    if (slot && slot.get() != this) {
        Destroy(gameObject());
        return;
    }
    slot = this;
    pooledGobjects_.clear();
    for (const Preallocation& pre : preAllocations)
        for (int i = 0; i < pre.count; ++i) pooledGobjects_.emplace_back(&CreateObject(pre.gameObject));
}

GameObject* ObjectPool::GetObject(const std::string& name) {
    DropDestroyedCopies();
    const std::string cloneName = name + "(Clone)";
    for (const Ref<GameObject>& copy : pooledGobjects_) {
        if (!copy->activeSelf() && copy->name() == cloneName) {
            copy->SetActive(true);
            return copy.get();
        }
    }
    // The count does not cap growth: with count 2 and both copies active, a third request for an
    // expandable template makes a third copy.
    for (const Preallocation& pre : preAllocations) {
        if (pre.gameObject.name != name || !pre.expandable) continue;
        GameObject& made = CreateObject(pre.gameObject);
        pooledGobjects_.emplace_back(&made);
        made.SetActive(true);
        return &made;
    }
    return nullptr;
}

void ObjectPool::DeleteActiveObject(const std::string& name) {
    DropDestroyedCopies();
    const std::string cloneName = name + "(Clone)";
    // Index walk: a copy's OnDisable may ask the pool for another copy.
    for (size_t i = 0; i < pooledGobjects_.size(); ++i) {
        GameObject* copy = pooledGobjects_[i].get();
        if (copy && copy->activeSelf() && copy->name() == cloneName) copy->SetActive(false);
    }
}

GameObject& ObjectPool::CreateObject(const Prefab& prefabTemplate) {
    GameObject& copy = Instantiate(prefabTemplate, &transform());
    copy.SetActive(false);
    return copy;
}

void ObjectPool::DropDestroyedCopies() {
    // An object waiting to be destroyed is not null yet, so the pending flag is tested too;
    // otherwise GetObject could hand it out.
    std::erase_if(pooledGobjects_,
                  [](const Ref<GameObject>& copy) { return !copy || copy->destroyPending(); });
}

}  // namespace hexfall
