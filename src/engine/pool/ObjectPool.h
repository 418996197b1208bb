#pragma once
// ObjectPool<T>: keeps released copies for reuse instead of making new ones.
//   Get      hands out a kept copy (the last released) or makes a new one with create, then runs onGet
//   Release  runs onRelease and keeps the copy; past maxSize kept copies it is destroyed instead
//   Clear    destroys every kept copy (copies handed out stay theirs)
// With collectionCheck, releasing a copy the pool already keeps is refused with an error log, so one
// copy can never be handed out twice. T is a handle (Ref<X>, a pointer) compared with ==.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

template <class T>
class ObjectPool final {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(const T&)>;

    // defaultCapacity is the room reserved for kept copies (nothing is made until Get or Prewarm);
    // maxSize is how many released copies are kept at most.
    explicit ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                        bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)),
          check_(collectionCheck),
          maxSize_(std::max(1, maxSize)) {
        kept_.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A kept copy, or a new one; onGet runs on it either way.
    T Get() {
        T item;
        if (kept_.empty()) {
            item = create_();
            ++countAll_;
        } else {
            item = std::move(kept_.back());
            kept_.pop_back();
        }
        if (onGet_) onGet_(item);
        return item;
    }

    // Gives a copy back. A copy already kept is refused (logged); one past maxSize is destroyed.
    // Returns false when refused.
    bool Release(const T& item) {
        if (check_ && std::find(kept_.begin(), kept_.end(), item) != kept_.end()) {
            Debug::LogError(
                "ObjectPool: this copy was already released to the pool; the second release is ignored");
            return false;
        }
        if (onRelease_) onRelease_(item);
        if (static_cast<int>(kept_.size()) < maxSize_) {
            kept_.push_back(item);
        } else {
            --countAll_;
            if (onDestroy_) onDestroy_(item);
        }
        return true;
    }

    // Makes copies until `count` are kept, each released as if it had been handed out.
    void Prewarm(int count) {
        while (static_cast<int>(kept_.size()) < std::min(count, maxSize_)) {
            T item = create_();
            ++countAll_;
            if (onRelease_) onRelease_(item);
            kept_.push_back(std::move(item));
        }
    }

    // Destroys every kept copy; copies handed out are no longer counted.
    void Clear() {
        std::vector<T> kept;
        kept.swap(kept_);
        if (onDestroy_)
            for (const T& item : kept) onDestroy_(item);
        countAll_ = 0;
    }

    // Copies made and not destroyed (handed out or kept).
    int CountAll() const { return countAll_; }
    // Copies handed out and not given back.
    int CountActive() const { return countAll_ - CountInactive(); }
    // Copies kept for reuse.
    int CountInactive() const { return static_cast<int>(kept_.size()); }

private:
    Create create_;
    Action onGet_, onRelease_, onDestroy_;
    bool check_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> kept_;
};

}  // namespace engine
