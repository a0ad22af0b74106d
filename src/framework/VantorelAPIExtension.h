#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Reactive.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/PixelImage.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/AnimationParam.h"

#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace merrowin::VantorelAPIExtension {

// Elements on objects with this tag keep their alpha when a whole subtree is faded (see each
// operation for which kinds of element honour it).
inline constexpr std::string_view IGNORE_FADE_ANIM_TAG = "IgnoreFadeAnim";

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

// Runs onClick after the click sound on each click of the button, for as long as `owner` lives. A null
// button binds nothing.
template <class Fn>
void BindClickWithSound(engine::Component* button, engine::GameObject& owner, Fn&& onClick) {
    if (!button) return;
    OnPointerWithSoundClickAsObservable(button)
        .Subscribe([onClick = std::forward<Fn>(onClick)](const engine::Unit&) { onClick(); })
        .AddTo(owner);
}

// A stream that, when subscribed, installs a completion callback on the tween (replacing the one it
// had); on completion it emits the tween and completes. Disposing the subscription before then kills
// the tween without completing it, and so does dropping it: keep it until the tween is done. A tween
// that has ended already never emits.
engine::Observable<engine::Tween> OnCompleteAsObservable(engine::Tween tween);

// Deactivates / activates the component's object.
void Hide(engine::Component& component);
void Show(engine::Component& component);

// Runs the action when the condition holds; returns the condition.
bool Do(bool curCondition, const std::function<void()>& action);

// Plain pointer tests: a destroyed scene object still counts as present.
template <class T> bool IsNull(const T* obj) {
    return obj == nullptr;
}
template <class T> bool IsNotNull(const T* obj) {
    return obj != nullptr;
}

// The object's T, added when missing.
template <class T> T& GetComponentExt(engine::GameObject& sceneObject) {
    if (T* found = sceneObject.GetComponent<T>()) return *found;
    return sceneObject.AddComponent<T>();
}

// Degrees to radians and back, computed in double precision.
float D2R(float degrees);
float R2D(float radians);

// The area both rectangles cover; 0 unless they overlap with positive width and height.
float GetOverlapsRectArea(const engine::Rect& self, const engine::Rect& otherRect);
// For two objects with sprite renderers, each taken as a rectangle centred on its world position (x
// and y) sized by its sprite's pixel size / 200: true and the covered area when they overlap, else
// false and 0 (also when either has no sprite).
bool GetOverlapsRectArea(const engine::GameObject& self, const engine::GameObject& other,
                         float& overlapsArea);

// Under the root (its active objects): alpha 0 on every font text and plain text, and on every image
// not tagged IgnoreFadeAnim. Sprite renderers are left alone.
void TransparentChildren(engine::GameObject& rootGo);
// Under the root: alpha 1 on every font text and plain text, and on every image and sprite renderer
// not tagged IgnoreFadeAnim.
void OpaqueChildren(engine::GameObject& rootGo);

// Fades everything under the root to `alpha` together, in one sequence owned by the root: font texts
// and images not tagged IgnoreFadeAnim, and every plain text (tagged or not). The completion callback
// runs when the sequence completes. This form, with the duration and curve of `animParam`, returns
// nothing.
void FadeToChildren(engine::GameObject& rootGo, float alpha, const AnimationParam& animParam,
                    std::function<void()> completedCallback);
// As above over `interval` seconds with a named ease, sprite renderers not tagged included; with
// ignoreCallback the completion callback is not run. Particle systems not tagged fade too, each with
// FadeToParticleSystem over `interval`, outside the sequence (its callback does not wait for them).
engine::Sequence FadeToChildren(engine::GameObject& rootGo, float alpha, float interval, engine::Ease ease,
                                std::function<void()> completedCallback, bool ignoreCallback = false);
// As the first form, with `duration` and an easing curve.
engine::Sequence FadeToChildren(engine::GameObject& rootGo, float alpha, float duration,
                                const engine::AnimationCurve& curve, std::function<void()> completedCallback);

// Pauses the system and fades the start colour of each of its live particles to alpha 0 over `duration`
// (linear), keeping their red, green and blue; the callback runs when all have faded, at once when there
// are none. The fades die with the system.
void FadeToParticleSystem(engine::ParticleSystem& par, float duration,
                          std::function<void()> callback = nullptr);
// Pauses the system and makes each live particle's start colour opaque, keeping its red, green and blue.
void OpaqueParticleSystem(engine::ParticleSystem& par);

// Puts the named sprite (looked up by AssetLoader::LoadSprite in the atlas, then the common ones) on the
// image and sizes the image to it. An empty name, or a sprite not found, leaves the image as it is.
void SetSprite(engine::Image& image, std::string_view spriteName, std::string_view atlasName = {});

// Sets the render layer of the object and of all its descendants, active or not.
void SetChildrenLayer(engine::GameObject& self, int layer);

// Sets the image colour's alpha, keeping its red, green and blue.
void Alpha(engine::Image& image, float alpha = 1.0f);

// Enables the canvas with its own sorting on the given layer and order. A canvas on an inactive
// object is activated for the change and deactivated again.
void SetLayer(engine::Canvas& canvas, std::string_view layerName, int sortingOrder);
// The object's own canvas (added when it has none), sorting on its own at the given layer and order:
// what lies under it draws in that place among the windows.
engine::Canvas& SortOnOwnCanvas(engine::GameObject& object, std::string_view layerName, int sortingOrder);
// Back to the given layer and order with the canvas's own sorting off; its enabled state stays. The
// same activation rule applies.
void ResetLayer(engine::Canvas& canvas, std::string_view layerName = engine::Canvas::DEFAULT_SORTING_LAYER,
                int sortingOrder = 0);

// Sets the local scale to (scale, scale, scale).
void Scale(engine::Transform& transform, float scale);
void Scale(engine::GameObject& sceneObject, float scale);

// Turns the target about `axis` through `centerPoint` by `angle` degrees over `duration`: a value tween
// from 0 to `angle` whose every update turns the target by the change since the previous update (its
// position and its rotation). The tween dies with the target's object.
engine::Tween TweenRotateAround(engine::Transform& target, const glm::vec3& centerPoint, float angle,
                                float duration, const glm::vec3& axis);
// Tweens a filled image's fill amount from its current value to endValue clamped to [0, 1]. The image
// is the tween's target: killing the image's tweens kills it.
engine::Tween TweenFillAmount(engine::Image& target, float endValue, float duration);

// What the camera alone shows now, drawn once off the screen by the engine's scene drawer: the pixels
// of `areaRect` (screen space, cut to the screen), the caller's to keep. Null where nothing draws
// pixels (headless runs).
std::unique_ptr<engine::PixelImage> ScreenShot(const engine::Camera& camera, const engine::Rect& areaRect);

} // namespace merrowin::VantorelAPIExtension
