/*
 * Keeps sprites in a map by name and hands out pointers into it.
 */
#include "engine/assets/Sprite.h"

namespace merrowin::engine {

SpriteAtlas::SpriteAtlas(std::vector<Sprite> sprites) {
    for (auto& sprite : sprites) {
        // Copied first, since the sprite that owns the name is moved away in the next statement.
        std::string name = sprite.Name();
        mSprites.insert_or_assign(std::move(name), std::move(sprite));
    }
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const auto it = mSprites.find(name);
    return it == mSprites.end() ? nullptr : &it->second;
}

} // namespace merrowin::engine
