#pragma once

#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class Slider;
} // namespace engine

class DecorateView;

enum class DecorateSuitState : int32_t { Locked = 1, Decorating = 2, Completed = 3, Coming = 4 };

// One card of the scene list: a live miniature of a scene shown so far, the progress of the scene in
// work, the locked picture of a later scene, or the note that more scenes are coming.
class DecorateSuitItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/prefab_decorate_suit_item.prefab";
    static constexpr int POOL_CAPACITY = 5;
    static constexpr float MINIATURE_SCALE = 0.35f;

    engine::WeakRef<engine::Image> btnView;
    engine::WeakRef<engine::GameObject> progressRoot, decorateRoot, completedFlag, bigLock, stayTuned, line;
    engine::WeakRef<engine::FontText> txtProgress, txtSuitTitle, txtRoomName;
    engine::WeakRef<engine::Slider> imageProgress;
    engine::WeakRef<engine::Image> imageBg, imageTitleBg, grayImage;
    int32_t mDecorateId = 0;
    std::function<void(int32_t)> OnViewDecorate;
    engine::WeakRef<DecorateView> mDecorateView;

    void SetDecorateId(int32_t decorateId, DecorateSuitState suitState);
    DecorateSuitState State() const { return mState; }
    void CreateDecorate(int32_t id);
    void DoFadeSpine();
    void Clear();

protected:
    void OnBind() override;

private:
    DecorateSuitState mState = DecorateSuitState::Locked;
};

// Every decoration scene as a card, and one announcing more; viewing a restored scene replays it in the
// decoration window.
class DecorateSuitListView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DecorateSuitListView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/DecorateSuitListView.prefab";

    engine::WeakRef<engine::Image> btnClose;
    engine::WeakRef<engine::GameObject> contentRoot;
    std::vector<engine::WeakRef<DecorateSuitItem>> mSuitItems;

    DecorateSuitListView() { uiType = UIType::PopUp; }
    void OnOpen() override;
    void OnClose() override;
    void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                  const UIArgs& objs) override;
    DecorateSuitItem* GetSuitItem();
    void OnViewDecorate(int32_t id);
    // The cards below the content root, in order.
    std::vector<DecorateSuitItem*> Cards() const;

protected:
    void OnBind() override;
};

class DecorateSuitListViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DecorateSuitListViewMediator";
    explicit DecorateSuitListViewMediator(DecorateSuitListView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
