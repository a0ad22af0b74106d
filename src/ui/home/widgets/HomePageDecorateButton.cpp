/*
 * Fills the decoration button from DecorateProxy. OnBind looks up the children, and Init then
 * reads the current scene, that scene's reward and the reward's progress in turn, each from the
 * one before. Nothing here listens for changes, so the button shows the state of the last Init.
 */
#include "ui/home/widgets/HomePageDecorateButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "ui/framework/I18N.h"
#include "ui/home/DecorateProxy.h"

#include <string>

namespace merrowin {

// Reward 2004 of scene 2 has offset 4, remainder 1, and so box 2.
int32_t HomePageDecorateButton::RewardBoxIndex(int32_t rewardId, int32_t sceneId) {
    // Non-negative for any id, so a reward numbered below its scene still names a box.
    const int32_t place = (rewardId - sceneId * 1000) % 3;
    // The remainder of a negative number is negative in C++: reward 1999 of scene 2 gives -1,
    // which becomes 2 here and then box 3.
    return (place + 3) % 3 + 1;
}

void HomePageDecorateButton::OnBind() {
    progress = &Child<engine::Image>("progressBg/progress");
    rewardBox = &Child<engine::Image>("rewardBox");
    redPoint = &Child("redPoint");
    txtProgress = &Child<engine::FontText>("progressBg/txtProgress");
    txtSceneName = &Child<engine::FontText>("txtSceneName");
    completedTick = &Child("completedTick");
}

void HomePageDecorateButton::Init() {
    DecorateProxy* decorate = DecorateProxy::Instance();
    if (!decorate) return;
    const int32_t scene = decorate->GetCurrentSceneId();
    if (engine::TextGraphic* name = txtSceneName.Get())
        name->SetText(I18N::T("UI_DECORATE_SUITE", {{"n", std::to_string(scene)}}));
    const int32_t reward = decorate->GetCurrentRewardIdBySceneId(scene);
    const auto [done, needed] = decorate->GetCurrentRewardProgress(reward);
    if (engine::TextGraphic* text = txtProgress.Get())
        text->SetText(std::to_string(done) + "/" + std::to_string(needed));
    // A reward that needs nothing counts as full, which also avoids dividing by zero.
    if (engine::Image* fill = progress.Get())
        fill->SetFillAmount(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1.0f);
    engine::Image* box = rewardBox.Get();
    if (box)
        box->SetSprite(AssetLoader::LoadSprite(
            "ui_decorate_box_" + std::to_string(RewardBoxIndex(reward, scene)), ATLAS));
    if (engine::GameObject* point = redPoint.Get()) point->SetActive(decorate->ShowRedPoint());
    const bool completed = decorate->IsCompleted();
    if (engine::GameObject* tick = completedTick.Get()) tick->SetActive(completed);
    if (box) {
        // The colour is read back so that only its alpha changes; writing 1 when not completed
        // undoes an earlier dimming.
        engine::Color color = box->GetColor();
        color.a = completed ? COMPLETED_BOX_ALPHA : 1.0f;
        box->SetColor(color);
    }
}

} // namespace merrowin
