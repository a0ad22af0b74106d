#include "framework/VantorelAPIExtension.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/render/SceneDrawer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/PointerClickTrigger.h"
#include "services/GameVibration.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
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

bool IgnoresFade(const engine::Component& component) {
    return component.GetGameObject().CompareTag(IGNORE_FADE_ANIM_TAG);
}

// Calls each(element) for every T under the root (active objects only), skipping tagged ones when
// the kind honours the tag.
template <class T, class F> void EachUnder(const engine::GameObject& root, bool honoursTag, F&& each) {
    for (T* element : root.GetComponentsInChildren<T>())
        if (!honoursTag || !IgnoresFade(*element)) each(*element);
}

template <class Holder> void SetAlpha(Holder& holder, float alpha) {
    holder.SetColor(holder.GetColor().WithAlpha(alpha));
}

void SetChildrenAlpha(const engine::GameObject& root, float alpha, bool withSprites) {
    const auto set = [alpha](auto& holder) { SetAlpha(holder, alpha); };
    EachUnder<engine::FontText>(root, false, set);
    EachUnder<engine::Text>(root, false, set);
    EachUnder<engine::Image>(root, true, set);
    if (withSprites) EachUnder<engine::SpriteRenderer>(root, true, set);
}

// The three subtree fades differ only in their ease, whether sprite renderers join, and whether the
// completion callback runs.
template <class ApplyEase>
engine::Sequence FadeSubtree(engine::GameObject& root, float alpha, float duration,
                             const ApplyEase& applyEase, bool withSprites,
                             std::function<void()> completedCallback) {
    engine::Sequence sequence = engine::Tweens::NewSequence(root.Token());
    const auto join = [&](auto& holder) {
        engine::Tween fade = engine::Tweens::Fade(holder, alpha, duration);
        applyEase(fade);
        sequence.Join(fade);
    };
    EachUnder<engine::FontText>(root, true, join);
    EachUnder<engine::Text>(root, false, join);
    EachUnder<engine::Image>(root, true, join);
    if (withSprites) EachUnder<engine::SpriteRenderer>(root, true, join);
    if (completedCallback) sequence.OnComplete(std::move(completedCallback));
    return sequence;
}

// The canvas is changed on an active object; an inactive one is activated for it and then
// deactivated again.
template <class F> void WithObjectActive(engine::Canvas& canvas, F&& change) {
    engine::GameObject& object = canvas.GetGameObject();
    const bool wasInactive = !object.ActiveSelf();
    if (wasInactive) object.SetActive(true);
    change();
    if (wasInactive) object.SetActive(false);
}

void SetLayerOf(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    const engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        SetLayerOf(transform.GetChild(i)->GetGameObject(), layer);
}

// The world rectangle of a sprite renderer's sprite (pixels / 200 world units), centred on its object.
std::optional<engine::Rect> SpriteRect(const engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr || renderer->GetSprite() == nullptr) return std::nullopt;
    const glm::vec2 size = renderer->GetSprite()->Size() / 200.0f;
    const glm::vec3 centre = object.GetTransform().Position();
    return engine::Rect{centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y};
}

// Turns the transform about the axis through `centre`: both its position and its rotation.
void RotateAround(engine::Transform& transform, const glm::vec3& centre, const glm::vec3& axis,
                  float degrees) {
    if (glm::length(axis) == 0.0f) return; // no axis to turn about
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    transform.SetPosition(centre + turn * (transform.Position() - centre));
    transform.SetRotation(turn * transform.Rotation());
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
    auto& trigger = GetComponentExt<PointerClickTrigger>(object);
    trigger.OnPointerClickAsObservable()
        .Subscribe([](const engine::Unit&) {
            GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(UI_CLICK_SOUND));
            GameVibration::Vibrate(1);
        })
        .AddTo(object);
    return trigger.OnPointerClickAsObservable();
}

engine::Observable<engine::Tween> OnCompleteAsObservable(engine::Tween tween) {
    return engine::Observable<engine::Tween>([tween](const engine::Observer<engine::Tween>& observer) {
        auto sink = std::make_shared<engine::Observer<engine::Tween>>(observer);
        auto completed = std::make_shared<bool>(false);
        engine::Tween handle = tween;
        handle.OnComplete([tween, sink, completed] {
            *completed = true;
            const auto keep = sink; // completing may release the subscription that holds the sink
            if (keep->OnNext) keep->OnNext(tween);
            if (keep->OnCompleted) keep->OnCompleted();
        });
        return engine::Subscription([handle, completed]() mutable {
            if (!*completed) handle.Kill();
        });
    });
}

void Hide(engine::Component& component) {
    component.GetGameObject().SetActive(false);
}

void Show(engine::Component& component) {
    component.GetGameObject().SetActive(true);
}

bool Do(bool curCondition, const std::function<void()>& action) {
    if (curCondition && action) action();
    return curCondition;
}

float D2R(float degrees) {
    return static_cast<float>(static_cast<double>(degrees) * std::numbers::pi / 180.0);
}

float R2D(float radians) {
    return static_cast<float>(static_cast<double>(radians) * 180.0 / std::numbers::pi);
}

float GetOverlapsRectArea(const engine::Rect& self, const engine::Rect& otherRect) {
    const float width = std::min(self.XMax(), otherRect.XMax()) - std::max(self.x, otherRect.x);
    const float height = std::min(self.YMax(), otherRect.YMax()) - std::max(self.y, otherRect.y);
    return width > 0.0f && height > 0.0f ? width * height : 0.0f;
}

bool GetOverlapsRectArea(const engine::GameObject& self, const engine::GameObject& other,
                         float& overlapsArea) {
    const std::optional<engine::Rect> a = SpriteRect(self);
    const std::optional<engine::Rect> b = SpriteRect(other);
    overlapsArea = a && b ? GetOverlapsRectArea(*a, *b) : 0.0f;
    return overlapsArea > 0.0f;
}

