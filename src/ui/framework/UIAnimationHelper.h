#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Singleton.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace merrowin {

// Number rolls on texts: a text counting up to a new value. Rolls of one text play one after another.
class UIAnimationHelper : public Singleton<UIAnimationHelper> {
public:
    static constexpr float DEFAULT_DURATION = 0.4f;

    // Rolls the number the text shows up by newNum ("1,250" + 100 → "1,350", with thousands
    // separators); none when the text (without the prefix) is not a plain number.
    template <class TextKind>
    engine::Tween TextRollAnim(TextKind* text, int newNum, float dur = DEFAULT_DURATION,
                               std::string_view prefix = {}) {
        return Roll(text, newNum, true, dur, prefix);
    }
    // Rolls it to newNum, shown as plain digits.
    template <class TextKind>
    engine::Tween TextRollAnimDirectly(TextKind* text, int newNum, float dur = DEFAULT_DURATION,
                                       std::string_view prefix = {}) {
        return Roll(text, newNum, false, dur, prefix);
    }

    // Digits with "," between thousands and nothing else (no sign, no blanks); none otherwise.
    static std::optional<int32_t> ParseNumber(std::string_view text);
    // "1,350".
    static std::string WithSeparators(int64_t value);

private:
    friend class Singleton<UIAnimationHelper>;
    UIAnimationHelper() = default;

    template <class TextKind>
    engine::Tween Roll(TextKind* text, int newNum, bool add, float dur, std::string_view prefix) {
        if (!text) return {};
        std::string shown = text->GetText();
        if (!prefix.empty())
            for (std::size_t at; (at = shown.find(prefix)) != std::string::npos;)
                shown.erase(at, prefix.size());
        const std::optional<int32_t> from = ParseNumber(shown);
        if (!from) return {};
        const double to = add ? static_cast<double>(*from) + newNum : static_cast<double>(newNum);
        const double now = engine::Engine::Current().GetTime().Seconds(engine::TimeKind::Scaled);
        // After the rolls of the same text still to play.
        SeqEnd& entry = mSeqEnds[text];
        if (!entry.alive.IsAlive()) entry = {text->Token(), 0.0};
        double& end = entry.end;
        const float delay = static_cast<float>(end > now ? end - now : 0.0);
        end = now + delay + dur;
        engine::Tween tween = engine::Tweens::Value(
            text->Token(), static_cast<float>(*from), static_cast<float>(to), dur,
            [text, add, prefix = std::string(prefix)](float value) {
                const auto whole = static_cast<int64_t>(std::floor(value));
                text->SetText(prefix + (add ? WithSeparators(whole) : std::to_string(whole)));
            });
        tween.SetDelay(delay);
        return tween;
    }

    // When the last roll of each text ends, in game seconds; a text gone since counts as none.
    struct SeqEnd {
        engine::LivenessToken alive;
        double end = 0.0;
    };
    std::map<const void*, SeqEnd> mSeqEnds;
};

} // namespace merrowin
