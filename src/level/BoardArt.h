#pragma once

#include "engine/Color.h"
#include "engine/assets/Sprite.h"
#include "engine/render/PlanePainter.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>

namespace merrowin {

// The board's sprites: the atlas "atlas_board", drawn as SVG in content/ui/art/atlas_board and
// rasterised by the build like the window art. The looks place them; the pictures are content.
// Sprites drawn white and tinted at run time carry the colour of a vehicle, passenger or group.
namespace BoardArt {

enum class Id : uint8_t {
    // Each vehicle size: its shadow and wheels, the body (tinted), glass and lamps, and the open
    // body of a parked vehicle.
    Car4Base,
    Car4Body,
    Car4Top,
    Car4Open,
    Van6Base,
    Van6Body,
    Van6Top,
    Van6Open,
    Bus10Base,
    Bus10Body,
    Bus10Top,
    Bus10Open,
    FireTruck,
    Ambulance,
    Seat,
    SeatVip,
    Arrow,
    ArrowFast,
    ArrowSwitch,
    Ask,
    LockBody,
    LockShackle,
    Key,
    Chain,
    Glow,
    BadgeRed,
    VipCrown,
    // Passengers, standing upright on the screen: the body (tinted), the head, what a head may wear,
    // the VIP ring, and the shoulders of a seated passenger seen from above (tinted).
    PersonBody,
    PersonHead,
    PersonCap,
    PersonHelmet,
    PersonMedic,
    PersonCrown,
    PersonRing,
    PersonSeated,
    // The ground.
    Asphalt,
    Kerb,
    Bays,
    Road,
    Pavement,
    // The platform slots.
    Bay,
    BayVip,
    BayLocked,
    BayBuy,
    BayVipLocked,
    BayWarning,
    // The mechanics.
    Garage,
    Tunnel,
    Lamp,
    LightBase,
    LightHead,
    LampRed,
    LampGreen,
    Barrier,
    Fence,
    FenceStripes,
    Switch,
    SwitchButton,
    // The heads-up labels over the board.
    ClockFace,
    CountPlate,
    SignalPlate,
    Count
};

// The atlas's asset path.
inline constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_board.spriteatlas";

// Reads the atlas from the asset tree when it is not yet read from the asset root in use. Without the
// atlas every sprite is a plain white rounded shape (backends draw a sprite without its image so).
void Load();
// The sprite (never null). Sprites stay valid for the run.
const engine::Sprite& Get(Id id);
// The sprite's name in the atlas.
const char* Name(Id id);

// The sprite centred on `center` in the painter's plane, `size` local units large, turned `degrees`
// counter-clockwise in that plane, its colour multiplied by `tint`. The SVG's right edge is the local
// +x, its top the local +y. `uv` is the part of the sprite shown (fractions, y from the bottom).
void Draw(engine::PlanePainter& painter, Id id, glm::vec2 center, glm::vec2 size,
          const engine::Color& tint = {1, 1, 1, 1}, float degrees = 0, const engine::Rect& uv = {0, 0, 1, 1});

} // namespace BoardArt
} // namespace merrowin
