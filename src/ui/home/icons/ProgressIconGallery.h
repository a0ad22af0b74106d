#pragma once

namespace merrowin {

namespace engine {
class ViewRegistry;
}

// How the gallery shows the home page's collecting icons on their own, by class name
// (--window GameWinPassNewIcon), drawn twice its size over the home screen ({"raise": false} leaves it
// where the gallery puts it). Without --args an icon shows its layout as it stands; with them it
// shows sample state: {"collected": c, "multiple": m} the collected label after its badge came in,
// {"play": true} the collect animation from its start, {"locked": true} the lock; temple gold also
// {"signedUp", "failed", "streak", "seconds"}, the pass {"fill": 0..1, "claimable": n} and the wheel
// {"held": n, "bubble": true}.
namespace ProgressIconGallery {
void Register(engine::ViewRegistry& registry);
} // namespace ProgressIconGallery

} // namespace merrowin
