/*
 * Binds a view to its prefab's children once, turning a failed lookup into an error that names the
 * prefab and the child.
 */
#include "engine/ui/UIView.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace merrowin::engine {

void UIView::Bind(std::string prefabPath) {
    if (mBound) return;
    // Stored before OnBind, because the errors thrown by Child quote it.
    mPrefabPath = std::move(prefabPath);
    OnBind();
    // Set last: if OnBind throws, the view stays unbound and a later Bind tries again.
    mBound = true;
}

GameObject& UIView::Child(std::string_view path) const {
    if (path.empty()) return GetGameObject();
    Transform* found = GetTransform().Find(path);
    if (!found) throw ViewBindError(mPrefabPath, std::string(path), "is missing");
    return found->GetGameObject();
}

std::string UIView::Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                 std::free);
    std::string text = status == 0 && plain ? plain.get() : name;
    // "merrowin::engine::Button" reads as "Button" in a content author's message.
    if (const auto colon = text.rfind("::"); colon != std::string::npos) text.erase(0, colon + 2);
    return text;
}

} // namespace merrowin::engine
