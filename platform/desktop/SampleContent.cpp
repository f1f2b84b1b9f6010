// Labels, a button, particles and vector drawing for the sample scene.
#include "SampleContent.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"

namespace desktop {

namespace {

// The first bitmap font the asset root has, or "".
std::string anyFont() {
    for (const char* f :
         {"fonts/korinna-46.fnt", "fonts/korinna-30.fnt", "fonts/ubuntu-32-mono-nums.fnt"})
        if (engine::FileUtils::getInstance()->isFileExist(f))
            return f;
    return "";
}

}  // namespace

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
                "A sample of the engine: sprites, labels, a button and particles.", font, 520,
                TextAlignment::Center)) {
            text->setScale(0.6f);
            text->setPosition(300, 840);
            scene->addChild(text);
        }
    }
}

}  // namespace desktop
