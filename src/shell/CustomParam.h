#pragma once

#include "bot/AIController.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "framework/AnimationParam.h"
#include "framework/MonoSingleton.h"
#include "ui/framework/UIWindowBase.h"

#include <glm/vec2.hpp>
#include <string>

namespace merrowin {

// The scene parameters of the first scene, kept across scene loads: values set on the scene (the
// window animations, the tutorial hands, the board theme, debug switches) and a few facts about the
// device measured when it is created.
class CustomParam : public MonoSingleton<CustomParam> {
public:
    static constexpr const char* SAVE_BOTTOM_BORDER_POS_Y_FLAG = "save.bottom.border.pos.y.flag";
    static constexpr const char* SAVE_TOP_BORDER_POS_Y_FLAG = "save.top.border.pos.y.flag";
    static constexpr int TARGET_FRAME_RATE = 60;

    CustomParam();

    AnimationParam windowFadeToParam;
    AnimationParam windowZoomInParam;
    WindowFadeToParam windowFadeToParamNew;
    WindowZoomInParam windowZoomInParamNew;
    WindowZoomOutParam windowZoomOutParamNew;
    AnimationParam rewardComeoutAnimParam;
    glm::ivec2 roadBlockNext{0};
    float screenRatio = 0.0f; // screen height / width
    bool isNotchScreen = false;
    // The tutorial's two pointing hands: templates by asset path (over the board, on the pop-up layer),
    // or hands the scene already holds, used instead of a template when set.
    static constexpr const char* GUIDE_HAND_SPINE = "Assets/Game/GameRes/Prefabs/Spine/prefab_spine_guide_hand.prefab";
    static constexpr const char* HAND_SPINE = "Assets/Game/GameRes/Prefabs/Spine/prefab_spine_hand.prefab";
    std::string guideHandSpine = GUIDE_HAND_SPINE;
    std::string handSpine = HAND_SPINE;
    engine::WeakRef<engine::GameObject> boardGuideHand;
    engine::WeakRef<engine::GameObject> uiGuideHand;
    // The app was launched from one of its local notifications; set by the main scene.
    bool fromNotificationClickLaunch = false;
    int themeId = 1; // ground colour theme of the board scene
    bool RunAiStep = false;
    engine::WeakRef<AIController> aiParam;
    bool showVehicleId = false; // debug: id labels on the board objects

    // The remembered board border heights (0 until one is saved).
    float BottomBorderPosY() const { return mBottomBorderPosY; }
    float TopBorderPosY() const { return mTopBorderPosY; }
    // Remembers a new height and writes it to the default save file; an equal one writes nothing.
    void SaveBottomBorderPosY(float bottomY);
    void SaveTopBorderPosY(float topY);

protected:
    // Sets the frame rate, turns multi-touch off, measures the screen, keeps the object across scene loads
    // and reads the border heights saved before.
    void Awake() override;

private:
    float mBottomBorderPosY = 0.0f;
    float mTopBorderPosY = 0.0f;
};

} // namespace merrowin
