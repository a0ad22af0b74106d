#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
} // namespace engine

// What the four "unlocks at level n" windows share: the two texts filled with the feature's unlock
// level, and a close button.
class LockViewBase : public UIWindowBase {
public:
    engine::WeakRef<engine::FontText> txtUnlock, txtButton;
    engine::WeakRef<engine::Image> btnClose;

    void OnOpen() override;
    // The level the feature unlocks at.
    virtual int32_t UnlockLevel() const = 0;

protected:
    LockViewBase() { uiType = UIType::PopUp; }
    void OnBind() override;
};

// The balloon race's and the level race's.
class LockBalloonRiseView final : public LockViewBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.LockBalloonRiseView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/LockBalloonRiseView.prefab";
    int32_t UnlockLevel() const override;
};

class LockKeyChallengeView final : public LockViewBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.LockKeyChallengeView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/LockKeyChallengeView.prefab";
    int32_t UnlockLevel() const override;
};

class LockRiseUpView final : public LockViewBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.LockRiseUpView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/LockRiseUpView.prefab";
    int32_t UnlockLevel() const override;
};

// The win streak's, with its airplane flying over the panel while it is open.
class LockWinStreakView final : public LockViewBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.LockWinStreakView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/LockWinStreakView.prefab";
    static constexpr const char* AIRPLANE_PATH =
        "Assets/Game/GameRes/Prefabs/Spine/prefab_spine_winstreak_airplane.prefab";
    static constexpr int AIRPLANE_POOL_CAPACITY = 2;

    engine::WeakRef<engine::GameObject> airPlanePoint;
    engine::WeakRef<engine::GameObject> mAirPlane;

    int32_t UnlockLevel() const override;
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnBind() override;
};

// The lock windows' mediator: the close button closes the window with its exit animation.
class LockViewMediator : public engine::Mediator {
public:
    LockViewMediator(std::string name, LockViewBase& view) : engine::Mediator(std::move(name), &view) {}
    void OnRegister() override;
};
template <class View> class LockViewMediatorOf final : public LockViewMediator {
public:
    explicit LockViewMediatorOf(View& view) : LockViewMediator(NameOf(), view) {}
    static std::string NameOf();
};

} // namespace merrowin
