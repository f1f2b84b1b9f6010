// The desktop host: an SDL2 window (or an off-screen surface) with a GL ES 2.0 context, mouse and
// keys turned into touches and the Back key, the frame loop, scripted input and screenshots.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/GameEntry.h"
#include "platform/desktop/HostOptions.h"
#include "platform/desktop/HostScript.h"
#include "platform/desktop/Monkey.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class GLRenderer;
}

namespace desktop {

class DesktopHost : public MonkeySink {
public:
    // What run() returns besides 0 (all well) and 1 (no window or context, a failed screenshot).
    static constexpr int kMonkeyFailed = 3;
    static constexpr int kDataFolderBusy = 4;

    DesktopHost(HostOptions options, GameEntry entry);
    ~DesktopHost() override;
    int run();
    // What run() does before its first frame: window, context, folders, script, and the game's
    // surface callback. False (logged) on failure.
    bool start();
    // One window, key or mouse event, as the frame loop handles it.
    void handleEvent(const SDL_Event& event);

    // Script input, in design points.
    void touchesDown(const std::vector<int>& ids, const std::vector<engine::Vec2>& design) override;
    void touchesMove(const std::vector<int>& ids, const std::vector<engine::Vec2>& design) override;
    void touchesUp(const std::vector<int>& ids, const std::vector<engine::Vec2>& design) override;
    void back() override;
    void screenshot(const std::string& file) override;
    void loseContext() override;
    void mark(const std::string& name) override;

    // The monkey's further ways in.
    void sendToBackground() override;
    void bringToForeground() override;
    bool openScreen(const std::string& name) override;
    bool gameEnded() const override;
    void relaunch() override;
    engine::Size designSize() const override;

    // ---- inspection: tests ----
    bool quitRequested() const { return quit_; }

private:
    bool setUp();
    bool setUpFolders();
    void handleEvents();
    void updateFrameSize();
    std::vector<engine::Vec2> toScreen(const std::vector<engine::Vec2>& design) const;
    engine::Vec2 mousePixels(int x, int y) const;
    void pinchAt(engine::Vec2 centre, float factor);
    bool writeShot(const std::string& file);
    void recreateContext();
    void writeFrameFigures(long frame, double mainMs, double totalMs);

    HostOptions options_;
    GameEntry entry_;
    HostScript script_;
    DataFolderLock lock_;
    bool folderBusy_ = false;
    std::unique_ptr<Monkey> monkey_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    engine::GLRenderer* renderer_ = nullptr;
    std::vector<std::string> pendingShots_;
    std::FILE* stats_ = nullptr;  // --stats: one line per frame
    std::string pendingMark_;
    const void* lastScene_ = nullptr;  // the running scene of the last frame
    bool contextLossPending_ = false;
    bool quit_ = false;
    bool failed_ = false;
    bool mouseDown_ = false;
    bool rightDown_ = false;
    engine::Vec2 rightAnchor_;
    bool background_ = false;
};

}  // namespace desktop
