#include "framework/VantorelAPIExtension.h"

#include "engine/GameObject.h"
#include "framework/PointerClickTrigger.h"
#include "services/GameVibration.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace merrowin::VantorelAPIExtension {
namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int ToInt(std::string_view selfStr, int defaulValue) {
    std::string_view text = Trim(selfStr);
    // from_chars takes a minus but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && !IsDigit(text.front())) return defaulValue;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return defaulValue;
    return value;
}

float ToFloat(std::string_view selfStr, int defaulValue) {
    const std::string_view text = Trim(selfStr);
    const auto fail = static_cast<float>(defaulValue);
    // Copy the number without its thousands separators, checking the grammar on the way:
    // [sign] digits-with-commas [. digits] [e [sign] digits], at least one mantissa digit.
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    bool mantissaDigits = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            plain += text[i];
            mantissaDigits = true;
        } else if (text[i] != ',' || !mantissaDigits) {
            break; // a separator counts only after the first digit
        }
    }
    if (i < text.size() && text[i] == '.') {
        plain += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            plain += text[i];
            mantissaDigits = true;
        }
    }
    if (!mantissaDigits) return fail;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        const std::size_t expStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            plain += text[i];
        if (i == expStart) return fail;
    }
    if (i != text.size()) return fail;

    float value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return fail;
    return value;
}

int ToInt(float selfFloat) {
    if (std::isnan(selfFloat)) return 0;
    // Casting a float outside the int range is undefined; saturate instead.
    constexpr float kLimit = 2147483648.0f; // 2^31, exact in float
    if (selfFloat >= kLimit) return std::numeric_limits<int>::max();
    if (selfFloat < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(selfFloat);
}

engine::Observable<engine::Unit> OnPointerWithSoundClickAsObservable(engine::Component* component,
                                                                     std::string_view sfxPath) {
    (void)sfxPath;
    if (component == nullptr) return {};
    engine::GameObject& object = component->GetGameObject();
    auto* trigger = object.GetComponent<PointerClickTrigger>();
    if (trigger == nullptr) trigger = &object.AddComponent<PointerClickTrigger>();
    trigger->OnPointerClickAsObservable()
        .Subscribe([](const engine::Unit&) {
            GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(UI_CLICK_SOUND));
            GameVibration::Vibrate(1);
        })
        .AddTo(object);
    return trigger->OnPointerClickAsObservable();
}

} // namespace merrowin::VantorelAPIExtension
