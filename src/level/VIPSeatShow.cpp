/*
 * Takes a VIP mark from a pool, announces it to the heads-up display and keeps it over a followed
 * object. Take sets the anchor at once, while the announcement waits a frame and rechecks that the
 * mark still exists. The bobbing moves the child image and the following moves the mark itself, so
 * the two do not disturb each other.
 */
#include "level/VIPSeatShow.h"

#include "engine/tween/Tweens.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/BoardTweens.h"

namespace merrowin {

VIPSeatShow* VIPSeatShow::Take(std::string_view path, int capacity, engine::GameObject* anchor,
                               engine::LifetimeScope& owner, const char* notification) {
    VIPSeatShow* icon = BoardPools::TakeComponent<VIPSeatShow>(path, capacity);
    if (!icon) return nullptr;
    icon->followVehicle = anchor;
    BoardOverlay::AnnounceNextFrame(
        owner, BoardOverlay::Announce::WhileInLevel, notification,
        [icon = engine::WeakRef<VIPSeatShow>(icon),
         anchor = engine::WeakRef<engine::GameObject>(anchor)]() -> std::any {
            // A mark that vanished during the wait yields an empty result. A vanished anchor does
            // not stop the announcement; it is passed on as null.
            if (!icon.Get()) return {};
            return BoardOverlay::LabelOverObject{&icon->GetGameObject(), anchor.Get()};
        });
    return icon;
}

void VIPSeatShow::PlayUpDownAnim() {
    if (!vipImage) return;
    engine::Transform& image = vipImage->GetTransform();
    // Killing the old tween and returning to the rest position keeps repeated calls from stacking
    // tweens or shifting the point the bob starts from.
    engine::Tweens::Kill(&image);
    image.SetLocalPosition(glm::vec3(0.0f));
    BoardTweens::Bob(image, 6.0f);
}

void VIPSeatShow::StopUpDownAnim() {
    if (vipImage) engine::Tweens::Kill(&vipImage->GetTransform());
}

// Once the followed object is gone the mark stays where it was last placed.
void VIPSeatShow::LateUpdate() {
    if (const engine::GameObject* follow = followVehicle.Get())
        BoardOverlay::PlaceOver(GetTransform(), follow->GetTransform().Position());
}

} // namespace merrowin
