// Off-screen pictures of a variant's scene: an SDL window that is never shown, a GL ES 2.0
// context on Mesa and the real renderer, at half the design size. With IRONMEADOW_PLAY_SHOTS set
// to a folder the frames are also written there to look at.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/services/Image.h"
#include "tests/support/OffscreenGLWindow.h"

namespace variants_test {

class VariantPixelContext {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 512;

    static void open() { gl().open("variant", kWidth, kHeight); }
    static void close() { gl().close(); }
    static bool makeCurrent() { return gl().makeCurrent(); }

    // The last frame the renderer drew, saved under `name` when asked.
    static engine::Image* read(engine::GLRenderer& renderer, const std::string& name) {
        engine::Image* image = renderer.readPixels();
        if (const char* folder = std::getenv("IRONMEADOW_PLAY_SHOTS"))
            renderer.saveFrameToPng(std::string(folder) + "/" + name + ".png");
        return image;
    }
    // Red + green + blue at a design point.
    static int brightness(engine::Image* image, float designX, float designY) {
        const engine::Color4B c =
            image->getPixel(int(designX / 2), image->getHeight() - 1 - int(designY / 2));
        return c.r + c.g + c.b;
    }

private:
    static testing_support::OffscreenGLWindow& gl() {
        static testing_support::OffscreenGLWindow window;
        return window;
    }
};

}  // namespace variants_test
