/*
 * Keeps three lookup maps: window class name to entry, C++ type to class name, and mediator name
 * to factory. Adding a window fills the first two together and also enters its view in the
 * engine's view registry, while a lookup by type goes through the class name to reach the entry.
 * The first Instance call runs RegisterGameWindows before it returns.
 */
#include "ui/framework/UIWindowRegistry.h"

namespace merrowin {

UIWindowRegistry& UIWindowRegistry::Instance() {
    // Never deleted, so the registry itself lasts until the process ends. RegisterGameWindows has
    // to work on the reference it is given: calling Instance from there would re-enter this
    // initialisation, which is undefined behaviour.
    static UIWindowRegistry* registry = [] {
        auto* made = new UIWindowRegistry();
        RegisterGameWindows(*made);
        return made;
    }();
    return *registry;
}

void UIWindowRegistry::AddEntry(Entry entry, std::function<engine::UIView&(engine::GameObject&)> attach,
                                engine::ViewEntry::ShowArgs showArgs) {
    // Both keys are checked before anything is stored, so a duplicate leaves the maps and the view
    // registry unchanged.
    if (mEntries.contains(entry.className) || mNames.contains(entry.type))
        throw std::logic_error("window class registered twice: " + entry.className);
    engine::ViewRegistry& views = engine::ViewRegistry::Instance();
    const std::string viewName = ShortName(entry.className);
    views.Register(engine::ViewEntry{viewName, entry.prefabPath, std::move(attach), std::move(showArgs)});

    mNames.emplace(entry.type, entry.className);
    // The key needs its own copy, because the entry, className included, is moved into the map.
    std::string name = entry.className;
    mEntries.emplace(std::move(name), std::move(entry));
}

void UIWindowRegistry::AddMediatorFactory(std::string mediatorClassName, MediatorFactory factory) {
    if (mMediators.contains(mediatorClassName))
        throw std::logic_error("mediator class registered twice: " + mediatorClassName);
    mMediators.emplace(std::move(mediatorClassName), std::move(factory));
}

const UIWindowRegistry::Entry* UIWindowRegistry::Find(std::string_view className) const {
    const auto it = mEntries.find(className);
    return it == mEntries.end() ? nullptr : &it->second;
}

const UIWindowRegistry::Entry* UIWindowRegistry::Find(std::type_index type) const {
    const auto it = mNames.find(type);
    return it == mNames.end() ? nullptr : Find(it->second);
}

const UIWindowRegistry::MediatorFactory*
UIWindowRegistry::FindMediator(std::string_view mediatorClassName) const {
    const auto it = mMediators.find(mediatorClassName);
    return it == mMediators.end() ? nullptr : &it->second;
}

const std::string& UIWindowRegistry::ClassNameOf(std::type_index type) const {
    const auto it = mNames.find(type);
    if (it == mNames.end())
        throw std::logic_error(std::string("window class not registered: ") + type.name());
    return it->second;
}

const engine::ViewEntry* UIWindowRegistry::ViewOf(std::string_view className) {
    return engine::ViewRegistry::Instance().Find(ShortName(className));
}

std::string UIWindowRegistry::ShortName(std::string_view className) {
    const auto dot = className.rfind('.');
    // For "Vantorel.UI.ShopView" the last dot is at index 11, so the result starts at 12:
    // "ShopView". A name without a dot comes back whole.
    return std::string(dot == std::string_view::npos ? className : className.substr(dot + 1));
}

} // namespace merrowin
