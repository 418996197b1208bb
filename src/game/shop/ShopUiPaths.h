#pragma once
// Finding and making the named parts of the shop's screens: '/'-separated paths below an object.

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/Common.h"

namespace hexfall::shopui {

// A new child with a RectTransform (layout builders).
inline GameObject& Child(GameObject& parent, const char* name) {
    GameObject& go = CreateGameObject(name, &parent.transform());
    RectTransform::Of(go);
    return go;
}

// The object at a '/'-separated path below from, or nullptr.
inline GameObject* FindPath(Transform& from, const std::string& path) {
    Transform* at = &from;
    size_t start = 0;
    while (at) {
        const size_t slash = path.find('/', start);
        at = at->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at ? &at->gameObject() : nullptr;
}

template <class T>
T* Find(Transform& from, const std::string& path) {
    GameObject* go = FindPath(from, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace hexfall::shopui
