// The desktop host: an SDL2 window (or an off-screen surface) with a GL ES 2.0 context, mouse and
// keys turned into touches and the Back key, the frame loop, scripted input and screenshots.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "GameEntry.h"
#include "HostOptions.h"
#include "HostScript.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class GLRenderer;
}

namespace desktop {

class DesktopHost : public ScriptSink {
public:
    DesktopHost(HostOptions options, GameEntry entry);
    ~DesktopHost() override;
    // 0 on success; 1 when the window, the context or a screenshot failed.
    int run();
    // What run() does before its first frame: window, context, folders, script, and the game's
    // surface callback. False (logged) on failure.
    bool start();
    // One window, key or mouse event, as the frame loop handles it.
    void handleEvent(const SDL_Event& event);
    bool quitRequested() const { return quit_; }

    // Script input, in design points.
    void touchesDown(const std::vector<int>& ids, const std::vector<engine::Vec2>& design) override;
    void touchesMove(const std::vector<int>& ids, const std::vector<engine::Vec2>& design) override;
    void touchesUp(const std::vector<int>& ids, const std::vector<engine::Vec2>& design) override;
    void back() override;
    void screenshot(const std::string& file) override;
    void loseContext() override;
    void mark(const std::string& name) override;

private:
    bool setUp();
    void setUpFolders();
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
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    engine::GLRenderer* renderer_ = nullptr;
    std::vector<std::string> pendingShots_;
    std::FILE* stats_ = nullptr;  // --stats: one line per frame
    std::string pendingMark_;
    bool contextLossPending_ = false;
    bool quit_ = false;
    bool failed_ = false;
    bool mouseDown_ = false;
    bool rightDown_ = false;
    engine::Vec2 rightAnchor_;
    bool background_ = false;
};

}  // namespace desktop