void TransparentChildren(engine::GameObject& rootGo) {
    SetChildrenAlpha(rootGo, 0.0f, false);
}

void OpaqueChildren(engine::GameObject& rootGo) {
    SetChildrenAlpha(rootGo, 1.0f, true);
}

void FadeToChildren(engine::GameObject& rootGo, float alpha, const AnimationParam& animParam,
                    std::function<void()> completedCallback) {
    FadeToChildren(rootGo, alpha, animParam.Duration, animParam.AnimationCurve, std::move(completedCallback));
}

engine::Sequence FadeToChildren(engine::GameObject& rootGo, float alpha, float interval, engine::Ease ease,
                                std::function<void()> completedCallback, bool ignoreCallback) {
    engine::Sequence sequence = FadeSubtree(
        rootGo, alpha, interval, [ease](engine::Tween& fade) { fade.SetEase(ease); }, true,
        ignoreCallback ? nullptr : std::move(completedCallback));
    EachUnder<engine::ParticleSystem>(
        rootGo, true, [interval](engine::ParticleSystem& par) { FadeToParticleSystem(par, interval); });
    return sequence;
}

engine::Sequence FadeToChildren(engine::GameObject& rootGo, float alpha, float duration,
                                const engine::AnimationCurve& curve,
                                std::function<void()> completedCallback) {
    return FadeSubtree(
        rootGo, alpha, duration, [&curve](engine::Tween& fade) { fade.SetEase(curve); }, false,
        std::move(completedCallback));
}

void FadeToParticleSystem(engine::ParticleSystem& par, float duration, std::function<void()> callback) {
    par.Pause(false);
    // Every update writes one particle's colour into the copy and pushes the whole copy back.
    auto particles = std::make_shared<std::vector<engine::Particle>>(par.GetParticles());
    std::vector<engine::Tween> fades;
    for (std::size_t i = 0; i < particles->size(); ++i) {
        const engine::Color start = (*particles)[i].startColor;
        fades.push_back(engine::Tweens::To<engine::Color>(
                            par.Token(), [particles, i] { return (*particles)[i].startColor; },
                            [&par, particles, i](const engine::Color& color) {
                                (*particles)[i].startColor = color;
                                par.SetParticles(*particles);
                            },
                            start.WithAlpha(0.0f), duration)
                            .SetEase(engine::Ease::Linear));
    }
    CommonUtils::WhenAllComplete(fades, std::move(callback));
}

void OpaqueParticleSystem(engine::ParticleSystem& par) {
    par.Pause(false);
    std::vector<engine::Particle> particles = par.GetParticles();
    for (engine::Particle& particle : particles)
        particle.startColor = particle.startColor.WithAlpha(1.0f);
    par.SetParticles(std::move(particles));
}

void SetSprite(engine::Image& image, std::string_view spriteName, std::string_view atlasName) {
    if (spriteName.empty()) return;
    const engine::Sprite* sprite = AssetLoader::LoadSprite(spriteName, atlasName);
    if (sprite == nullptr) return;
    image.SetSprite(sprite);
    image.SetSize(sprite->Size());
}

void SetChildrenLayer(engine::GameObject& self, int layer) {
    SetLayerOf(self, layer);
}

void Alpha(engine::Image& image, float alpha) {
    SetAlpha(image, alpha);
}

void SetLayer(engine::Canvas& canvas, std::string_view layerName, int sortingOrder) {
    WithObjectActive(canvas, [&] {
        canvas.SetEnabled(true);
        canvas.overrideSorting = true;
        canvas.sortingLayerName = layerName;
        canvas.sortingOrder = sortingOrder;
    });
}

engine::Canvas& SortOnOwnCanvas(engine::GameObject& object, std::string_view layerName, int sortingOrder) {
    engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(std::string(layerName));
    canvas->SetSortingOrder(sortingOrder);
    return *canvas;
}

void ResetLayer(engine::Canvas& canvas, std::string_view layerName, int sortingOrder) {
    WithObjectActive(canvas, [&] {
        canvas.sortingLayerName = layerName;
        canvas.sortingOrder = sortingOrder;
        canvas.overrideSorting = false;
    });
}

void Scale(engine::Transform& transform, float scale) {
    transform.SetLocalScale(glm::vec3(scale));
}

void Scale(engine::GameObject& sceneObject, float scale) {
    Scale(sceneObject.GetTransform(), scale);
}

engine::Tween TweenRotateAround(engine::Transform& target, const glm::vec3& centerPoint, float angle,
                                float duration, const glm::vec3& axis) {
    auto turned = std::make_shared<float>(0.0f);
    return engine::Tweens::Value(target.GetGameObject().Token(), 0.0f, angle, duration,
                                 [&target, centerPoint, axis, turned](float value) {
                                     RotateAround(target, centerPoint, axis, value - *turned);
                                     *turned = value;
                                 });
}

engine::Tween TweenFillAmount(engine::Image& target, float endValue, float duration) {
    return engine::Tweens::FillAmount(target, std::clamp(endValue, 0.0f, 1.0f), duration);
}

std::unique_ptr<engine::PixelImage> ScreenShot(const engine::Camera& camera, const engine::Rect& areaRect) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::SceneDrawer* drawer = engine ? engine::SceneDrawer::Of(*engine) : nullptr;
    if (drawer == nullptr) return nullptr;
    std::optional<engine::PixelImage> pixels = drawer->Capture(camera, areaRect);
    return pixels ? std::make_unique<engine::PixelImage>(std::move(*pixels)) : nullptr;
}

} // namespace merrowin::VantorelAPIExtension
