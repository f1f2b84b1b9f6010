// The off-screen context every pixel test shares: one SDL window and context for the whole run.
#include "tests/engine/render/GLTestContext.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace render_test {

namespace {

// Keeps one hidden SDL window and one GL ES 2.0 context in file-level variables, made when the
// first test needs them and reused afterwards, while a renderer is built and deleted for each
// test. SetUp makes the context current, builds the renderer and hands it to the Director;
// render() then draws a frame and stores the pixels read back, which pixel() looks up. Two helpers
// swap the context in the middle of a test: one keeps the renderer and tells it of the loss, the
// other builds a new renderer as well.
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;

bool ensureContext() {
    if (gContext)
        return true;
    // The final 0 keeps a value already in the environment, so a run can pick another video
    // driver. SDL reads the variable during SDL_Init, so it must be set before that call.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    // SDL applies these requests when the window and context are created, so they have to come
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    gWindow =
        SDL_CreateWindow("render tests", 0, 0, 128, 128, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!gWindow)
        return false;
    gContext = SDL_GL_CreateContext(gWindow);
    return gContext != nullptr;
}

}  // namespace

void GLTestContext::recreateContext() {
    SDL_GL_DeleteContext(gContext);
    gContext = SDL_GL_CreateContext(gWindow);
    ASSERT_NE(gContext, nullptr) << SDL_GetError();
    // The new context is made current before the renderer hears of the loss, so any GL call it
    // makes from then on lands in the new one.
    SDL_GL_MakeCurrent(gWindow, gContext);
    renderer_->handleContextLost();
}

void GLTestContext::startOverInNewContext() {
    // The Director lets go of the renderer before it is deleted, so it holds no dangling pointer,
    // and the old context outlives the renderer that used it.
    engine::Director::getInstance()->setRenderer(nullptr);
    delete renderer_;
    SDL_GL_DeleteContext(gContext);
    gContext = SDL_GL_CreateContext(gWindow);
    ASSERT_NE(gContext, nullptr) << SDL_GetError();
    SDL_GL_MakeCurrent(gWindow, gContext);
    renderer_ = new engine::GLRenderer();
    ASSERT_TRUE(renderer_->init());
    engine::Director::getInstance()->setRenderer(renderer_);
}

void GLTestContext::SetUp() {
    ASSERT_TRUE(ensureContext()) << SDL_GetError();
    SDL_GL_MakeCurrent(gWindow, gContext);
    renderer_ = new engine::GLRenderer();
    ASSERT_TRUE(renderer_->init());
    engine::Director::getInstance()->setRenderer(renderer_);
}

void GLTestContext::TearDown() {
    // Objects go before what they may depend on: the image and the pooled nodes and textures
    // first, then the Director, and last the renderer the Director was given.
    image_ = nullptr;
    engine::AutoreleasePool::instance().drain();
    engine::Director::reset();
    delete renderer_;
    renderer_ = nullptr;
}

void GLTestContext::render(engine::Node* root, engine::Color4F background) {
    render(root, engine::Size(kFrameWidth, kFrameHeight), background);
}

void GLTestContext::render(engine::Node* root, engine::Size design, engine::Color4F background) {
    renderer_->beginFrame(engine::Size(kFrameWidth, kFrameHeight), design);
    renderer_->clear(background);
    // A null root is allowed and gives a frame of plain background.
    if (root)
        root->visit(*renderer_, engine::AffineTransform::identity());
    renderer_->endFrame();
    engine::Image* image = renderer_->readPixels();
    ASSERT_NE(image, nullptr);
    // Stored only after a successful read, so a failed one leaves the earlier image in place.
    image_ = image;
}

void GLTestContext::capture() {
    engine::Image* image = renderer_->readPixels();
    ASSERT_NE(image, nullptr);
    image_ = image;
}

engine::Color4B GLTestContext::pixel(int x, int yFromBottom) const {
    if (!image_)
        return {};
    // Image rows count from the top: in a 64-row image, 0 from the bottom is row 63 and 63 is row
    // 0.
    return image_->getPixel(x, image_->getHeight() - 1 - yFromBottom);
}

::testing::AssertionResult GLTestContext::near(const engine::Color4B& a, const engine::Color4B& e,
                                               int tolerance) {
    // The channels are widened to int, so 0 - 255 gives -255 and does not wrap round. With
    // tolerance 6, 249 passes for 255 and 248 does not.
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a)
           << ") expected (" << int(e.r) << "," << int(e.g) << "," << int(e.b) << "," << int(e.a)
           << ")";
}

engine::Texture2D* GLTestContext::solidTexture(int w, int h, engine::Color4B color) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
    // Must run before the upload data is handed over, as the texture expects premultiplied pixels:
    // (255, 0, 0, 128) becomes about (128, 0, 0, 128).
    engine::premultiplyAlpha(pixels.data(), size_t(w) * size_t(h));
    return engine::Texture2D::createWithPremultipliedData(std::move(pixels), w, h);
}

engine::Texture2D* GLTestContext::quadrantTexture(int size) {
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4);
    const int half = size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows are stored top first, four bytes a pixel: for size 32, pixel (16, 0) starts at
            // byte 64 and is green. Every alpha is 255, so no premultiplying is needed.
            uint8_t* p = &pixels[(size_t(y) * size_t(size) + size_t(x)) * 4];
            const bool top = y < half, left = x < half;
            engine::Color4B c =
                top ? (left ? engine::Color4B(255, 0, 0, 255) : engine::Color4B(0, 255, 0, 255))
                    : (left ? engine::Color4B(0, 0, 255, 255)
                            : engine::Color4B(255, 255, 255, 255));
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return engine::Texture2D::createWithPremultipliedData(std::move(pixels), size, size);
}

}  // namespace render_test
