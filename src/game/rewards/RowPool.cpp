/*
 * Supplies the four callbacks that let the generic object pool create, show, hide and destroy list
 * rows. Get and Release pass straight through to the pool, and a flag shared with the destroy
 * callback switches destruction off during teardown.
 */
#include "game/rewards/RowPool.h"

namespace hexfall {
namespace {
constexpr int kDefaultCapacity = 6;
constexpr int kMaxKept = 10000;
}  // namespace

RowPool::RowPool(Prefab rowTemplate, Ref<Transform> parent)
    : template_(std::move(rowTemplate)),
      parent_(parent),
      pool_([this] { return Ref<GameObject>(&Instantiate(template_, parent_.get())); },
            [](const Ref<GameObject>& row) {
                if (row) row->SetActive(true);
            },
            [](const Ref<GameObject>& row) {
                if (row) row->SetActive(false);
            },
            [flag = mayDestroy_](const Ref<GameObject>& row) {
                // The lambda holds its own copy of the shared pointer, so it sees the change made
                // by the destructor. That body runs before the members are destroyed, hence before
                // pool_ can drop its rows.
                if (*flag && row) Destroy(*row);
            },
            true, kDefaultCapacity, kMaxKept) {}

RowPool::~RowPool() {
    *mayDestroy_ = false;
}

Ref<GameObject> RowPool::Get() {
    return pool_.Get();
}

bool RowPool::Release(const Ref<GameObject>& row) {
    return pool_.Release(row);
}

}  // namespace hexfall
