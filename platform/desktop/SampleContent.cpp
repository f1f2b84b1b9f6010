// Labels, a button, particles and vector drawing for the sample scene. Pictures and fonts of the
// asset root are used when they exist; otherwise the parts are made here.
#include "platform/desktop/SampleContent.h"

#include <algorithm>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ControlButton.h"

namespace desktop {

namespace {

bool exists(const char* path) {
    return engine::FileUtils::getInstance()->isFileExist(path);
}

// The first bitmap font the asset root has, or "".
std::string anyFont() {
    // The order is the preference: the first file found wins.
    for (const char* f :
         {"fonts/korinna-46.fnt", "fonts/korinna-30.fnt", "fonts/ubuntu-32-mono.fnt"})
        if (exists(f))
            return f;
    return "";
}

// A rounded plate for the button when the asset root has none: light rim, darker middle.
engine::NinePatchSprite* makePlate() {
    const int size = 48;
    std::vector<uint8_t> px(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance in pixels to the nearest side, 0 on the outermost row. At x = 2, y = 20 it
            // is min(2, 20, 45, 27) = 2, which is below 4 and so part of the rim.
            const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            uint8_t* p = &px[size_t(y * size + x) * 4];
            const bool rim = edge < 4;
            p[0] = rim ? 250 : 200;
            p[1] = rim ? 215 : 120;
            p[2] = rim ? 120 : 60;
            // Fully opaque, so the colours above are already valid as premultiplied values.
            p[3] = 255;
        }
    auto* texture = engine::Texture2D::createWithPremultipliedData(std::move(px), size, size);
    // The inner rectangle leaves 12 pixels on each side of the 48, wider than the 4-pixel rim, so
    // the rim lies outside the part that stretches when the button grows to its preferred size.
    return engine::NinePatchSprite::createWithTexture(texture, engine::Rect(12, 12, 24, 24));
}

void addButton(engine::Scene* scene, const std::string& font) {
    using namespace engine;
    NinePatchSprite* plate = exists("dialogs/button-2.png")
                                 ? NinePatchSprite::create("dialogs/button-2.png")
                                 : makePlate();
    if (!plate)
        return;
    BitmapLabel* title = font.empty() ? nullptr : BitmapLabel::create("Press me", font);
    // Covers both a missing font and a label that could not be made.
    ControlButton* button =
        title ? ControlButton::create(title, plate) : ControlButton::create(plate);
    if (!button)
        return;
    button->setPreferredSize(Size(260, 90));
    button->setTitleForState("Thank you", ControlState::Highlighted);
    button->setTitleColorForState(Color3B(255, 215, 115), ControlState::Highlighted);
    button->setPosition(300, 160);
    button->addTargetWithActionForControlEvents(
        scene,
        [button](Ref*, unsigned) {
            // The two turns cancel out, so the button ends at the angle it had however often it is
            // pressed.
            button->runAction(
                Sequence::create({RotateBy::create(0.2f, 10), RotateBy::create(0.2f, -10)}));
        },
        ControlEvent::TouchUpInside);
    scene->addChild(button);
}

void addParticles(engine::Scene* scene) {
    using namespace engine;
    ParticleSystem* fire =
        exists("particles/magic.plist") ? ParticleSystem::create("particles/magic.plist") : nullptr;
    // Also taken when the file exists but no system could be made from it.
    if (!fire) {
        fire = ParticleSystem::createWithTotalParticles(150);
        // At 100 particles a second with a mean life of 1.5 seconds about 150 are alive at once,
        // which matches the total above. Change one of the three and the others need another look.
        fire->setEmissionRate(100);
        fire->setLife(1.5f, 0.3f);
        fire->setAngle(90, 25);
        fire->setSpeed(120, 30);
        fire->setGravity(Vec2(0, -60));
        fire->setStartSize(28, 8);
        fire->setEndSize(6);
        fire->setStartColor(Color4F(1, 0.6f, 0.2f, 1));
        fire->setEndColor(Color4F(1, 0.1f, 0.3f, 0));
        fire->setBlendFunc(BlendFunc::additive());
        fire->setPositionType(ParticleSystem::PositionType::Free);
    }
    // Set for both sources, so it replaces whatever duration the particle file gives.
    fire->setDuration(-1);
    fire->setPosition(300, 520);
    scene->addChild(fire);
    // Out and back by the same 180 points in four seconds, from x = 300 to 480 and home, so
    // repeating it does not drift.
    fire->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(2, Vec2(180, 0)), MoveBy::create(2, Vec2(-180, 0))})));
}

void addDrawing(engine::Scene* scene) {
    using namespace engine;
    DrawNode* draw = DrawNode::create();
    draw->drawSegment(Vec2(60, 260), Vec2(540, 260), 6, Color4F(0.4f, 0.8f, 1, 1));
    draw->drawSegment(Vec2(60, 230), Vec2(200, 290), 10, Color4F(1, 1, 1, 0.6f));
    draw->drawDot(Vec2(540, 260), 14, Color4F(1, 0.3f, 0.3f, 1));
    draw->drawPolygon({{420, 40}, {560, 40}, {560, 110}, {420, 110}}, Color4F(0.2f, 0.5f, 0.3f, 1),
                      4, Color4F(1, 1, 1, 1));
    scene->addChild(draw);
    // A clipped stripe: only its middle shows.
    ClippingNode* clip = ClippingNode::create(Rect(0, 0, 120, 70));
    clip->setPosition(40, 40);
    ColorLayer* stripe = ColorLayer::create(Color4B(120, 60, 160, 255), 400, 30);
    stripe->setPosition(-100, 20);
    // Swings from x = -100 to 100 and back in three seconds. As a child of the clipping node the
    // stripe is placed relative to it, not to the scene.
    stripe->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(1.5f, Vec2(200, 0)), MoveBy::create(1.5f, Vec2(-200, 0))})));
    clip->addChild(stripe);
    scene->addChild(clip);
}

}  // namespace

// An empty `only` adds every part; otherwise just the part of that name. Other names, such as
// "sprites", add nothing here, since makeSampleScene draws those itself.
void addSampleContent(engine::Scene* scene, const std::string& only) {
    using namespace engine;
    const bool all = only.empty();
    const std::string font = anyFont();
    if ((all || only == "labels") && !font.empty()) {
        if (BitmapLabel* title =
                BitmapLabel::create("Iron Meadow", font, 0, TextAlignment::Center)) {
            title->setPosition(300, 930);
            title->setColor(Color3B(255, 215, 115));
            scene->addChild(title);
        }
        if (BitmapLabel* text = BitmapLabel::create(
                "A sample of the engine:\nsprites, labels, a button, particles and drawing.", font,
                800, TextAlignment::Center)) {
            text->setScale(0.6f);
            text->setPosition(300, 840);
            scene->addChild(text);
        }
    }
    if (all || only == "button")
        addButton(scene, font);
    if (all || only == "particles")
        addParticles(scene);
    if (all || only == "drawing")
        addDrawing(scene);
}

}  // namespace desktop
