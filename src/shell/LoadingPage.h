#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"

#include <string>

namespace merrowin {

// The first scene's loading page. When it starts it boots the framework and hands over to the game
// logic; its bar then fills by the frame time, never past the progress the start-up chain reported,
// and once it is full the main scene starts on the next frame and the loading canvas goes.
class LoadingPage : public engine::Component {
public:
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

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // One frame after the bar is full: the main scene takes over.
    void HandOver();

    engine::WeakRef<engine::GameObject> mCanvas;
    float mFinalProgressVal = 0;
    bool mProgressCompleted = false;
    float mCurrentProgress = 0;
    float mBarFillAmount = 0;
    std::string mStartupError;
};

} // namespace merrowin
