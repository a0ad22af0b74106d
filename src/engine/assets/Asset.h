#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace merrowin::engine {

// Something loaded by asset path. Concrete kinds: TextAsset (a file of the asset tree), Sprite and
// SpriteAtlas, PrefabAsset, and whatever game code registers.
class Asset {
public:
    virtual ~Asset() = default;
};

// The type a load asks for. An asset of another type loads as missing.
class AssetType {
public:
    template <class T>
    static AssetType Of() {
        return AssetType(&IsA<T>, typeid(T).name());
    }
    static AssetType Any() { return Of<Asset>(); }

    bool Matches(const Asset& asset) const { return mMatches(asset); }
    const char* Name() const { return mName; }

private:
    template <class T>
    static bool IsA(const Asset& asset) {
        if constexpr (std::is_same_v<T, Asset>) return true;
        else return dynamic_cast<const T*>(&asset) != nullptr;
    }

    AssetType(bool (*matches)(const Asset&), const char* name) : mMatches(matches), mName(name) {}
    bool (*mMatches)(const Asset&);
    const char* mName;
};

// The contents of a file, as text or as bytes.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string contents) : mContents(std::move(contents)) {}

    const std::string& Text() const { return mContents; }
    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(mContents.data()), mContents.size()};
    }

private:
    std::string mContents;
};

} // namespace merrowin::engine
