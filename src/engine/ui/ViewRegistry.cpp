/*
 * Stores view entries under unique names and attaches a chosen entry's view to an object, binding
 * it in the same step.
 */
#include "engine/ui/ViewRegistry.h"

#include <stdexcept>

namespace merrowin::engine {

ViewRegistry& ViewRegistry::Instance() {
    static ViewRegistry registry;
    return registry;
}

void ViewRegistry::Register(ViewEntry entry) {
    if (entry.name.empty()) throw std::invalid_argument("a view needs a name");
    if (entry.prefabPath.empty()) throw std::invalid_argument("view " + entry.name + " needs a prefab path");
    if (!entry.attach) throw std::invalid_argument("view " + entry.name + " needs its view class");
    if (mEntries.contains(entry.name)) throw std::logic_error("view " + entry.name + " is registered twice");
    // The key needs its own copy, since the entry, name included, is moved into the map beside it.
    std::string name = entry.name;
    mEntries.emplace(std::move(name), std::move(entry));
}

const ViewEntry* ViewRegistry::Find(std::string_view name) const {
    const auto it = mEntries.find(name);
    return it == mEntries.end() ? nullptr : &it->second;
}

// The pointers lead into map nodes, so they survive later registrations but not Clear.
std::vector<const ViewEntry*> ViewRegistry::Entries() const {
    std::vector<const ViewEntry*> entries;
    entries.reserve(mEntries.size());
    for (const auto& [name, entry] : mEntries)
        entries.push_back(&entry);
    return entries;
}

UIView& ViewRegistry::AttachAndBind(const ViewEntry& entry, GameObject& root) {
    UIView& view = entry.attach(root);
    try {
        view.Bind(entry.prefabPath);
    } catch (...) {
        // A failed bind takes the new view off the object before the error goes on to the caller.
        view.DestroyImmediate();
        throw;
    }
    return view;
}

} // namespace merrowin::engine
