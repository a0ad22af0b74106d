/*
 * Pushes SDL events into SDL's own queue, lets the backend poll them into the engine, and compares
 * the pointer events that the engine reports for that frame. Input positions count rows from the
 * top, whereas the expected ones count from the bottom of a 400-pixel screen.
 */
#include "engine/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Type = PointerEventType;

// SDL events pushed as if they came from the system, into an off-screen backend of 200 x 400.
class SdlInputTest : public ::testing::Test {
protected:
    static SdlBackendOptions Offscreen() {
        SdlBackendOptions options;
        options.offscreen = true;
        options.size = {200, 400};
        return options;
    }

    static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // Takes x and y as fractions of the window from 0 to 1, as SDL reports touches, not as pixels
    // like Mouse().
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // Polling comes first, so that the engine's frame sees the events pushed since the last call.
    std::vector<PointerEvent> Frame() {
        backend.PollEvents(engine);
        engine.Frame();
        const auto events = engine.GetInput().Events();
        return {events.begin(), events.end()};
    }

    SdlBackend backend{Offscreen()};
    TestEngine engine;
};

} // namespace

TEST_F(SdlInputTest, AMouseClickBecomesAPointerClickInScreenSpace) {
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 50); // SDL counts rows from the top
    Mouse(SDL_MOUSEBUTTONUP, 32, 52);
    // Row 50 becomes 400 - 50 = 350. Up and Click carry the release position first and the press
    // position last; a move of two pixels still makes a click.
    EXPECT_THAT(Frame(),
                ElementsAre(PointerEvent{Type::Down, PointerInput::MOUSE_POINTER_ID, {30, 350}, {30, 350}},
                            PointerEvent{Type::Up, PointerInput::MOUSE_POINTER_ID, {32, 348}, {30, 350}},
                            PointerEvent{Type::Click, PointerInput::MOUSE_POINTER_ID, {32, 348}, {30, 350}}));
    // Events last for one frame only.
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(SdlInputTest, ATouchIsAPointerOfItsOwnAndItsMouseEchoAndOtherButtonsAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    // SDL marks a mouse event made from a touch with this id. Without the check on it, one tap
    // would arrive as two pointers.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 7, 0.25f, 0.75f);
    Mouse(SDL_MOUSEBUTTONUP, 50, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT);
    // 0.25 x 200 = 50 across, and 0.75 x 400 = 300 from the top is 100 from the bottom. The
    // finger's id serves as the pointer's id.
    EXPECT_THAT(Frame(), ElementsAre(PointerEvent{Type::Down, 7, {50, 100}, {50, 100}},
                                     PointerEvent{Type::Up, 7, {50, 100}, {50, 100}},
                                     PointerEvent{Type::Click, 7, {50, 100}, {50, 100}}));
}

TEST_F(SdlInputTest, AQuitRequestQuitsTheEngine) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    // Polling alone must set the quit state; no engine frame runs here.
    backend.PollEvents(engine);
    EXPECT_TRUE(engine.IsQuitting());
}
