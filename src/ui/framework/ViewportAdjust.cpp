#include "ui/framework/ViewportAdjust.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/CanvasScaler.h"
#include "shell/ConstDefine.h"

namespace merrowin {

float ViewportAdjust::TallCanvasHeight(glm::vec2 screen, glm::vec2 reference) {
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 0;
    if (!(reference.y / reference.x < screen.y / screen.x)) return 0;
    return reference.x * screen.y / screen.x;
}

void ViewportAdjust::Awake() {
    engine::CanvasScaler* scaler = GetGameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const float height = TallCanvasHeight(engine::Screen::CurrentSize(), scaler->ReferenceResolution());
    if (!(height > 0)) return;
    // The camera beside the scaler follows the canvas's height; the board's camera fits the board to
    // tall screens by itself.
    scaler->SetMatchWidthOrHeight(0);
    ConstDefine::REAL_UI_SCREEN_HEIGHT = height;
}

} // namespace merrowin
