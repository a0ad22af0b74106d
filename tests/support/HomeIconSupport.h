#pragma once

// The home page's icons on their shipped layouts, headless: an icon made from its layout under a
// parent that stands for the page, taps on its buttons, and the windows a tap opens, by class name.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/UIView.h"
#include "support/SharedLayouts.h"
#include "ui/framework/UISystemEvent.h"
#include "ui/framework/UIWindowBase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace merrowin::test {

// The icon I made from its shipped layout, under `page` (the page's column), bound and active.
template <class I> I& MakeHomeIcon(engine::TestEngine& engine, engine::GameObject& page) {
    RegisterShippedLayout(engine.GetPrefabs(), I::PREFAB_PATH);
    engine::GameObject* object = engine.GetPrefabs().Instantiate(I::PREFAB_PATH, &page.GetTransform());
    EXPECT_NE(object, nullptr) << I::PREFAB_PATH;
    I& icon = engine::UIView::AttachTo<I>(*object, I::PREFAB_PATH);
    object->SetActive(true);
    engine.Frame(); // its first frame binds the buttons
    return icon;
}

// The class names of the windows that open while it lives.
class OpenedWindows {
public:
    OpenedWindows()
        : mId(UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, [this](UIWindowBase* ui, const UIArgs&) {
              names.push_back(ui->UIClassName);
          })) {}
    ~OpenedWindows() { UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpen, mId); }
    OpenedWindows(const OpenedWindows&) = delete;
    OpenedWindows& operator=(const OpenedWindows&) = delete;

    std::vector<std::string> names;

private:
    UISystemEvent::HandlerId mId;
};

inline void TapOn(const engine::Component* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::SendPointerClick(button->GetGameObject()));
}

} // namespace merrowin::test
