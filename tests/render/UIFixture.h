#pragma once

// A user interface on a 720 x 1280 screen: a user-interface camera with one canvas unit per pixel (a
// canvas scaler with that reference resolution) and a root canvas filling the screen, centred on the
// camera; a recording backend draws each frame. Nodes are made with RectTransforms under the canvas.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace merrowin::test {

// Writes its object's name down at each tap on it.
class Tapped final : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit Tapped(std::vector<std::string>& log) : mLog(&log) {}
    void OnPointerClick() override { mLog->push_back(GetGameObject().Name()); }

private:
    std::vector<std::string>* mLog;
};

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        engine.GetScreen().SetResolution(720, 1280);
        engine::GameObject& eye = engine::GameObject::Create("ui camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetSpace(engine::DrawSpace::UI);
        camera->SetOrthographicSize(640);
        eye.AddComponent<engine::CanvasScaler>().SetReferenceResolution({720, 1280});
        eye.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& root = eye.CreateChild("canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        canvas = engine::RectTransform::Of(root.GetTransform());
        engine::UILayout::ForceUpdateCanvases();
    }

    // A node under `parent` (the canvas when null) with a rect transform.
    engine::RectTransform& Node(const std::string& name, engine::RectTransform* parent = nullptr) {
        engine::GameObject& object = (parent ? parent : canvas)->GetGameObject().CreateChild(name);
        return object.AddComponent<engine::RectTransform>();
    }
    // A window: a node filling the canvas, on a canvas of its own sorted at `order`.
    engine::RectTransform& Window(const std::string& name, int order) {
        engine::RectTransform& rect = Node(name);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& own = rect.GetGameObject().AddComponent<engine::Canvas>();
        own.overrideSorting = true;
        own.sortingOrder = order;
        return rect;
    }
    // A node placed by its top-left corner (canvas pixels from the screen's top-left) and size.
    engine::RectTransform& Box(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                               engine::RectTransform* parent = nullptr) {
        engine::RectTransform& rect = Node(name, parent);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rect;
    }
    // The rectangle's world bounds, measured from the canvas's bottom-left corner.
    engine::Rect InCanvas(const engine::RectTransform& rect) const {
        const auto corners = rect.WorldCorners();
        const glm::vec2 origin(-360, -640);
        return {corners[0].x - origin.x, corners[0].y - origin.y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
    void Click(glm::vec2 at) {
        engine.GetInput().PushDown(engine::PointerInput::MOUSE_POINTER_ID, at);
        engine.GetInput().PushUp(engine::PointerInput::MOUSE_POINTER_ID, at);
        engine.Frame();
    }

    engine::TestEngine engine;
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvas = nullptr;
};

} // namespace merrowin::test
