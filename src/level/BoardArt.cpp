/*
 * Keeps one process-wide table of sprite pointers, indexed by Id, and draws its entries on a
 * painter's plane. Load fills the table from the atlas and refills it only when the asset root
 * changes. Get reads the table and falls back to a plain shape for an empty slot, so drawing also
 * works before Load has run. Draw projects the sprite's two axes to the screen and emits one
 * rotated image.
 */
#include "level/BoardArt.h"

#include "engine/assets/AssetBundleManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>

namespace merrowin::BoardArt {

namespace {

// The order must match Id, since the enum value is the index. A surplus name fails to compile, but
// a missing one leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(Id::Count)> NAMES{
    "board_car4_base",     "board_car4_body",     "board_car4_top",
    "board_car4_open",     "board_van6_base",     "board_van6_body",
    "board_van6_top",      "board_van6_open",     "board_bus10_base",
    "board_bus10_body",    "board_bus10_top",     "board_bus10_open",
    "board_firetruck",     "board_ambulance",     "board_seat",
    "board_seat_vip",      "board_arrow",         "board_arrow_fast",
    "board_arrow_switch",  "board_ask",           "board_lock_body",
    "board_lock_shackle",  "board_key",           "board_chain",
    "board_glow",          "board_badge_red",     "board_vip_crown",
    "board_person_body",   "board_person_head",   "board_person_cap",
    "board_person_helmet", "board_person_medic",  "board_person_crown",
    "board_person_ring",   "board_person_seated", "board_asphalt",
    "board_kerb",          "board_bays",          "board_road",
    "board_pavement",      "board_bay",           "board_bay_vip",
    "board_bay_locked",    "board_bay_buy",       "board_bay_vip_locked",
    "board_bay_warning",   "board_garage",        "board_tunnel",
    "board_lamp",          "board_light_base",    "board_light_head",
    "board_lamp_red",      "board_lamp_green",    "board_barrier",
    "board_fence",         "board_fence_stripes", "board_switch",
    "board_switch_button", "board_clock_face",    "board_count_plate",
    "board_signal_plate"};

const engine::Sprite& Plain() {
    static const engine::Sprite PLAIN("board_plain", {64, 64}, {1, 1, 1, 1},
                                      engine::SpriteShape::RoundedRectangle, 8);
    return PLAIN;
}

struct Loaded {
    std::filesystem::path root;
    // Tells "never loaded" from "loaded from an empty root", which would otherwise compare equal
    // to the default path.
    bool tried = false;
    std::shared_ptr<engine::Asset> atlas; // keeps the sprites alive
    std::array<const engine::Sprite*, static_cast<std::size_t>(Id::Count)> sprites{};
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

} // namespace

void Load() {
    Loaded& state = State();
    auto& manager = engine::AssetBundleManager::Instance();
    // A failed load counts too: a missing atlas is not looked for again until the root changes.
    if (state.tried && state.root == manager.GetAssetRoot()) return;
    state.tried = true;
    state.root = manager.GetAssetRoot();
    std::shared_ptr<engine::Asset> atlas;
    if (manager.Exists(ATLAS)) {
        engine::AssetRequest* request =
            manager.LoadAsset(ATLAS, engine::AssetType::Of<engine::SpriteAtlas>());
        atlas = request->ShareAsset();
        manager.Release(request);
    }
    // Null for a missing atlas or an asset of another type; every slot is then cleared, so no
    // pointer into the old atlas remains.
    const auto* sprites = dynamic_cast<const engine::SpriteAtlas*>(atlas.get());
    // The old atlas stays alive with the state until the new one's sprites are in.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        state.sprites[i] = sprites ? sprites->GetSprite(NAMES[i]) : nullptr;
    state.atlas = std::move(atlas);
}

const engine::Sprite& Get(Id id) {
    const engine::Sprite* sprite = State().sprites[static_cast<std::size_t>(id)];
    return sprite ? *sprite : Plain();
}

const char* Name(Id id) {
    return NAMES[static_cast<std::size_t>(id)];
}

void Draw(engine::PlanePainter& painter, Id id, glm::vec2 center, glm::vec2 size, const engine::Color& tint,
          float degrees, const engine::Rect& uv) {
    const float turn = glm::radians(degrees);
    const glm::vec2 along(std::cos(turn), std::sin(turn));
    const glm::vec2 across(-along.y, along.x);
    const glm::vec2 origin = painter.ToScreen(center);
    // Half axes as screen offsets, so the plane's own turn and scale are included. With size {4,
    // 2}, 90 degrees and 10 screen units per local unit, they are 20 and 10 long, giving 40 by 20.
    const glm::vec2 x = painter.ToScreen(center + along * (size.x / 2)) - origin;
    const glm::vec2 y = painter.ToScreen(center + across * (size.y / 2)) - origin;
    const glm::vec2 screenSize(2 * glm::length(x), 2 * glm::length(y));
    // Written as a negation so that NaN sizes are dropped along with slivers.
    if (!(screenSize.x >= 0.5f && screenSize.y >= 0.5f)) return;
    // Only the x axis sets the angle; y gives just a length, so a skewed plane still yields a
    // rectangle.
    painter.Context().list.DrawImage(Get(id), engine::Rect::FromCenter(origin, screenSize), tint, {},
                                     glm::degrees(std::atan2(x.y, x.x)), uv);
}

} // namespace merrowin::BoardArt
