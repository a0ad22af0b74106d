#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace merrowin::engine {

// A view that cannot find a child it binds: the prefab lacks it, or it lacks the component asked for.
class ViewBindError : public std::runtime_error {
public:
    ViewBindError(const std::string& prefabPath, const std::string& childPath, const std::string& problem)
        : std::runtime_error(prefabPath + ": child '" + childPath + "' " + problem), mPrefabPath(prefabPath),
          mChildPath(childPath) {}

    const std::string& PrefabPath() const { return mPrefabPath; }
    const std::string& ChildPath() const { return mChildPath; }

private:
    std::string mPrefabPath;
    std::string mChildPath;
};

// The behaviour side of a window, page or widget whose layout is a prefab: a component on the root of
// an instance of that prefab. Its class finds its children by path ("bottom/btnNext") once, in OnBind,
// as serialized fields would be filled in; a missing child or a child without the component asked for
// fails the bind with the prefab's path and the child's path, so a renamed node is caught at load.
class UIView : public Component {
public:
    // Binds once; later calls do nothing. Throws ViewBindError.
    void Bind(std::string prefabPath);
    bool IsBound() const { return mBound; }
    // The view V on `root` (an instance of the layout at `prefabPath`): the one there, else one added
    // and bound; a bind that fails takes the half-made view off again and throws ViewBindError.
    template <class V> static V& AttachTo(GameObject& root, const std::string& prefabPath) {
        if (V* view = root.GetComponent<V>()) {
            view->Bind(prefabPath);
            return *view;
        }
        V& view = root.AddComponent<V>();
        try {
            view.Bind(prefabPath);
        } catch (...) {
            view.DestroyImmediate();
            throw;
        }
        return view;
    }
    const std::string& PrefabPath() const { return mPrefabPath; }

protected:
    UIView() = default;

    // Fetches the children the view works with (Child, ChildComponent).
    virtual void OnBind() = 0;

    // The object at `path` under the view's object ("" is the object itself), active or not.
    GameObject& Child(std::string_view path) const;
    // The component T on the object at `path`.
    template <class T> T& Child(std::string_view path) const {
        GameObject& child = Child(path);
        if (T* component = child.GetComponent<T>()) return *component;
        throw ViewBindError(mPrefabPath, std::string(path), "has no " + ComponentName<T>());
    }

private:
    template <class T> static std::string ComponentName();
    static std::string Demangle(const char* name);

    std::string mPrefabPath;
    bool mBound = false;
};

template <class T> std::string UIView::ComponentName() {
    return Demangle(typeid(T).name());
}

} // namespace merrowin::engine
