#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

// Introduces one of the four boosters and gives three of it: the booster's picture, name and what it
// does, and a continue button that grants them. Refreshed with a booster guide id (15-18).
class GuideItemView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GuideItemView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GuideItemView.prefab";
    static constexpr int32_t GRANT_COUNT = 3;

    GuideItemView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnContinue;
    engine::WeakRef<engine::TextGraphic> txtTitle, txtContent, txtItemCount;
    engine::WeakRef<engine::GameObject> rawImage3, rawImage4, rawImage5;
    engine::WeakRef<engine::Image> itemIcon;

    // The booster the guide grants: 15-17 give 3-5, 18 gives 2; any other id -1.
    static int32_t GetItemId(int32_t guideId);
    int32_t GetItemId() const { return GetItemId(mGuideId); }
    int32_t GuideId() const { return mGuideId; }
    // Grants the three boosters and closes with the exit animation; an id without a booster closes only.
    void OnContinue();

protected:
    void OnBind() override;
    void OnClose() override;
    void OnRefresh(const UIArgs& args) override;

private:
    int32_t mGuideId = 0;
};

class GuideItemViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GuideItemViewMediator";
    explicit GuideItemViewMediator(GuideItemView& window) : engine::Mediator(NAME, &window) {}
    void OnRegister() override;
};

} // namespace merrowin
