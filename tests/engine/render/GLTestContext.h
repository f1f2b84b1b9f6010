// An off-screen GL ES 2.0 context for pixel tests (SDL's offscreen video driver on Mesa), with a
// GLRenderer and helpers to draw a node tree into a small frame and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/GLRenderer.h"
#include "engine/services/Image.h"

namespace engine {
class Node;
}

namespace render_test {

// The plain colours the pixel tests paint with.
inline constexpr engine::Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255};

class GLTestContext : public ::testing::Test {
protected:
    // The frame of every pixel test: small, so a frame costs next to nothing on llvmpipe.
    static constexpr int kFrameWidth = 64;
    static constexpr int kFrameHeight = 64;

    void SetUp() override;
    void TearDown() override;

    // Clears to `background`, draws `root` (design = frame size unless given), ends the frame and
    // keeps the read-back image.
    void render(engine::Node* root, engine::Color4F background = {0, 0, 0, 1});
    void render(engine::Node* root, engine::Size design, engine::Color4F background);
    // Reads back the frame the director (or anyone else) drew last.
    void capture();
    // A pixel of the last render, (0, 0) the top-left; y measured from the bottom when asked.
    engine::Color4B pixel(int x, int yFromBottom) const;
    // Checks each channel within `tolerance`.
    static ::testing::AssertionResult near(const engine::Color4B& actual,
                                           const engine::Color4B& expected, int tolerance = 6);
    // A texture of `w` x `h` in one colour (straight alpha).
    static engine::Texture2D* solidTexture(int w, int h, engine::Color4B color);
    // Four quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
    static engine::Texture2D* quadrantTexture(int size);

    // Throws the context away and makes a new one, as a phone does when the app is restored.
    void recreateContext();
    // Drops the renderer and the context, then starts a new renderer in a new context, as a host
    // that builds everything again does.
    void startOverInNewContext();

    engine::GLRenderer* renderer() { return renderer_; }
    engine::Image* lastImage() { return image_.get(); }

private:
    engine::GLRenderer* renderer_ = nullptr;
    engine::RefPtr<engine::Image> image_;
};

}  // namespace render_test
