#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
} // namespace engine

class CommonItem1;

// The font size rule of a bubble's tip: a fixed size, or sized to fit between two sizes.
struct FontSettings {
    bool autoSize = false;
    int32_t minSize = 0, maxSize = 0, size = 55;

    FontSettings() = default;
    explicit FontSettings(int32_t fixedSize) : size(fixedSize) {}
    FontSettings(int32_t min, int32_t max) : autoSize(true), minSize(min), maxSize(max) {}
    static const FontSettings DefaultSettings;
};

// A request to show a reward bubble over a screen point.
struct CommonBubbleItemsVo {
    using Items = std::vector<std::vector<int32_t>>;
    std::optional<Items> rewards, rewards2;
    std::string tipContent;
    std::string txtBtnKey;
    std::function<void()> onClickButton;
    glm::vec2 screenPos{0.0f};
    bool autoDismiss = false;
    std::optional<FontSettings> fontSettings;
    float autoDismissTime = 0.0f;
    bool checkTouch = false;

    CommonBubbleItemsVo() = default;
    // A tip only.
    CommonBubbleItemsVo(std::string tips, glm::vec2 pos, bool dismiss, float dismissTime, bool touch)
        : tipContent(std::move(tips)), screenPos(pos), autoDismiss(dismiss), autoDismissTime(dismissTime),
          checkTouch(touch) {}
    // One row of rewards.
    CommonBubbleItemsVo(Items items, glm::vec2 pos, bool dismiss, float dismissTime)
        : rewards(std::move(items)), screenPos(pos), autoDismiss(dismiss), autoDismissTime(dismissTime) {}
    // Rewards with a tip and a button.
    CommonBubbleItemsVo(Items items, std::string tips, std::string btnKey, std::function<void()> btnCallback,
                        glm::vec2 pos, bool dismiss, float dismissTime)
        : rewards(std::move(items)), tipContent(std::move(tips)), txtBtnKey(std::move(btnKey)),
          onClickButton(std::move(btnCallback)), screenPos(pos), autoDismiss(dismiss),
          autoDismissTime(dismissTime) {}
    // Two rows of rewards.
    CommonBubbleItemsVo(Items items, Items items2, glm::vec2 pos, bool dismiss, float dismissTime)
        : rewards(std::move(items)), rewards2(std::move(items2)), screenPos(pos), autoDismiss(dismiss),
          autoDismissTime(dismissTime) {}
    // A tip with a button.
    CommonBubbleItemsVo(std::string tips, std::string btnKey, std::function<void()> btnCallback,
                        glm::vec2 pos, bool dismiss, float dismissTime)
        : tipContent(std::move(tips)), txtBtnKey(std::move(btnKey)), onClickButton(std::move(btnCallback)),
          screenPos(pos), autoDismiss(dismiss), autoDismissTime(dismissTime) {}

    void SetFontSettings(const FontSettings& settings) { fontSettings = settings; }
};

// The reward bubble: rows of item widgets, a tip and a button in a body whose arrow points at a screen
// point; the body slides sideways to stay on screen. It lays itself out, places itself and dismisses
// itself.
class CommonBubbleItems final : public engine::UIView {
public:
    static constexpr const char* UP_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/prefab_bubble_rewards.prefab";
    static constexpr const char* DOWN_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/prefab_bubble_rewards_down.prefab";
    static constexpr int ROW_WIDGETS = 6;
    // The screen edges in the bubble's coordinates.
    static constexpr float SCREEN_HALF_WIDTH = 540.0f;
    static constexpr float DEFAULT_TIP_WIDTH = 850.0f;

    std::vector<engine::WeakRef<CommonItem1>> itemRewards;
    engine::WeakRef<engine::GameObject> arrowRectTransform;
    engine::WeakRef<engine::FontText> txtTips;
    engine::WeakRef<engine::GameObject> rewardRoot, rewardRoot2;
    engine::WeakRef<engine::GameObject> root;
    engine::WeakRef<engine::Image> btnConfirm;
    engine::WeakRef<engine::FontText> txtBtnConfirm;
    std::vector<engine::WeakRef<engine::GameObject>> packShows;
    std::vector<engine::WeakRef<engine::FontText>> packTexts;
    float sizeX = 0;
    float tipWidth = 0;
    float buttonWidth = 0;
    std::map<int32_t, std::pair<float, float>> mItemCount2MinMaxPivot;
    int32_t mItemCount = 0;
    bool mAutoDismiss = false;
    std::function<void()> mOnClickButton;
    bool mCheckTouch = false;
    float mDt = 2.0f;

    CommonBubbleItems();

    // Shows the request with the body opening above (pivot y 0) or below (1) the point.
    void Show(const CommonBubbleItemsVo& vo, float pivotY);

    void SetTips(const std::string& content, const std::optional<FontSettings>& fontSettings);
    void SetFontSettings(const std::optional<FontSettings>& settings);
    void SetButton(const std::string& btnKey, std::function<void()> callback);
    void SetRewards(std::optional<CommonBubbleItemsVo::Items> rewards,
                    std::optional<CommonBubbleItemsVo::Items> rewards2);
    void SetScreenPos(glm::vec2 screenPos, float pivotY);
    // Places the body at a point already in the bubble's coordinates.
    void PlaceAt(glm::vec2 point, float pivotY);
    std::pair<float, float> GetMinMaxPivot(int32_t itemCount) const;
    float CalculateSizeX(int32_t rewardCount) const;
    int32_t GetItemCountByWidth(float widthSize) const;
    void SetPackShow(int index, int32_t itemID, int32_t itemNum);
    void ResetShowDt(bool autoDismiss, float autoDismissTime, bool checkTouch);
    // The body's pivot x of the last placement.
    float PivotX() const { return mPivotX; }

    void Hide();

protected:
    void OnBind() override;
    void Update() override;

private:
    // The first row's widget width, spacing and side padding.
    struct RowMetrics {
        float width = 0, spacing = 0, left = 0, right = 0;
    };
    RowMetrics Metrics() const;
    void LayOut();
    float mPivotX = 0.5f;
    float mPivotY = 0.0f;
};

} // namespace merrowin
