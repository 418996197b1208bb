#pragma once
// RowPool: the pool of list rows of the achievement and mission pages. A new row is a copy of the row
// template under the list's parent; a row is shown when taken and hidden when given back; giving a row
// back twice is refused (logged). Room for 6 rows at first, at most 10000 kept.

#include <memory>

#include "engine/pool/ObjectPool.h"
#include "game/Common.h"

namespace hexfall {

class RowPool final {
public:
    RowPool(Prefab rowTemplate, Ref<Transform> parent);
    ~RowPool();
    RowPool(const RowPool&) = delete;
    RowPool& operator=(const RowPool&) = delete;

    // A shown row (a kept one, or a new copy).
    Ref<GameObject> Get();
    // Hides the row and keeps it; false when it was already given back.
    bool Release(const Ref<GameObject>& row);
    // Copies made so far and not dropped.
    int CountAll() const { return pool_.CountAll(); }

private:
    Prefab template_;
    Ref<Transform> parent_;
    // Cleared while the page is torn down: its rows then go with their parent, not with the pool.
    std::shared_ptr<bool> mayDestroy_ = std::make_shared<bool>(true);
    engine::ObjectPool<Ref<GameObject>> pool_;
};

}  // namespace hexfall
