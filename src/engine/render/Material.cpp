/*
 * Keeps a material's values in maps and sets keyed by name, where a missing entry stands for the
 * default: white, 0, a null texture, an empty tag or an enabled pass. The getters add nothing to
 * the maps, while the setters create or overwrite an entry. Copies carry the values but not the
 * liveness flag, and they share the textures rather than duplicate them.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/AssetRequest.h"

namespace merrowin::engine {

namespace {
// Gives a pointer into the map, or null when the name is absent. The maps compare with
// std::less<>, so a string_view is searched for without building a string.
template <class Map> auto Lookup(const Map& map, std::string_view name) -> decltype(&map.begin()->second) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

Material::Material(const Material& other) : Asset(other) {
    CopyValues(other);
}

Material& Material::operator=(const Material& other) {
    if (this != &other) CopyValues(other);
    return *this;
}

// mAlive is left out, so tokens taken from the target go on following the target. A new value
// member has to be added here, or copies lose it.
void Material::CopyValues(const Material& other) {
    mName = other.mName;
    mColors = other.mColors;
    mFloats = other.mFloats;
    mTextures = other.mTextures;
    mKeywords = other.mKeywords;
    mDisabledPasses = other.mDisabledPasses;
    mTags = other.mTags;
}

bool Material::HasProperty(std::string_view name) const {
    return mColors.contains(name) || mFloats.contains(name) || mTextures.contains(name);
}

Color Material::GetColor(std::string_view name) const {
    const Color* color = Lookup(mColors, name);
    return color ? *color : Color{};
}

void Material::SetColor(std::string_view name, const Color& color) {
    mColors.insert_or_assign(std::string(name), color);
}

float Material::GetFloat(std::string_view name) const {
    const float* value = Lookup(mFloats, name);
    return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    mFloats.insert_or_assign(std::string(name), value);
}

const Texture* Material::GetTexture(std::string_view name) const {
    const auto* texture = Lookup(mTextures, name);
    return texture ? texture->get() : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    mTextures.insert_or_assign(std::string(name), std::move(texture));
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    mTags.insert_or_assign(std::string(tag), std::string(value));
}

std::string Material::GetTag(std::string_view tag) const {
    const std::string* value = Lookup(mTags, tag);
    return value ? *value : std::string();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (const auto it = mKeywords.find(keyword); it != mKeywords.end()) mKeywords.erase(it);
}

void Material::SetShaderPassEnabled(std::string_view pass, bool enabled) {
    if (!enabled) {
        mDisabledPasses.emplace(pass);
    } else if (const auto it = mDisabledPasses.find(pass); it != mDisabledPasses.end()) {
        mDisabledPasses.erase(it);
    }
}

std::shared_ptr<const Material> Material::Load(std::string_view assetPath) {
    AssetBundleManager& assets = AssetBundleManager::Instance();
    if (!assets.Exists(assetPath)) return nullptr;
    AssetRequest* request = assets.LoadAsset(assetPath, AssetType::Of<Material>());
    // Null when the asset is of another type. The shared pointer is taken before the request is
    // released.
    auto material = std::dynamic_pointer_cast<const Material>(request->ShareAsset());
    assets.Release(request);
    return material;
}

} // namespace merrowin::engine
