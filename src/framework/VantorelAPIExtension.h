#pragma once

#include "engine/Component.h"
#include "engine/Reactive.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace merrowin::VantorelAPIExtension {

// Integer text with optional sign and surrounding whitespace; defaulValue for anything else,
// including values outside 32 bits.
int ToInt(std::string_view selfStr, int defaulValue = 0);

// Float text read the same way whatever the device language: dot as decimal point, comma as thousands
// separator, optional sign, exponent and surrounding whitespace; defaulValue when it does not parse.
float ToFloat(std::string_view selfStr, int defaulValue = 0);

// Truncates toward zero; values beyond the int range saturate and NaN gives 0.
int ToInt(float selfFloat);

// Walks by index up to the list's current length, so elements appended by the action are visited too.
// The action gets a copy, since appending may move the list's storage while the action runs.
template <typename T, typename Action> void ForEach(const std::vector<T>& thisList, Action&& action) {
    for (std::size_t i = 0; i < thisList.size(); ++i) {
        const T element = thisList[i];
        action(static_cast<int>(i), element);
    }
}

inline constexpr const char* UI_CLICK_SOUND = "Assets/Game/GameRes/Audios/sound_ui_click.wav";

// The click stream of the component's scene object (its click trigger is added when missing), wired
// so that each click first plays the UI click sound through the facade ("play.sound") and vibrates
// with vibration row 1; handlers subscribed to the returned stream run after that. The sound is wired
// now, whether or not anyone subscribes, for the lifetime of the object; wiring an object twice
// sounds twice. Every element plays the same sound: sfxPath is not used. A null component gives a
// stream that never fires.
engine::Observable<engine::Unit> OnPointerWithSoundClickAsObservable(engine::Component* component,
                                                                     std::string_view sfxPath = {});

} // namespace merrowin::VantorelAPIExtension
