#pragma once

#include "engine/GameObject.h"
#include "engine/Mediator.h"
#include "engine/ui/ViewRegistry.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace merrowin {

// The window classes the game has, and their mediators: windows and mediators are made only from
// here, never from a name that data supplies. The game's composition fills it (RegisterGameWindows).
class UIWindowRegistry {
public:
    using MediatorFactory = std::function<std::unique_ptr<engine::Mediator>(UIWindowBase& window)>;

    struct Entry {
        std::string className; // namespace-qualified, "Vantorel.UI.ShopView"
        std::string prefabPath;
        std::type_index type;
    };

    // The registry, filled by the game's composition on first use.
    static UIWindowRegistry& Instance();

    // Registers window class T under its class name and the asset path of its template, and its view
    // under the short class name in the view registry; a name or type registered twice throws
    // std::logic_error. `showArgs`, when given, shows the window from the gallery's JSON arguments.
    template <class T>
    void Add(std::string className, std::string prefabPath, engine::ViewEntry::ShowArgs showArgs = nullptr) {
        AddEntry({std::move(className), std::move(prefabPath), std::type_index(typeid(T))},
                 [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<T>(); },
                 std::move(showArgs));
    }
    // The mediator of a window class: its class name + "Mediator", made with the window.
    template <class M, class W> void AddMediator(std::string mediatorClassName) {
        AddMediatorFactory(std::move(mediatorClassName),
                           [](UIWindowBase& window) -> std::unique_ptr<engine::Mediator> {
                               return std::make_unique<M>(static_cast<W&>(window));
                           });
    }
    void AddMediatorFactory(std::string mediatorClassName, MediatorFactory factory);

    const Entry* Find(std::string_view className) const;
    const Entry* Find(std::type_index type) const;
    const MediatorFactory* FindMediator(std::string_view mediatorClassName) const;
    // The class name of window type T; throws std::logic_error for a type never registered.
    template <class T> const std::string& ClassNameOf() const {
        return ClassNameOf(std::type_index(typeid(T)));
    }
    const std::string& ClassNameOf(std::type_index type) const;
    const std::map<std::string, Entry, std::less<>>& Entries() const { return mEntries; }
    // The view entry of a window class (under its short class name): its prefab and view class.
    static const engine::ViewEntry* ViewOf(std::string_view className);

    // "Vantorel.UI.HomePageUI" → "HomePageUI".
    static std::string ShortName(std::string_view className);

private:
    void AddEntry(Entry entry, std::function<engine::UIView&(engine::GameObject&)> attach,
                  engine::ViewEntry::ShowArgs showArgs);

    std::map<std::string, Entry, std::less<>> mEntries;
    std::map<std::type_index, std::string> mNames;
    std::map<std::string, MediatorFactory, std::less<>> mMediators;
};

// Defined by the game's composition: registers every window class and mediator of the game.
void RegisterGameWindows(UIWindowRegistry& registry);

} // namespace merrowin
