#pragma once

#include "engine/Color.h"
#include "engine/render/Drawable.h"

#include <cstdint>
#include <memory>

namespace merrowin {

// How the board looks, drawn from the state of its scene objects (no art assets exist): flat shapes on
// the board's plane seen from above by the map camera. Each look sits on the root of its object's scene
// template and reads the object's components and entity as it draws, so it shows whatever the game
// logic did to them this frame. Colours, sizes and headings must read at a glance.
namespace BoardLooks {

// Drawing order of the board's kinds of things, lowest first (all on the default sorting layer).
inline constexpr int GROUND_ORDER = -100;
inline constexpr int ROAD_ORDER = -90;
inline constexpr int SLOT_ORDER = -80;
inline constexpr int PLATE_ORDER = -60;
inline constexpr int BLOCK_ORDER = -40;
inline constexpr int VEHICLE_ORDER = 0;
inline constexpr int LIGHT_ORDER = 20;
inline constexpr int PASSENGER_ORDER = 40;

// The colour of a vehicle or passenger colour (1-10 from the colour table; fire trucks red,
// ambulances white; anything else grey).
engine::Color SpecieColor(int32_t specie);
// The colour of a fence group, of its switch and of a lock and its key: distinct, by index.
engine::Color GroupColor(int32_t index);
// The body of a hidden or locked vehicle.
inline constexpr engine::Color HIDDEN_COLOR{0.2f, 0.18f, 0.3f, 1.0f};

} // namespace BoardLooks

// A look draws in the world; its Clone is a plain copy (it holds no links, only what it reads).
template <class Self, int ORDER> class BoardLook : public engine::Drawable {
public:
    BoardLook() { SetSortingOrder(ORDER); }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// A vehicle: on the map a closed body in its colour with its windscreen at the front, its seats as dots
// (VIP seats gold), the arrow of its kind and its marks (hidden, lock, key, chains, ambulance counter,
// lights); parked, an open body with its seat places.
class VehicleLook final : public BoardLook<VehicleLook, BoardLooks::VEHICLE_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A passenger: a round figure in its colour, a gold ring for a VIP passenger.
class PassengerLook final : public BoardLook<PassengerLook, BoardLooks::PASSENGER_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A garage: a shed with a striped door on the side it releases vehicles from.
class GarageLook final : public BoardLook<GarageLook, BoardLooks::BLOCK_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A tunnel: a stone head with a dark mouth and its two lamps, lit for the exit in use.
class TunnelLook final : public BoardLook<TunnelLook, BoardLooks::BLOCK_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A traffic light: its post, its lamp red or green, and its barrier arm (foreshortened when raised).
class TrafficLightLook final : public BoardLook<TrafficLightLook, BoardLooks::LIGHT_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A fence: two striped halves in its group's colour, fading as they sink.
class FenceLook final : public BoardLook<FenceLook, BoardLooks::BLOCK_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A fence switch: a plate in its group's colour with a button while it is armed.
class FenceSwitchLook final : public BoardLook<FenceSwitchLook, BoardLooks::PLATE_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// A platform slot: an open bay with white lines, a dark bay with a padlock or a plus when locked, gold
// edges on the VIP slot, and the red warning flash.
class PlatformLook final : public BoardLook<PlatformLook, BoardLooks::SLOT_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// The ground of the level's scene root, in the theme's ground colour, under all the camera sees.
class GroundLook final : public BoardLook<GroundLook, BoardLooks::GROUND_ORDER> {
public:
    void Draw(engine::DrawContext& context) override;
};

// The road between the board and the slots, along which vehicles drive to their slots.
class RoadLook final : public BoardLook<RoadLook, BoardLooks::ROAD_ORDER> {
public:
    static constexpr float WIDTH = 3.2f;
    void Draw(engine::DrawContext& context) override;
};

} // namespace merrowin
