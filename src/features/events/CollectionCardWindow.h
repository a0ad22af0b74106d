#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Ease.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class RectTransform;
class Slider;
class Sprite;
} // namespace engine

using CardItemList = std::vector<std::vector<int32_t>>;
struct CollectionCardVo;
struct Tab_PackChapterConfig;

// Handed between the album's reward windows in place of a list: "go on with the queue the album
// record holds". A list handed in instead holds new packs, which join the end of that queue.
struct CollectionCardQueue {};

namespace CollectionCardArt {
inline constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_collection_card.spriteatlas";
inline constexpr const char* ICON_ATLAS = "Assets/Game/GameRes/Atlas/atlas_collection_card_icon.spriteatlas";
const engine::Sprite* Sprite(const std::string& name);
const engine::Sprite* CardSprite(const std::string& name);
// The image of a reward entry: the album's coin for coins, else the item's own.
const engine::Sprite* RewardSprite(int32_t itemId);
} // namespace CollectionCardArt

// Small helpers of the album's windows; all accept missing targets.
namespace CollectionCardUI {
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active);
void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value);
void SetSprite(const engine::WeakRef<engine::Image>& image, const engine::Sprite* sprite);
void SetSize(const engine::WeakRef<engine::Image>& image, glm::vec2 size);
engine::RectTransform* RectOf(engine::GameObject* object);
void SetPos(engine::GameObject* object, glm::vec2 pos);
glm::vec2 PosOf(engine::GameObject* object);
void SetScale(engine::GameObject* object, float scale);
// The screen point of an object's world position raised by `dy` world units (through the UI camera).
glm::vec2 ScreenPointOf(engine::GameObject& object, float dy);
// Binds a click-with-sound handler for the life of `owner`.
void BindClick(engine::Component* button, engine::GameObject& owner, std::function<void()> press);
// Grants one reward entry and logs it at `pos`.
void Grant(const std::vector<int32_t>& entry, const std::string& pos);
// The album record (null without the proxies), and its save with the player record.
CollectionCardVo* Record();
void SaveRecord();
// A chapter-table row's reward list; empty (the fault logged) when the row has none or a bad one.
CardItemList RewardsOf(const Tab_PackChapterConfig* row);
// A chapter reward as one icon and count: the last entry decides, at the size for coins, for item 6 or
// for any other item.
void ShowReward(const engine::WeakRef<engine::Image>& image, const engine::WeakRef<engine::FontText>& num,
                const CardItemList& rewards, glm::vec2 coinSize, glm::vec2 item6Size, glm::vec2 otherSize);
} // namespace CollectionCardUI

// A window of the album. Its delayed steps and tweens belong to the opening (cancelled when the
// window closes), and the touch locks it takes are given back by their step's end or by the close,
// whichever comes first.
class CollectionCardWindow : public UIWindowBase {
public:
    CollectionCardWindow() { uiType = UIType::PopUp; }
    ~CollectionCardWindow() override;

    void OnClose() override;
    // Touch locks this window holds now.
    int HeldLocks() const { return mLocks; }

    void LockTouch();
    void UnlockTouch();

protected:
    // Runs `action` after `seconds` unless the window closes first.
    void After(float seconds, std::function<void()> action);
    engine::LivenessToken OpeningToken() const { return mOpening.Token(); }
    // Tweens of this opening: the anchored position and the uniform scale of an object.
    void MoveTo(engine::GameObject* object, glm::vec2 pos, float seconds,
                engine::Ease ease = engine::Ease::OutQuad, float delay = 0.0f,
                std::function<void()> done = nullptr);
    void ScaleTo(engine::GameObject* object, float scale, float seconds, float delay = 0.0f,
                 std::function<void()> done = nullptr);
    // Grows to 1.2 in 0.1 s, then shrinks to 0 in `shrink` seconds.
    void PopOut(engine::GameObject* object, float shrink, float delay = 0.0f,
                std::function<void()> done = nullptr);
    engine::LifetimeScope& Opening() { return mOpening; }
    void BindCommon();

private:
    engine::LifetimeScope mOpening;
    int mLocks = 0;
};

// The end of a reward sequence: sends "collection_card_finish" and runs the opener's close action,
// once, unless the sequence has been handed on to the next window.
class CollectionCardSequence {
public:
    void Take(std::function<void()> closeAction) { mCloseAction = std::move(closeAction); }
    // The close action for the next window; this window no longer ends the sequence.
    std::function<void()> HandOn();
    void Finish();
    bool HandedOn() const { return mHandedOn; }
    void Reset() { mHandedOn = false; }
    bool HasCloseAction() const { return static_cast<bool>(mCloseAction); }

private:
    std::function<void()> mCloseAction;
    bool mHandedOn = false;
};

// The queue arguments of the sequence windows: [queue, chapters, close action], each optional. A
// list queue adds new packs at the end of the record's queue; chapters replace the record's list.
// Both are saved.
struct CollectionCardArgs {
    bool hasQueue = false;
    bool hasChapters = false;
    std::function<void()> closeAction;
    static CollectionCardArgs Take(const UIArgs& args);
};

} // namespace merrowin
