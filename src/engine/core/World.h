#pragma once
// World: every live object, the component lifecycle, routines, delayed calls, deferred destruction and
// scene loading. The App owns exactly one; game code reaches it through the free functions below.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

namespace engine {

// A registered template: building it fills a fresh object named after the prefab.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

class AsyncOperation final {
public:
    float progress = 0;               // 0..0.9 while loading, 1 once activated
    bool isDone = false;              // true once the scene is active
    bool allowSceneActivation = true; // while false the load waits at 0.9
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class World;
    std::string sceneName_;
    int requestedFrame_ = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // Objects -------------------------------------------------------------
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object& target, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject& go);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // While a build is open, new components wait; closing it wakes them in creation order.
    void BeginBuild();
    void EndBuild();

    Scene& activeScene();
    Scene& persistentScene() { return *persistent_; }
    // Calls fn on every live object of the loaded scenes (active scene first, then the kept objects).
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

    // Lifecycle driven by the App --------------------------------------------
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void RunRoutines();
    void LateUpdate();
    void EndOfFrame();  // deferred destroys, then scene activation
    void BroadcastApplicationQuit();
    void BroadcastApplicationPause(bool paused);
    void DestroyAll();

    // Routines ----------------------------------------------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    void AddInvoke(Component& owner, std::function<void()> fn, float delay);
    void CancelInvokesOf(const Component& owner);

    // Scenes --------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    AsyncOperation& LoadSceneAsync(std::string name);
    // Replaces the loaded scene at once (start-up and tests; never from inside a frame callback).
    void LoadSceneNow(const std::string& name);
    // Raised after a scene has been activated and its objects woke.
    Event<Scene&> sceneActivated;
    // Raised right before the loaded scene's objects are destroyed.
    Event<Scene&> sceneUnloading;

    // Prefabs -------------------------------------------------------------------
    void RegisterPrefab(Prefab prefab);
    const Prefab* FindPrefab(const std::string& name) const;

    // Used by GameObject/Component --------------------------------------------
    void OnComponentAttached(Component& c);
    void RefreshActive(GameObject& go);
    // After a reparent: moves go (with its children) into its new parent's scene, then refreshes activity.
    void OnParentChanged(GameObject& go);
    void SetComponentEnabled(Component& c, bool value);
    size_t componentCount() const { return registry_.size(); }

private:
    struct RoutineEntry {
        RoutineHandle handle;
        Ref<Component> owner;
        std::unique_ptr<Routine> routine;
        bool running = false;
        bool stopped = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        std::function<void()> fn;
        float time;
    };
    struct DestroyEntry {
        Ref<Object> target;
        float time;
    };

    void Wake(Component& c);
    void Sleep(Component& c);
    void UpdateHierarchy(GameObject& go, bool parentActive);
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void Unregister(Component& c);
    void ActivateScene(AsyncOperation& op);
    void MoveToScene(GameObject& root, Scene& to);
    void CompactRegistry();
    Scene* SceneOf(GameObject& go);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> registry_;
    bool registryDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<RoutineEntry> routines_;
    unsigned long nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::vector<DestroyEntry> destroys_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<AsyncOperation>> loads_;
    std::map<std::string, Prefab> prefabs_;
};

// Free functions on the current world -------------------------------------------------------------

// Creates an active object in the loaded scene (or under parent).
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
// Destroys an object (with its children) or a component at the end of the frame (or after delay seconds).
void Destroy(Object& target, float delaySeconds = 0);
// Keeps a root object across scene loads.
void DontDestroyOnLoad(GameObject& go);
// Builds a copy of a registered prefab named prefab.name + "(Clone)".
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Builds the registered prefab of that name; nullptr (and a log line) when none is registered.
GameObject* InstantiateByName(const std::string& prefabName, Transform* parent = nullptr);

// First component of type T on an active object of the loaded scenes, or nullptr.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::Current()->ForEachObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && !go.destroyPending()) found = go.GetComponent<T>();
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    World::Current()->ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy() && !go.destroyPending())
            for (T* t : go.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

class SceneManager final {
public:
    // Registers a scene by name with the function that builds its objects.
    static void Register(std::string name, SceneBuilder builder) {
        World::Current()->RegisterScene(std::move(name), std::move(builder));
    }
    // Starts a single-mode load; the new scene replaces the loaded one when activated.
    static AsyncOperation& LoadSceneAsync(std::string name) { return World::Current()->LoadSceneAsync(std::move(name)); }
    // Single-mode load that activates at the end of this frame.
    static void LoadScene(std::string name) { World::Current()->LoadSceneAsync(std::move(name)); }
    static Scene& GetActiveScene() { return World::Current()->activeScene(); }
};

}  // namespace engine
