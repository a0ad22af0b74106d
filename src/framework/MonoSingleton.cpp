/*
 * Names singleton scene objects after their class and walks or builds the hierarchy path they live
 * at. SimpleTypeName supplies the name when a class gives no usable path. FindByPath resolves a
 * path part by part, from a root found in the whole scene down through DirectChild.
 */
#include "framework/MonoSingleton.h"

#include "engine/Transform.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace merrowin {
namespace detail {

// Template arguments must go first, since they may hold "::" themselves: "a::Box<b::Item>" becomes
// "a::Box", then "Box", while the other order would leave "Item>".
std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then the namespaces and enclosing classes.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

} // namespace detail

namespace {

engine::GameObject* DirectChild(const engine::GameObject& parent, std::string_view name) {
    const engine::Transform& transform = parent.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (engine::GameObject& child = transform.GetChild(i)->GetGameObject(); child.Name() == name)
            return &child;
    return nullptr;
}

} // namespace

engine::GameObject* MonoSingletonCreator::FindByPath(std::string_view path, bool build, bool persistent) {
    if (path.empty()) return nullptr;
    engine::GameObject* root = nullptr;
    // Empty parts ("A//B") are names too, of objects named "".
    for (std::size_t index = 0, start = 0;; ++index) {
        // For "Managers/Pools" the first pass looks up "Managers" in the scene and the second
        // "Pools" below it; no slash is left then, so that object is the result.
        const std::size_t slash = path.find('/', start);
        const std::string_view name =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        engine::GameObject* found =
            root == nullptr ? engine::GameObject::Find(name) : DirectChild(*root, name);
        if (found == nullptr && build) {
            found = &engine::GameObject::Create(std::string(name));
            if (root != nullptr) found->GetTransform().SetParent(&root->GetTransform(), true);
            if (index == 0 && persistent && !IsUnitTestMode) found->DontDestroyOnLoad();
        }
        if (found == nullptr) return nullptr;
        if (slash == std::string_view::npos) return found;
        root = found;
        start = slash + 1;
    }
}

} // namespace merrowin
