/*
 * Supplies default animation settings, then at wake-up sets frame rate and touch input, measures
 * the screen and loads two remembered board border heights. Each height lives in a member and
 * under its own save key; both save methods share one helper that updates the member first and the
 * file second. Save-file errors are logged and go no further.
 */
#include "shell/CustomParam.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "services/NativeManager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace merrowin {
namespace {

// Our stand-ins for the values set on the scene: short eased-out moves.
AnimationParam EaseOutParam(float duration) {
    return {engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}), duration};
}

// The height saved under `key`, 0 when there is none or it cannot be read.
float LoadBorder(const char* key) {
    // A missing key, a value that is not a number and a failed read all end in 0, the same as the
    // member defaults, so Awake needs no check of its own.
    try {
        const std::optional<nlohmann::json> stored = engine::SaveFile::Load(key);
        if (!stored) return 0.0f;
        if (stored->is_number()) return stored->get<float>();
        engine::Log::Error(std::string("the board border under \"") + key + "\" is not a number; it stays 0");
    } catch (const engine::SaveFileError& error) {
        engine::Log::Error(std::string("the board border under \"") + key +
                           "\" could not be read: " + error.what());
    }
    return 0.0f;
}

void SaveBorder(const char* key, float& remembered, float value) {
    // An exact comparison, so a first height of 0 equals the default and is not written; with
    // nothing stored it loads back as 0 anyway.
    if (value == remembered) return;
    remembered = value;
    try {
        engine::SaveFile::Save(key, value);
    } catch (const engine::SaveFileError& error) {
        engine::Log::Error(std::string("the board border under \"") + key +
                           "\" was not saved: " + error.what());
    }
}

} // namespace

CustomParam::CustomParam()
    : windowFadeToParam(EaseOutParam(0.2f)),
      windowZoomInParam(EaseOutParam(0.2f)), windowFadeToParamNew{0.0f, EaseOutParam(0.2f)},
      windowZoomInParamNew{0.8f, EaseOutParam(0.25f)}, windowZoomOutParamNew{0.8f, EaseOutParam(0.15f)},
      rewardComeoutAnimParam(EaseOutParam(0.3f)) {}

void CustomParam::Awake() {
    engine::Engine& engine = engine::Engine::Current();
    engine.SetTargetFrameRate(TARGET_FRAME_RATE);
    engine.GetInput().SetMultiTouchEnabled(false); // one finger at a time
    const engine::Screen& screen = engine.GetScreen();
    // The casts come before the division to keep the fraction: 1920 by 1080 gives about 1.78,
    // where whole-number division would give 1.
    screenRatio = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
    isNotchScreen = NativeManager::IsNotchScreen();
    GetGameObject().DontDestroyOnLoad();
    mBottomBorderPosY = LoadBorder(SAVE_BOTTOM_BORDER_POS_Y_FLAG);
    mTopBorderPosY = LoadBorder(SAVE_TOP_BORDER_POS_Y_FLAG);
}

void CustomParam::SaveBottomBorderPosY(float bottomY) {
    SaveBorder(SAVE_BOTTOM_BORDER_POS_Y_FLAG, mBottomBorderPosY, bottomY);
}

void CustomParam::SaveTopBorderPosY(float topY) {
    SaveBorder(SAVE_TOP_BORDER_POS_Y_FLAG, mTopBorderPosY, topY);
}

} // namespace merrowin
