/*
 * Moves single letters by giving the text an offset per character. StartMove only resets the walk;
 * the next Update takes the Snapshot, then each frame starts the hops that are due, sums the
 * offsets of those under way and drops the finished ones.
 */
#include "ui/home/widgets/TextMove.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace merrowin {

void TextMove::StartMove() {
    mMoving = true;
    mSnapshotDue = true; // the text's layout is taken on the next frame, once it has been rebuilt
    mNext = 0;
    mWait = 0.0f;
    mHops.clear();
}

// Progress 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
float TextMove::HopHeight(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    return std::clamp(p < 0.5f ? p / 0.5f : (1.0f - p) / 0.5f, 0.0f, 1.0f);
}

void TextMove::Snapshot() {
    mSnapshotDue = false;
    mVisible.clear();
    const engine::TextGraphic* text = GetGameObject().GetComponent<engine::TextGraphic>();
    if (!text) return;
    const std::string shown = text->DisplayText();
    for (std::size_t at = 0; at < shown.size();) {
        std::size_t end = at + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a letter of several bytes
        // makes one entry.
        while (end < shown.size() && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80)
            ++end;
        const bool blank = end - at == 1 && (shown[at] == ' ' || shown[at] == '\t' || shown[at] == '\n');
        // A line break gets no entry at all, while a space or tab gets one that never hops: "a b",
        // a break and "c" make four entries.
        if (shown[at] != '\n') mVisible.push_back(!blank);
        at = end;
    }
    cachedMeshInfo.assign(mVisible.size(), glm::vec2(0.0f));
}

void TextMove::Stop() {
    mMoving = false;
    mHops.clear();
    if (auto* text = GetGameObject().GetComponent<engine::TextGraphic>()) text->SetCharacterOffsets({});
}

void TextMove::Update() {
    if (!mMoving) return;
    if (mSnapshotDue) Snapshot();
    const float delta = engine::Engine::Current().GetTime().DeltaTime();
    const std::size_t count = mVisible.size();
    const bool anyVisible = std::find(mVisible.begin(), mVisible.end(), true) != mVisible.end();
    // A text with nothing to hop starts nothing and looks again next frame.
    if (anyVisible) {
        mWait -= delta;
        // A long frame catches up: with an interval of 0.25 and no wait left, a frame of 0.6
        // seconds starts three letters and leaves a wait of 0.15. One frame starts at most as many
        // hops as there are characters.
        for (int started = 0; mWait <= 0.0f && started < static_cast<int>(count); ++started) {
            // Ends only because anyVisible holds; with blanks alone it would loop for ever.
            while (!mVisible[mNext])
                mNext = (mNext + 1) % count;
            mHops.push_back({mNext, 0.0f});
            mNext = (mNext + 1) % count;
            mWait += std::max(interval, 0.0f);
            if (interval <= 0.0f) break; // one letter a frame at most
        }
    }
    std::vector<glm::vec2> offsets = cachedMeshInfo;
    for (Hop& hop : mHops) {
        const float height = HopHeight(moveTime > 0.0f ? hop.elapsed / moveTime : 1.0f);
        // Added rather than assigned, because a short text can start a letter again while its last
        // hop still runs.
        if (hop.character < offsets.size()) offsets[hop.character] += height * moveOffset;
        hop.elapsed += delta;
    }
    std::erase_if(mHops, [this](const Hop& hop) { return hop.elapsed >= moveTime; });
    if (auto* text = GetGameObject().GetComponent<engine::TextGraphic>())
        text->SetCharacterOffsets(mHops.empty() && !anyVisible ? std::vector<glm::vec2>{}
                                                               : std::move(offsets));
}

} // namespace merrowin
