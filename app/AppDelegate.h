// The game's application delegate: one per process, made by the first rendering surface. It
// sets the design space and frame rate and shows the logo, and pauses and resumes the game when
// the application goes to the background and comes back.
#pragma once

class AppDelegate {
public:
    static constexpr float kDesignWidth = 600;
    static constexpr float kDesignHeight = 1024;
    static constexpr const char* kComeToForeground = "event_come_to_foreground";
    static constexpr const char* kComeToBackground = "event_come_to_background";

    // Null until the first surface.
    static AppDelegate* getInstance();

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The renderer's initialisation callback: the first call makes the delegate and starts the
    // game on a frame of w x h pixels; later calls rebuild the graphics state after the
    // context was re-created and keep the scene.
    static void surfaceCreated(int width, int height);
    // Lets a test start afresh (the delegate and the "first surface" mark go).
    static void resetForTests();

private:
    AppDelegate() = default;
};
