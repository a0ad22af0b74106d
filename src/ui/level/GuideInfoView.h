#pragma once

#include "engine/Disposable.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class TextGraphic;
} // namespace engine

// What the tutorial panel shows for one refresh. Standard: the guide moves on by board taps (no
// got-it button, no mask).
struct NewGuideInfo {
    NewGuideInfo() = default;
    NewGuideInfo(int32_t guideId, bool standard, std::string content)
        : Standard(standard), GuideId(guideId), Content(std::move(content)) {}
    bool Standard = false;
    int32_t GuideId = 0;
    std::string Content;
};

// The tutorial's text over the board: a speech panel at the top with the guide's avatar, a panel at
// the bottom for the booster guides, or a free line of text on the first levels; it may dim the board
// and offer a got-it button that finishes the guide. The back key never closes it.
class GuideInfoView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GuideInfoView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GuideInfoView.prefab";
    static constexpr float MAX_DEFAULT_SIZE = 60.0f;
    static constexpr float TOP_WIDTH_WITH_AVATAR = 520.0f;
    static constexpr float TOP_WIDTH = 900.0f;

    GuideInfoView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::TextGraphic> infoTextTop, infoTextBottom, infoTextMiddle;
    engine::WeakRef<engine::Button> gotItBtn, gotItBtnBottom, gotItBtnMiddle;
    engine::WeakRef<engine::RectTransform> infoTransTop, infoTransBottom, infoTransMiddle, bottomArrow;
    engine::WeakRef<engine::Image> topAvatar;
    engine::WeakRef<engine::GameObject> maskObject;
    engine::WeakRef<engine::TextGraphic> txtGuide1, txtGuide2, txtGuide3;

    // The record of the last refresh; none before the first or after an empty one.
    const std::optional<NewGuideInfo>& GetNewGuideInfo() const { return mNewGuideInfo; }

    // The text of all three panels, at most MAX_DEFAULT_SIZE; the bottom panel refits next frame.
    void UpdateText(const std::string& text);
    // Levels 2 and 3: each floating line shows while the board holds a free vehicle of its size.
    void UpdateLevelLabels();

    // The buttons' handlers (the mediator binds them).
    void OnGotIt();
    void OnGotItBottom();
    // After either button: the free-booster cards when the streak qualifies, and the parking tip of a
    // daily challenge that shows one.
    static void ClosingTail();

    void OnBackPressed() override {}

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;

private:
    void PlaceFloatingLines(const std::vector<glm::vec2>& points);

    std::optional<NewGuideInfo> mNewGuideInfo;
    engine::Subscription mRefit;
};

// Turns the got-it buttons into the guide's completion, and keeps the text and the level labels in
// step with the board.
class GuideInfoViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GuideInfoViewMediator";
    explicit GuideInfoViewMediator(GuideInfoView& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
