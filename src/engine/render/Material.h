#pragma once

#include "engine/Color.h"
#include "engine/Lifetime.h"
#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace merrowin::engine {

// What a renderer draws with: named shader properties (colours, floats, textures), shader keywords and
// switchable shader passes. Renderers own their materials, so changing one changes that renderer
// alone. A material dies with its renderer, and the tweens on it with it.
class Material final : public Asset {
public:
    static constexpr std::string_view BASE_COLOR = "_BaseColor";
    static constexpr std::string_view BASE_MAP = "_BaseMap";
    // The pass that draws the outline of the passengers.
    static constexpr std::string_view FORWARD_PASS = "Forward";

    explicit Material(std::string name = {}) : mName(std::move(name)) {}
    // A copy has the values but is a material of its own (tweens on the original stay there).
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::string& Name() const { return mName; }

    bool HasProperty(std::string_view name) const;
    // White when never set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    // 0 when never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Null when never set or set to none.
    const Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

    void EnableKeyword(std::string_view keyword) { mKeywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return mKeywords.contains(keyword); }
    // Every pass is enabled until disabled.
    void SetShaderPassEnabled(std::string_view pass, bool enabled);
    bool GetShaderPassEnabled(std::string_view pass) const { return !mDisabledPasses.contains(pass); }

    // Named tags, as a shader's "RenderType"; empty when never set. Kept, not read by the drawer.
    void SetOverrideTag(std::string_view tag, std::string_view value);
    std::string GetTag(std::string_view tag) const;

    // The main colour, "_BaseColor": what fades and colour tweens change.
    Color GetColor() const { return GetColor(BASE_COLOR); }
    void SetColor(const Color& color) { SetColor(BASE_COLOR, color); }
    LivenessToken Token() const { return mAlive.Token(); }

    // The material registered under an asset path; null when there is none (or something else is).
    static std::shared_ptr<const Material> Load(std::string_view assetPath);

private:
    void CopyValues(const Material& other);

    std::string mName;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> mTextures;
    std::set<std::string, std::less<>> mKeywords;
    std::set<std::string, std::less<>> mDisabledPasses;
    std::map<std::string, std::string, std::less<>> mTags;
    LivenessFlag mAlive;
};

} // namespace merrowin::engine
