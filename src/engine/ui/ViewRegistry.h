#pragma once

#include "engine/ui/UIView.h"

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// One window or view the game can make: its name (the window's class name, "CommonTipsDialog"), the
// asset path of its prefab, and the view class that goes on an instance of it.
struct ViewEntry {
    using ShowArgs = std::function<void(UIView& view, const nlohmann::json& args)>;

    std::string name;
    std::string prefabPath;
    // Adds the view class to an instance of the prefab (not yet bound).
    std::function<UIView&(GameObject& root)> attach;
    // Optional: shows sample data given as JSON (the gallery's --args) on a bound view.
    ShowArgs showArgs;
};

// Every window and view by name, filled by code at start-up. Windows are made only from entries here:
// a name that data supplies (a pop-up table, a tap file) is looked up, never turned into a path or a
// class, so data cannot make anything the code did not list.
class ViewRegistry {
public:
    // The game's registry.
    static ViewRegistry& Instance();

    // Throws std::invalid_argument for an empty name, path or factory, std::logic_error for a name
    // registered twice.
    void Register(ViewEntry entry);
    template <class V> void Register(std::string name, std::string prefabPath) {
        Register(ViewEntry{std::move(name), std::move(prefabPath),
                           [](GameObject& root) -> UIView& { return root.AddComponent<V>(); }, nullptr});
    }

    const ViewEntry* Find(std::string_view name) const;
    // By name, in order.
    std::vector<const ViewEntry*> Entries() const;
    std::size_t Count() const { return mEntries.size(); }
    void Clear() { mEntries.clear(); }

    // Adds the entry's view to `root` (an instance of its prefab) and binds it. Throws ViewBindError
    // for a child the view misses; the half-made view is removed again.
    static UIView& AttachAndBind(const ViewEntry& entry, GameObject& root);

private:
    std::map<std::string, ViewEntry, std::less<>> mEntries;
};

} // namespace merrowin::engine
