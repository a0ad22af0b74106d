#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"

#include <string>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// The first scene's loading page. When it starts it boots the framework and hands over to the game
// logic; its bar then fills by the frame time, never past the progress the start-up chain reported,
// and once it is full the main scene starts on the next frame and the loading canvas goes.
class LoadingPage : public engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/LoadingPage.prefab";

    // The loading canvas, removed at the end.
    void SetCanvas(engine::GameObject* canvas) { mCanvas = canvas; }

    // Raises the reported progress; a smaller value is ignored.
    void UpdateProgressValue(float finalProgress);
    float FinalProgress() const { return mFinalProgressVal; }
    float CurrentProgress() const { return mCurrentProgress; }
    bool ProgressCompleted() const { return mProgressCompleted; }
    // The bar's fill amount, 0 to 1.
    float BarFillAmount() const { return mBarFillAmount; }

    // The start-up chain stopped: the bar stays where it is and the page shows why.
    void ShowStartupError(std::string message);
    const std::string& StartupError() const { return mStartupError; }

    // The page's layout, when the asset tree has it: the bar's fill, its percentage and the error line.
    engine::Image* BarFill() const { return mBarFill.Get(); }
    engine::FontText* PercentText() const { return mPercent.Get(); }
    engine::FontText* ErrorText() const { return mError.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // One frame after the bar is full: the main scene takes over.
    void HandOver();
    // Its own window camera and the layout under it; without the layout the page shows nothing.
    void BuildView();
    void ShowProgress();

    engine::WeakRef<engine::GameObject> mCanvas;
    float mFinalProgressVal = 0;
    bool mProgressCompleted = false;
    float mCurrentProgress = 0;
    float mBarFillAmount = 0;
    std::string mStartupError;
    engine::WeakRef<engine::Image> mBarFill;
    engine::WeakRef<engine::FontText> mPercent;
    engine::WeakRef<engine::FontText> mError;
};

} // namespace merrowin
