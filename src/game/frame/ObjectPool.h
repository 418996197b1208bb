#pragma once
// ObjectPool: inactive copies of configured templates, handed out by template name.
// Copies are named template name + "(Clone)" and parented to the pool's object; the pool never
// destroys them. One pool per scene; it is not kept across scene loads.

#include <string>
#include <vector>

#include "game/Common.h"

namespace hexfall {

// One template of the pool: `count` copies made at start-up, more on demand when `expandable`.
struct Preallocation {
    Prefab gameObject;
    int count = 0;
    bool expandable = false;
};

class ObjectPool final : public Component {
  public:
    // The registered pool, or nullptr.
    static ObjectPool* Instance();

    // Authored templates, read when the pool wakes.
    std::vector<Preallocation> preAllocations;

    // Activates and returns the first inactive copy of that template name, else a new copy of an
    // expandable template of that name; nullptr when neither exists.
    GameObject* GetObject(const std::string& name);
    // Deactivates every active copy of that template name.
    void DeleteActiveObject(const std::string& name);
    // Makes one inactive copy of the template under the pool's object and returns it.
    GameObject& CreateObject(const Prefab& prefabTemplate);
    // Every copy made so far, in creation order (copies destroyed elsewhere read as none).
    const std::vector<Ref<GameObject>>& pooledGobjects() const { return pooledGobjects_; }

  protected:
    void Awake() override;

  private:
    // Copies destroyed outside the pool are dropped from the list as they are met.
    void DropDestroyedCopies();

    std::vector<Ref<GameObject>> pooledGobjects_;
};

}  // namespace hexfall
