/*
 * Runs the life of objects and components in two scenes: the active one, replaced on a load, and a
 * persistent one that outlasts it. Attaching a component registers it and wakes it, or queues it
 * while a build is open; waking leads to Awake, OnEnable and a queued Start, and only started
 * components get the update calls. Destroys, asynchronous loads and routine stops are recorded
 * first and carried out later, in EndOfFrame or RunRoutines, so that index walks over the shared
 * lists stay valid while callbacks change them.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

// The newest World becomes the one that Current and the free functions use, even while an older
// one still lives.
World::World()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    g_current = this;
}

// DestroyAll comes before the pointer is cleared so that OnDestroy code can still reach this world
// through Current. The comparison keeps the end of an older World from unsetting a newer one.
World::~World() {
    DestroyAll();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() {
    assert(g_current && "no World: create an App first");
    return g_current;
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    // A child starts in its parent's scene, so parenting it below needs no move between scenes.
    // Anything without a parent goes to the active scene, even when a persistent object creates
    // it.
    Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : *active_;
    auto go = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *go;
    ref.scene_ = &scene;
    scene.objects_.push_back(std::move(go));
    // With false, the local position, rotation and scale keep their defaults relative to the
    // parent instead of being rewritten to hold the world pose.
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

// Builds nest: while the depth is above zero, attached components are queued in pendingWake_
// rather than woken, so their Awake does not see a half-built object. Each BeginBuild needs its
// EndBuild, or waking stays held back.
void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    // Take the list first: a component's Awake may build a prefab, whose own EndBuild must wake only its
    // own components (not ours, which would get OnEnable before their Awake has returned).
    std::vector<Ref<Component>> waking;
    waking.swap(pendingWake_);
    for (auto& ref : waking) {
        Component* c = ref.get();
        // An Awake earlier in this list may have destroyed or deactivated a later component. An
        // inactive one is passed over here and gets its Awake when UpdateHierarchy first finds its
        // object active.
        if (c && !c->destroyPending_ && c->gameObject().activeInHierarchy()) Wake(*c);
    }
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    BeginBuild();
    GameObject& go = CreateGameObject(prefab.name + "(Clone)", parent);
    if (prefab.build) prefab.build(go);
    EndBuild();
    return go;
}

void World::RegisterPrefab(Prefab prefab) {
    // The key is copied out first because moving the prefab may empty its name. A second prefab of
    // the same name replaces the first.
    std::string key = prefab.name;
    prefabs_[key] = std::move(prefab);
}

const Prefab* World::FindPrefab(const std::string& name) const {
    auto it = prefabs_.find(name);
    return it == prefabs_.end() ? nullptr : &it->second;
}

// Queues the target for EndOfFrame instead of freeing it here. With a delay of 0.5 at time 2.0, it
// dies at the first end of frame where the time is 2.5 or more. A repeated request adds another
// entry, which is dropped once the target is dead.
void World::Destroy(Object& target, float delaySeconds) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        if (go->destroyPending_) return;
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        if (c->destroyPending_) return;
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject");
            return;
        }
    }
    if (delaySeconds <= 0) {
        // From now on the target gets no OnEnable or Start (so a duplicate that removes itself while waking
        // never runs) and lookups skip it; it keeps its updates and stays readable until the end of frame.
        if (auto* go = dynamic_cast<GameObject*>(&target)) {
            // Children and their components are marked too, since destroying the parent ends them
            // all. A delayed destroy skips this marking, so its target can still wake and start in
            // the meantime.
            std::function<void(GameObject&)> mark = [&](GameObject& g) {
                g.destroyRequested_ = true;
                for (auto& c : g.components_) c->destroyRequested_ = true;
                for (Transform* t : g.transform().children()) mark(t->gameObject());
            };
            mark(*go);
        } else if (auto* c = dynamic_cast<Component*>(&target)) {
            c->destroyRequested_ = true;
        }
    }
    destroys_.push_back({Ref<Object>(&target), Time::time + std::max(0.f, delaySeconds)});
}

void World::DontDestroyOnLoad(GameObject& go) {
    if (go.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects");
        return;
    }
    MoveToScene(go, *persistent_);
}

void World::MoveToScene(GameObject& root, Scene& to) {
    // Move the object and all its descendants (which may still sit in other scenes), keeping creation order.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        // An object already in the target scene is not moved, but its children are still visited.
        if (g.scene_ != &to) subtree.push_back(&g);
        for (Transform* t : g.transform().children()) collect(t->gameObject());
    };
    collect(root);
    for (Scene* from : {active_.get(), persistent_.get()}) {
        if (from == &to) continue;
        // Walking the source list, not the subtree, is what keeps creation order: moved objects
        // are appended in the order they stood in it.
        auto& src = from->objects_;
        for (auto it = src.begin(); it != src.end();) {
            if (std::find(subtree.begin(), subtree.end(), it->get()) != subtree.end()) {
                (*it)->scene_ = &to;
                to.objects_.push_back(std::move(*it));
                it = src.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void World::OnParentChanged(GameObject& go) {
    // A child lives in its parent's scene: otherwise unloading one scene would reach into the other
    // through the hierarchy.
    if (Transform* parent = go.transform().parent())
        if (Scene* s = parent->gameObject().scene_; s && s != go.scene_) MoveToScene(go, *s);
    RefreshActive(go);
}

Scene& World::activeScene() { return *active_; }

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (auto* scene : {active_.get(), persistent_.get()}) {
        // Index walk: fn may create objects.
        for (size_t i = 0; i < scene->objects_.size(); ++i) fn(*scene->objects_[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Component lifecycle

void World::OnComponentAttached(Component& c) {
    // The index lets Unregister find the slot without a search; CompactRegistry renumbers it when
    // gaps are closed.
    c.registryIndex_ = registry_.size();
    registry_.push_back(&c);
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(&c);
        return;
    }
    if (c.gameObject().activeInHierarchy()) Wake(c);
}

// The flags make repeated calls idle: awoken_ allows one Awake in a lifetime, and notifiedEnabled_
// one OnEnable until Sleep clears it. A disabled component still gets its Awake here, but no
// OnEnable.
void World::Wake(Component& c) {
    if (c.destroyPending_ || c.gameObject().destroyPending_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake because that call may have disabled, deactivated or destroyed the
    // component.
    if (c.enabled_ && !c.notifiedEnabled_ && !c.destroyPending_ && !c.destroyRequested_ &&
        c.gameObject().activeInHierarchy()) {
        c.notifiedEnabled_ = true;
        // Queued before OnEnable runs, so components first woken from inside OnEnable get their
        // Start after this one. Disabling and enabling again before the first Start can queue it
        // twice; RunPendingStarts skips the second entry through started_.
        if (!c.started_) pendingStart_.emplace_back(&c);
        c.OnEnable();
    }
}

void World::Sleep(Component& c) {
    if (!c.notifiedEnabled_) return;
    // Cleared before the callback, so an OnDisable that leads back here finds nothing to do.
    // Routines are stopped, not paused: enabling the component later does not resume them.
    c.notifiedEnabled_ = false;
    StopRoutinesOf(c);
    c.OnDisable();
}

void World::SetComponentEnabled(Component& c, bool value) {
    if (c.enabled_ == value) return;
    c.enabled_ = value;
    // On an inactive object only the flag is stored; Wake reads it once the object becomes active.
    if (!c.gameObject().activeInHierarchy() || c.destroyPending_ || c.gameObject().destroyPending_) return;
    if (value) {
        if (buildDepth_ > 0 && !c.awoken_) return;  // woken at EndBuild
        Wake(c);
    } else {
        Sleep(c);
    }
}

void World::RefreshActive(GameObject& go) {
    Transform* parent = go.transform().parent();
    UpdateHierarchy(go, parent ? parent->gameObject().activeInHierarchy() : true);
}

// An object is active only when its own flag and its parent's state both allow it, so switching
// one object off puts its whole subtree to sleep without touching the children's own flags.
// Indexes are used because callbacks may add components or children during the walk.
void World::UpdateHierarchy(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        for (size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            if (now) {
                if (buildDepth_ > 0 && !c.awoken_) continue;  // woken at EndBuild
                Wake(c);
            } else {
                Sleep(c);
            }
            // The nested update has already dealt with the components and children for the newer
            // state; going on with the old value would undo part of it.
            if (go.activeInHierarchy_ != now) return;  // a callback flipped it again
        }
    }
    for (size_t i = 0; i < go.transform().children().size(); ++i)
        UpdateHierarchy(go.transform().children()[i]->gameObject(), now);
}

void World::RunPendingStarts() {
    // Start may add components that need a Start too; walk by index until none is left.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        // A component disabled before its turn is dropped here without a Start. As started_ stays
        // false, Wake queues it again on the next enable.
        if (!c || c->started_ || c->destroyPending_ || c->destroyRequested_ || !c->notifiedEnabled_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void World::FixedUpdate() {
    // The count is taken up front, so a component attached during this pass waits for a later one.
    // Removed components leave a null slot, which keeps the indexes steady until CompactRegistry.
    // Update and LateUpdate walk the same way.
    for (size_t i = 0, n = registry_.size(); i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->notifiedEnabled_ && c->started_ && !c->destroyPending_) c->FixedUpdate();
    }
}

void World::Update() {
    for (size_t i = 0, n = registry_.size(); i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->notifiedEnabled_ && c->started_ && !c->destroyPending_) c->Update();
    }
}

void World::LateUpdate() {
    for (size_t i = 0, n = registry_.size(); i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->notifiedEnabled_ && c->started_ && !c->destroyPending_) c->LateUpdate();
    }
}

void World::BroadcastApplicationQuit() {
    // Tests awoken_, so disabled components hear of the quit as well; the pause call goes just to
    // enabled ones.
    for (size_t i = 0, n = registry_.size(); i < n; ++i)
        if (Component* c = registry_[i]; c && c->awoken_) c->OnApplicationQuit();
}

void World::BroadcastApplicationPause(bool paused) {
    for (size_t i = 0, n = registry_.size(); i < n; ++i)
        if (Component* c = registry_[i]; c && c->notifiedEnabled_) c->OnApplicationPause(paused);
}

// ---------------------------------------------------------------------------------------------
// Routines and delayed calls

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    // Awake comes right before OnEnable: a routine started there belongs to a component about to be enabled.
    const bool inAwake = owner.awoken_ && owner.enabled_ && owner.gameObject().activeInHierarchy();
    if (!(owner.isActiveAndEnabled() || inAwake) || owner.destroyPending_) {
        Debug::LogWarning("Coroutine couldn't be started because the component '" + owner.gameObject().name() +
                          "' is inactive or disabled");
        return {};
    }
    RoutineHandle handle{nextRoutineId_++};
    auto r = std::make_unique<Routine>(std::move(routine));
    // The entry goes in before the body runs, with no routine yet and running set, so that a stop
    // requested from inside Begin has something to mark.
    routines_.push_back({handle, Ref<Component>(&owner), nullptr, true, false});
    // The entry may move while the body runs (a nested StartCoroutine); keep the routine outside it.
    bool finished = r->Begin();
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.handle == handle; });
    if (it == routines_.end()) return handle;  // cannot happen: entries are erased only by the step
    it->running = false;
    // A routine that ended or was stopped during its first step leaves the list at once. The
    // caller still gets its handle, for which IsRoutineRunning returns false.
    if (finished || it->stopped) {
        routines_.erase(it);
    } else {
        it->routine = std::move(r);
    }
    return handle;
}

// Only sets a flag: erasing here would shift the entries under a RunRoutines walk, whose final
// sweep removes them instead.
void World::StopRoutine(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e.handle == handle) e.stopped = true;
}

void World::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner.raw() == &owner) e.stopped = true;
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& e : routines_)
        if (e.handle == handle) return !e.stopped;
    return false;
}

// A negative delay counts as zero. Even then fn does not run here but in a RunRoutines call.
void World::AddInvoke(Component& owner, std::function<void()> fn, float delay) {
    invokes_.push_back({Ref<Component>(&owner), std::move(fn), Time::time + std::max(0.f, delay)});
}

void World::CancelInvokesOf(const Component& owner) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.owner.raw() == &owner; });
}

void World::RunRoutines() {
    auto isRunning = [this](RoutineHandle h) { return IsRoutineRunning(h); };
    // n keeps routines started during this pass out of it; their first step already ran in
    // StartRoutine.
    for (size_t i = 0, n = routines_.size(); i < n && i < routines_.size(); ++i) {
        if (routines_[i].stopped || !routines_[i].routine) continue;
        if (!routines_[i].owner || !routines_[i].owner->isActiveAndEnabled()) {
            routines_[i].stopped = true;
            continue;
        }
        routines_[i].running = true;
        std::unique_ptr<Routine> r = std::move(routines_[i].routine);
        RoutineHandle h = routines_[i].handle;
        bool finished = r->Step(isRunning);
        // The vector may have grown while the routine ran; find the entry again.
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.handle == h; });
        it->running = false;
        if (finished)
            it->stopped = true;
        else
            it->routine = std::move(r);
    }
    // An entry still marked running is kept even when stopped, because the code running it will
    // look it up by handle again.
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.running; });

    // Delayed calls due by now, in the order they were made.
    std::vector<InvokeEntry> due;
    // Due calls leave the list before the first of them runs, so a callback may add entries
    // without upsetting this walk. One that adds itself again with zero delay waits for the next
    // RunRoutines instead of looping.
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (!it->owner) {
            it = invokes_.erase(it);
        } else if (Time::time >= it->time) {
            due.push_back(std::move(*it));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    // An earlier call in the batch may have ended this owner, so it is tested again.
    for (auto& e : due)
        if (e.owner) e.fn();
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Unregister(Component& c) {
    if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
        registry_[c.registryIndex_] = nullptr;
        registryDirty_ = true;
    }
    StopRoutinesOf(c);
    CancelInvokesOf(c);
}

// Setting destroyPending_ first keeps OnDisable and OnDestroy from waking the component again.
// MarkDead must come before the erase, which frees c; nothing may touch c after that.
void World::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    c.destroyPending_ = true;
    Sleep(c);
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
    c.MarkDead();
    std::erase_if(go.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Works in passes over the whole subtree: flag, disable, OnDestroy, unregister, free. Each pass
// finishes for all objects before the next begins, so an OnDisable or OnDestroy can still reach
// parents and children that are going too.
void World::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        subtree.push_back(&g);
        for (Transform* t : g.transform().children()) collect(t->gameObject());
    };
    collect(root);
    for (GameObject* g : subtree) g->destroyPending_ = true;
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i) Sleep(*g->components_[i]);
    // Siblings stay reachable (GetComponent) from every OnDestroy of the object; the object's own flag
    // keeps them from waking again meanwhile.
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            // A component that never woke gets no OnDestroy, which keeps the call paired with
            // Awake.
            if (c.awoken_) c.OnDestroy();
        }
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            c->destroyPending_ = true;
            Unregister(*c);
            c->MarkDead();
        }
        g->MarkDead();
    }
    // The surviving parent must drop its pointer before the root is freed below.
    if (Transform* p = root.transform().parent()) std::erase(p->children_, &root.transform());
    root.transform().parent_ = nullptr;
    for (GameObject* g : subtree) {
        Scene* s = g->scene_;
        std::erase_if(s->objects_, [&](const std::unique_ptr<GameObject>& o) { return o.get() == g; });
    }
}

// Closing the gaps moves components to new indexes, so this must not run inside an update pass.
void World::CompactRegistry() {
    if (!registryDirty_) return;
    std::erase(registry_, nullptr);
    for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
    registryDirty_ = false;
}

void World::EndOfFrame() {
    // Deferred destroys whose time has come, in request order. An OnDestroy may destroy more: those go
    // in this same end of frame (a few rounds at most; a chain longer than that waits a frame).
    for (int round = 0; round < 8; ++round) {
        std::vector<Ref<Object>> due;
        for (auto it = destroys_.begin(); it != destroys_.end();) {
            if (!it->target) {
                it = destroys_.erase(it);
            } else if (Time::time >= it->time) {
                // Taken off the list before anything dies, since an OnDestroy may push new
                // requests into destroys_.
                due.push_back(it->target);
                it = destroys_.erase(it);
            } else {
                ++it;
            }
        }
        if (due.empty()) break;
        for (auto& r : due) {
            if (!r) continue;  // died with an earlier parent
            if (auto* go = dynamic_cast<GameObject*>(r.get()))
                DestroyObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(r.get()))
                DestroyComponentNow(*c);
        }
    }

    // Scene loads: reach 0.9 the frame they are requested, activate once allowed. A load requested while
    // a scene activates (from its builder or Awake) waits for the next frame, so the scene it replaces
    // gets its Start and a frame.
    const size_t requested = loads_.size();
    for (size_t i = 0; i < requested; ++i) {
        // This reference survives a load requested during activation, because loads_ holds
        // pointers and only those move when it grows.
        AsyncOperation& op = *loads_[i];
        if (op.isDone) continue;
        op.progress = 0.9f;
        // Only the last request can activate: with A, B and C waiting, A and B stay at 0.9 while C
        // replaces the scene.
        if (op.allowSceneActivation && i + 1 == requested) ActivateScene(op);
    }
    // Callers hold operations by reference: free only those done, and never the newest done one. A load
    // overtaken by a newer one never activates but stays readable.
    if (requested > 1) {
        size_t newestDone = loads_.size();
        for (size_t i = loads_.size(); i-- > 0;)
            if (loads_[i]->isDone) {
                newestDone = i;
                break;
            }
        // Going downwards, an erase does not shift the entries still to be visited. For done,
        // waiting, done, done, newestDone is 3 and entries 2 and 0 are erased.
        for (size_t i = newestDone; i-- > 0;)
            if (loads_[i]->isDone) loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    CompactRegistry();
}

void World::DestroyAll() {
    for (auto* scene : {active_.get(), persistent_.get()}) {
        // The front is read afresh each time, since destroying a root removes its whole subtree
        // and an OnDestroy may create objects that must go too.
        while (!scene->objects_.empty()) {
            GameObject* root = scene->objects_.front().get();
            while (root->transform().parent()) root = &root->transform().parent()->gameObject();
            DestroyObjectNow(*root);
        }
    }
    routines_.clear();
    invokes_.clear();
    destroys_.clear();
    pendingStart_.clear();
    pendingWake_.clear();
    CompactRegistry();
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

AsyncOperation& World::LoadSceneAsync(std::string name) {
    auto op = std::make_unique<AsyncOperation>();
    op->sceneName_ = std::move(name);
    op->requestedFrame_ = Time::frameCount;
    loads_.push_back(std::move(op));
    return *loads_.back();
}

// For a registered scene the swap is over on return, without waiting for EndOfFrame, so pointers
// to objects of the old active scene are then dead.
void World::LoadSceneNow(const std::string& name) {
    AsyncOperation op;
    op.sceneName_ = name;
    ActivateScene(op);
}

void World::ActivateScene(AsyncOperation& op) {
    auto it = builders_.find(op.sceneName_);
    if (it == builders_.end()) {
        Debug::LogError("Scene '" + op.sceneName_ + "' couldn't be loaded because it has not been registered");
        // Marked done even on failure, so code waiting on isDone does not wait forever. The
        // current scene is left as it was.
        op.isDone = true;
        op.progress = 1;
        return;
    }
    // Listeners run while the old scene's objects still exist.
    sceneUnloading.Invoke(*active_);
    while (!active_->objects_.empty()) {
        GameObject* root = active_->objects_.front().get();
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        DestroyObjectNow(*root);
    }
    active_->isLoaded = false;
    // The new scene becomes active before its builder runs, so objects the builder creates without
    // a parent land in it.
    active_ = std::make_unique<Scene>(op.sceneName_);
    // Holds back each Awake until the builder has returned, so it can find objects created after
    // its own.
    BeginBuild();
    it->second(*active_);
    EndBuild();
    op.progress = 1;
    op.isDone = true;
    sceneActivated.Invoke(*active_);
}

// ---------------------------------------------------------------------------------------------
// Free functions

GameObject& CreateGameObject(std::string name, Transform* parent) {
    return World::Current()->CreateGameObject(std::move(name), parent);
}
void Destroy(Object& target, float delaySeconds) { World::Current()->Destroy(target, delaySeconds); }
void DontDestroyOnLoad(GameObject& go) { World::Current()->DontDestroyOnLoad(go); }
GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    return World::Current()->Instantiate(prefab, parent);
}
// An unknown name is logged and gives nullptr, so callers must test the result.
GameObject* InstantiateByName(const std::string& prefabName, Transform* parent) {
    const Prefab* p = World::Current()->FindPrefab(prefabName);
    if (!p) {
        Debug::LogError("No prefab named '" + prefabName + "'");
        return nullptr;
    }
    return &World::Current()->Instantiate(*p, parent);
}

}  // namespace engine
