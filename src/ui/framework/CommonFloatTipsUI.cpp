/*
 * Plays one toast: Init makes the strip and text opaque and puts the toast back at its layer's
 * origin, then Show waits, holds, raises and fades it and returns it to the pool. Init has to come
 * before each Show, because a pooled toast is still faded out and raised from its last run.
 */
#include "ui/framework/CommonFloatTipsUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

std::unique_ptr<engine::Component> CommonFloatTipsUI::Clone() const {
    auto copy = std::make_unique<CommonFloatTipsUI>();
    copy->uiType = uiType;
    copy->msgText = msgText;
    copy->msgBg = msgBg;
    return copy;
}

void CommonFloatTipsUI::OnAfterClone(const engine::CloneMap& map) {
    msgText = map.Map(msgText.Get());
    msgBg = map.Map(msgBg.Get());
}

void CommonFloatTipsUI::OnBind() {
    msgBg = &Child<engine::Image>("msgBg");
    msgText = &Child<engine::FontText>("msgText");
}

void CommonFloatTipsUI::Init(const std::string& msg) {
    // Opaque again, in the strip's own colour.
    if (engine::Image* bg = msgBg.Get()) {
        engine::Color color = bg->GetColor();
        color.a = 1.0f;
        bg->SetColor(color);
    }
    if (engine::FontText* text = msgText.Get()) {
        engine::Color color = text->GetColor();
        color.a = 1.0f;
        text->SetColor(color);
        text->SetText(msg);
    }
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

// With the constants of this class, the sequence starts 0.15 s after the call, the callback runs
// at 0.35 s, and the rise and both fades begin at 0.95 s. The fades end at 1.75 s and the rise at
// 1.95 s, which completes the sequence and sends the toast back.
void CommonFloatTipsUI::Show(std::function<void()> callback) {
    CommonUtils::DelayExec(START_DELAY, [this, callback = std::move(callback)]() mutable {
        engine::Sequence sequence = engine::Tweens::NewSequence(Token());
        sequence.AppendInterval(HOLD);
        sequence.Append(engine::Tweens::LocalMoveY(GetTransform(), GetTransform().LocalPosition().y + RISE,
                                                   RISE_DURATION));
        if (engine::Image* bg = msgBg.Get()) sequence.Join(engine::Tweens::Fade(*bg, 0.0f, FADE_DURATION));
        if (engine::FontText* text = msgText.Get())
            sequence.Join(engine::Tweens::Fade(*text, 0.0f, FADE_DURATION));
        sequence.InsertCallback(NEXT_AT, std::move(callback));
        sequence.OnComplete([this] {
            if (PoolManager* pools = PoolManager::Instance())
                pools->Return(UIManager::FLOAT_TIPS_PATH, GetGameObject());
        });
    }).AddTo(*this);
}

} // namespace merrowin
