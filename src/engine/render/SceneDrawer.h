#pragma once

#include "engine/Color.h"
#include "engine/Disposable.h"
#include "engine/render/DrawList.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

class Engine;
class RenderBackend;

// Draws an engine's scene once per frame, in its Draw phase, through a backend: the background, then
// for each active camera in order of depth, every active drawable of the camera's space, ordered by
// sorting layer, sorting order and scene order. With no camera only the background shows.
class SceneDrawer {
public:
    SceneDrawer(Engine& engine, RenderBackend& backend);
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void SetBackground(const Color& color) { mFrame.SetClearColor(color); }
    // The sorting layers, first drawn first. A drawable on a layer not listed draws on "Default"
    // (warned once per name), which is first when it is not listed either.
    void SetSortingLayers(std::vector<std::string> names) { mSortingLayers = std::move(names); }

    // Builds this frame's list and hands it to the backend (the Draw phase does this).
    void DrawFrame();

private:
    std::size_t LayerRank(const std::string& name);

    Engine& mEngine;
    RenderBackend& mBackend;
    DrawList mFrame;
    std::vector<std::string> mSortingLayers{"Default"};
    std::set<std::string, std::less<>> mUnknownLayers;
    Subscription mHook;
};

} // namespace merrowin::engine
