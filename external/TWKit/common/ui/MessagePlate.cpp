#include "external/TWKit/common/ui/MessagePlate.h"

#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "external/TWKit/common/ui/DialogColor.h"

using namespace engine;

Sprite* createPlate(const char* plateFile, const Size& size) {
    if (Sprite* plate = Sprite::create(plateFile))
        return plate;
    ENGINE_LOG_WARN("dialog: plate \"%s\" is missing; the dialog stands on a blank one", plateFile);
    Sprite* blank = Sprite::create();
    blank->setContentSize(size);
    return blank;
}

Sprite* createMessagePlate(const char* plateFile, const Size& size, const std::string& text) {
    Sprite* plate = createPlate(plateFile, size);
    const Size shown = plate->getContentSize();
    BitmapLabel* message =
        BitmapLabel::create(text, "fonts/korinna-46.fnt", 320, TextAlignment::Center);
    if (!message)
        return nullptr;
    message->setColor(color);
    message->setPosition(shown.width * 0.5f, shown.height * 0.5f + 100);
    plate->addChild(message);
    return plate;
}
