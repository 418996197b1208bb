#pragma once
// Base of every engine object, and Ref<T>: a weak handle that reads as none once its target is destroyed.

#include <cassert>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Ref to it; outlives the object.
struct LifeBlock {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Unique for the run, never reused.
    int GetInstanceID() const { return instanceId_; }
    // False once the object has been destroyed (the end of the frame it was destroyed in).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeBlock>& life() const { return life_; }

protected:
    // Called by the owner right before deletion: every Ref now reads as none.
    void MarkDead() { life_->alive = false; }
    friend class Scene;
    friend class GameObject;

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<LifeBlock> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) : ptr_(target) {  // NOLINT: a pointer converts to a handle
        if (target) life_ = static_cast<const Object*>(target)->life();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : life_(other.lifeBlock()), ptr_(other.raw()) {}  // NOLINT

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    // The target, or nullptr once destroyed.
    T* get() const { return *this ? ptr_ : nullptr; }
    // Asserts in debug builds; a release build gets nullptr (a clean crash, never a freed object).
    T* operator->() const {
        assert(*this && "Ref to a destroyed object");
        return get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<LifeBlock>& lifeBlock() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::shared_ptr<LifeBlock> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
