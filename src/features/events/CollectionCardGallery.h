#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the album's windows: it sets the album up on the real proxy (running, the
// help seen) with the asked cards owned, then shows the window afresh.
namespace CollectionCardGallery {
// {"owned": N}: the first N cards of the table owned (default 0); {"locked": true}: below the unlock level;
// {"missing": [card ids], "queue": [[pack id, count], ...]}: every other card owned, and the page resumes
// the queued packs.
void ShowAlbum(engine::UIView& view, const nlohmann::json& args);
// {"chapter": row id (default the first chapter), "cards": owned cards of it (default 3), "new": true}.
void ShowDetail(engine::UIView& view, const nlohmann::json& args);
// {"pack": item id (default 30002), "owned": N (default 12), "open": true (default): tapped open}.
void ShowPack(engine::UIView& view, const nlohmann::json& args);
// {"chapter": row id (default the first chapter)}: that chapter just completed.
void ShowChapterCompleted(engine::UIView& view, const nlohmann::json& args);
// {"round": 1 or 2, "open": true}: the album of that round completed; "open" taps the chest open.
void ShowAllCompleted(engine::UIView& view, const nlohmann::json& args);
// {"round": 2}: the introduction of round 2 with the free pack queued.
void ShowIntroduce(engine::UIView& view, const nlohmann::json& args);
// {"stars": N (default 249)}.
void ShowStars(engine::UIView& view, const nlohmann::json& args);
} // namespace CollectionCardGallery

} // namespace merrowin
