#include "external/TWKit/common/ui/MessagePlate.h"

#include "engine/nodes/BitmapLabel.h"
#include "external/TWKit/common/ui/DialogColor.h"

using namespace engine;

Sprite* createMessagePlate(const char* plateFile, const std::string& text) {
    Sprite* plate = Sprite::create(plateFile);
    if (!plate)
        return nullptr;
    const Size size = plate->getContentSize();
    BitmapLabel* message =
        BitmapLabel::create(text, "fonts/korinna-46.fnt", 320, TextAlignment::Center);
    if (!message)
        return nullptr;
    message->setColor(color);
    message->setPosition(size.width * 0.5f, size.height * 0.5f + 100);
    plate->addChild(message);
    return plate;
}
