// Drawing of the tiled fade transitions on the GL renderer: the outgoing scene is drawn once, on
// the transition's first frame, into a frame-sized render texture; every frame then shows it as
// a grid of tiles, each at its own opacity, in one draw call over the incoming scene.
#include "engine/src/render/TiledFadeDrawer.h"

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Transition.h"
#include "engine/src/nodes/QuadUtil.h"

namespace engine {

namespace {

// Remade when the frame size changes. The holder is never destroyed: the canvas is dropped by
// releaseTiledFadeDrawer while the renderer lives, never during static destruction.
RefPtr<RenderTexture>& gCanvas = *new RefPtr<RenderTexture>();
std::vector<Quad> gTiles;
// What the canvas holds: the transition's serial and the texture it was drawn into (a context
// loss makes a new, empty one). 0: nothing yet.
uint64_t gCapturedSerial = 0;
uint32_t gCapturedTexture = 0;

void drawTiles(Renderer& renderer, const TiledFadeTransition& transition, Scene* out) {
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    Director* director = Director::getInstance();
    const Size design = director->getWinSize();
    const Size frame = director->getFrameSize();
    const int w = int(frame.width), h = int(frame.height);
    if (!gl || w <= 0 || h <= 0) {
        out->visit(renderer, AffineTransform::identity());
        return;
    }
    if (!gCanvas || gCanvas->getTexture()->getPixelsWide() != w ||
        gCanvas->getTexture()->getPixelsHigh() != h) {
        gCanvas = RenderTexture::create(w, h);
        if (!gCanvas) {
            out->visit(renderer, AffineTransform::identity());
            return;
        }
        gCapturedSerial = 0;
    }
    if (gCapturedSerial != transition.getSerial() ||
        gCapturedTexture != gCanvas->getTexture()->getName() || gCapturedTexture == 0) {
        gCanvas->setDrawingSpace(design);
        gCanvas->beginWithClear(Color4F(0, 0, 0, 0));
        gCanvas->render(out);
        gCanvas->end();
        gCapturedSerial = transition.getSerial();
        gCapturedTexture = gCanvas->getTexture()->getName();
    }

    gTiles.clear();
    for (int row = 0; row < transition.getRows(); ++row) {
        for (int col = 0; col < transition.getColumns(); ++col) {
            const uint8_t opacity = transition.getTileOpacity(col, row);
            if (opacity == 0)
                continue;
            const Rect r = transition.getTileRect(col, row);
            // The canvas holds its rows bottom-up: v runs with y.
            QuadUV uv;
            uv.left = r.getMinX() / design.width;
            uv.right = r.getMaxX() / design.width;
            uv.bottom = r.getMinY() / design.height;
            uv.top = r.getMaxY() / design.height;
            gTiles.push_back(makeQuad(AffineTransform::identity(), r, uv,
                                      premultipliedColor(Color3B::WHITE, opacity)));
        }
    }
    if (gTiles.empty())
        return;
    QuadCommand command;
    command.node = &transition;
    command.texture = gCanvas->getTexture();
    command.quads = gTiles.data();
    command.quadCount = gTiles.size();
    renderer.drawQuads(command);
}

}  // namespace

void installTiledFadeDrawer() {
    TiledFadeTransition::setOutSceneDrawer(drawTiles);
}

void releaseTiledFadeDrawer() {
    TiledFadeTransition::setOutSceneDrawer({});
    gCanvas = nullptr;
    gTiles.clear();
    gCapturedSerial = 0;
    gCapturedTexture = 0;
}

}  // namespace engine
