// The desktop host's input mapping, fed real SDL events on the off-screen driver: the mouse as
// one finger, Ctrl + wheel and right-button drags as pinches, Escape and Backspace as Back,
// minimise and restore as background and foreground, closing as the end.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopHost.h"

namespace {

// Records what reaches the game.
struct TouchRecorder : engine::StandardTouchDelegate {
    // The four callbacks differ only in the word they record, so a test can compare a whole
    // gesture as one list.
    void onTouchesBegan(const std::vector<engine::Touch*>& t) override { add("began", t); }
    void onTouchesMoved(const std::vector<engine::Touch*>& t) override { add("moved", t); }
    void onTouchesEnded(const std::vector<engine::Touch*>& t) override { add("ended", t); }
    void onTouchesCancelled(const std::vector<engine::Touch*>& t) override { add("cancelled", t); }
    void add(const char* what, const std::vector<engine::Touch*>& t) {
        // One entry per finger, not per callback, and events[i] always belongs to points[i]. A
        // pinch of two fingers that begins, moves and ends therefore makes six entries.
        for (engine::Touch* touch : t) {
            events.push_back(what);
            points.push_back(touch->getLocation());
        }
    }
    std::vector<std::string> events;
    std::vector<engine::Vec2> points;
};

// Counts the Back presses that reach the layer; SetUp has to switch the back key on for it.
struct BackLayer : engine::Layer {
    void onBackKey() override { ++backs; }
    int backs = 0;
};

// Runs a real host without a window and feeds it hand-made SDL events through handleEvent. The
// entry callbacks record surfaces and lifecycle changes, the recorder collects touches, and the
// layer counts Back presses. The director is shared by the whole process, so TearDown takes the
// recorder out again.
class DesktopInput : public ::testing::Test {
protected:
    void SetUp() override {
        desktop::HostOptions options;
        options.headless = true;
        // The process id keeps test processes running side by side out of each other's data;
        // TearDown builds the same name to delete the folder.
        options.data = testing::TempDir() + "desktop-input-" + std::to_string(getpid());
        desktop::GameEntry entry;
        // Starting the host calls this with the window size in pixels, and the scene is built
        // here, so layer is null until then.
        entry.surfaceCreated = [this](int w, int h) {
            surfaces.push_back(std::to_string(w) + "x" + std::to_string(h));
            engine::Director* d = engine::Director::getInstance();
            d->setFrameSize(float(w), float(h));
            d->setDesignResolutionSize(600, 1024);
            engine::Scene* scene = engine::Scene::create();
            layer = new BackLayer();
            layer->init();
            layer->autorelease();
            layer->setBackKeyEnabled(true);
            scene->addChild(layer);
            d->runWithScene(scene);
        };
        entry.enteredBackground = [this] { lifecycle.push_back("background"); };
        entry.enteringForeground = [this] { lifecycle.push_back("foreground"); };
        host = std::make_unique<desktop::DesktopHost>(options, entry);
        ASSERT_TRUE(host->start());
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        engine::Director::getInstance()->getTouchDispatcher()->addStandardDelegate(&recorder, 0);
    }
    void TearDown() override {
        // The dispatcher was given the address of a fixture member, so it has to let go before the
        // fixture is destroyed.
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&recorder);
        host.reset();
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(
            testing::TempDir() + "desktop-input-" + std::to_string(getpid()), ec);
    }
    void mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the part that matches the type may be filled; motion and
        // button keep their coordinates in different structures.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        host->handleEvent(e);
    }
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        host->handleEvent(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        host->handleEvent(e);
    }

    std::unique_ptr<desktop::DesktopHost> host;
    TouchRecorder recorder;
    BackLayer* layer = nullptr;
    std::vector<std::string> surfaces, lifecycle;
};

TEST_F(DesktopInput, TheSurfaceCallbackGetsTheWindowSize) {
    EXPECT_EQ(surfaces, std::vector<std::string>{"450x768"});
}

TEST_F(DesktopInput, MouseIsOneFingerInDesignPoints) {
    // 450x768 pixels show 600x1024 points: the window's centre is the design centre.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 225, 384);
    // The scale is 450 / 600 = 0.75 pixels per point. Pixel rows count down from the top and
    // design points up from the bottom, so the bottom left pixel (0, 768) becomes the point (0,
    // 0).
    mouse(SDL_MOUSEMOTION, 0, 0, 768);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 768);
    mouse(SDL_MOUSEMOTION, 0, 100, 100);  // no button: nothing
    ASSERT_EQ(recorder.events, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_NEAR(recorder.points[0].x, 300, 0.5);
    EXPECT_NEAR(recorder.points[0].y, 512, 0.5);
    EXPECT_NEAR(recorder.points[1].x, 0, 0.5);
    EXPECT_NEAR(recorder.points[1].y, 0, 0.5);
}

TEST_F(DesktopInput, RightDragPinchesAboutWhereItStarted) {
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 225, 384);
    mouse(SDL_MOUSEMOTION, 0, 255, 384);  // 30 pixels right: the fingers spread
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 255, 384);
    ASSERT_EQ(recorder.events.size(), 6u);
    EXPECT_EQ(recorder.events[0], "began");
    EXPECT_EQ(recorder.events[1], "began");
    // The horizontal distance between two neighbouring entries: span(0) is the pair that began and
    // span(2) the pair that moved.
    const auto span = [&](size_t i) { return recorder.points[i + 1].x - recorder.points[i].x; };
    EXPECT_GT(span(2), span(0));
    // The middle of the fingers stays at 225 / 0.75 = 300, the point where the button went down,
    // although the mouse has moved on.
    EXPECT_NEAR((recorder.points[2].x + recorder.points[3].x) / 2, 300, 0.5);
}

TEST_F(DesktopInput, CtrlWheelIsAPinch) {
    // The modifier state is global to SDL, so it is cleared again below, both for the second event
    // and for later tests.
    SDL_SetModState(KMOD_LCTRL);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    host->handleEvent(e);
    SDL_SetModState(KMOD_NONE);
    host->handleEvent(e);  // without Ctrl the wheel does nothing
    // A single wheel event makes the whole pinch, two fingers that begin, move and end; the second
    // event adds nothing.
    ASSERT_EQ(recorder.events.size(), 6u);
    const auto span = [&](size_t i) { return recorder.points[i + 1].x - recorder.points[i].x; };
    // One notch up spreads the fingers by a tenth.
    EXPECT_NEAR(span(2) / span(0), 1.1, 0.01);
}

TEST_F(DesktopInput, KeysLifecycleAndClosing) {
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    // A key with no meaning to the host must not count as Back, so the total stays at two.
    key(SDLK_a);
    EXPECT_EQ(layer->backs, 2);
    window(SDL_WINDOWEVENT_MINIMIZED);
    // A repeated minimise must not send the game to the background twice.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"background", "foreground"}));
    // Checked before the quit event, so none of the keys or window changes above can have asked to
    // close.
    EXPECT_FALSE(host->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    host->handleEvent(quit);
    EXPECT_TRUE(host->quitRequested());
}

}  // namespace
