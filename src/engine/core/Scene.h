#pragma once
// Scene: owns its GameObjects (children included, flat, in creation order).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene final {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    // Every object of the scene, in creation order (children included).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool isLoaded = true;

private:
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
