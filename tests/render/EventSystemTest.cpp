// The event system's questions: which hit takes a press, however many raycasters share the targets,
// and which object the press's click may go to.
#include "engine/input/PointerEventHandlers.h"
#include "engine/input/ScreenPress.h"
#include "engine/ui/Image.h"
#include "render/UIFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace merrowin::engine;
using merrowin::test::Tapped;
using merrowin::test::UIFixture;

namespace {

// Hides its object as the pointer goes down on it, as a button that closes at the touch would.
class HidesOnDown final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { GetGameObject().SetActive(false); }
};

// Two windows, the pop-up over the page, their panels and buttons overlapping in places; a label on
// the pop-up that takes no presses.
class EventSystemTest : public UIFixture {
protected:
    EventSystemTest() {
        page = &Window("page", 1);
        popup = &Window("popup", 2);
        const struct {
            const char* name;
            glm::vec2 topLeft, size;
            RectTransform* window;
        } boxes[] = {
            {"back", {0, 0}, {720, 1280}, page},      {"list", {40, 200}, {640, 600}, page},
            {"row0", {60, 220}, {600, 100}, page},    {"row1", {60, 340}, {600, 100}, page},
            {"go1", {520, 350}, {120, 80}, page},     {"tabs", {0, 1100}, {720, 180}, page},
            {"panel", {100, 300}, {520, 500}, popup}, {"close", {560, 280}, {80, 80}, popup},
            {"claim", {260, 650}, {200, 100}, popup}, {"label", {280, 660}, {160, 80}, popup},
        };
        for (const auto& box : boxes)
            Box(box.name, box.topLeft, box.size, box.window).GetGameObject().AddComponent<Image>();
        Find("label").GetComponent<Image>()->SetRaycastTarget(false);
        engine.Frames(2);
    }
    GameObject& Find(const std::string& name) const {
        for (RectTransform* window : {page, popup})
            if (Transform* found = window->GetTransform().Find(name)) return found->GetGameObject();
        throw std::runtime_error("no " + name);
    }
    // What a press takes at points 20 pixels apart over the whole screen.
    std::vector<std::string> TakersOverTheScreen() {
        std::vector<std::string> takers;
        for (float y = 10; y < 1280; y += 20)
            for (float x = 10; x < 720; x += 20) {
                const GameObject* taker = WhatTakesPress(engine, {x, y}).Taker();
                takers.push_back(taker ? taker->Name() : "");
            }
        return takers;
    }
    glm::vec2 CentreOf(const std::string& name) {
        const std::optional<Rect> rect = ScreenRectOf(engine, Find(name));
        return rect ? rect->Center() : glm::vec2(-1);
    }

    RectTransform* page = nullptr;
    RectTransform* popup = nullptr;
    std::vector<std::string> taps;
};

TEST_F(EventSystemTest, RaycastersSharingTheTargetsFindTheHitsOneFinds) {
    const std::vector<std::string> alone = TakersOverTheScreen();
    // Each window, a panel and a button of its own, asked in turn: each takes only its own graphics,
    // and stops where nothing it holds could lie over the hit found so far.
    for (GameObject* object : {&popup->GetGameObject(), &Find("go1"), &page->GetGameObject(), &Find("row0"),
                               &Find("panel"), &Find("claim")})
        object->AddComponent<GraphicRaycaster>();
    engine.Frame();
    EXPECT_EQ(TakersOverTheScreen(), alone);
    EXPECT_EQ(WhatTakesPress(engine, CentreOf("claim")).ui, &Find("claim")) << "not its label";
}

TEST_F(EventSystemTest, TheDrawerNamesEachTargetsNearestRaycaster) {
    const GraphicRaycaster& own = popup->GetGameObject().AddComponent<GraphicRaycaster>();
    engine.Frame();
    const std::uint64_t cameras = camera->GetGameObject().GetComponent<GraphicRaycaster>()->Id();
    for (const PointerInput::RaycastTarget& target : engine.GetInput().RaycastTargets()) {
        const GameObject& object = target.graphic->GetGameObject();
        EXPECT_EQ(target.raycaster, IsSelfOrUnder(&object, popup->GetGameObject()) ? own.Id() : cameras)
            << object.Name();
    }
    // A copy's raycaster is one of its own, or presses on the copy would be the original's.
    const GameObject& copy = GameObject::Instantiate(popup->GetGameObject(), &canvas->GetTransform());
    EXPECT_NE(copy.GetComponent<GraphicRaycaster>()->Id(), own.Id());
}

TEST_F(EventSystemTest, AClickGoesOnlyToWhatItsDownHit) {
    GameObject& claim = Find("claim");
    claim.AddComponent<Tapped>(taps);
    Find("panel").AddComponent<Tapped>(taps);
    PushTap(engine, CentreOf("claim"));
    engine.Frame();
    EXPECT_EQ(taps, std::vector<std::string>{"claim"});

    // Hidden by its own down, the button is not what the release hits, and the panel under it was not
    // pressed: nothing is tapped.
    claim.AddComponent<HidesOnDown>();
    PushTap(engine, CentreOf("claim"));
    engine.Frame();
    EXPECT_FALSE(claim.ActiveSelf());
    EXPECT_EQ(taps, std::vector<std::string>{"claim"});
}

} // namespace
