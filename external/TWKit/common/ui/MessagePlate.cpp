#include "external/TWKit/common/ui/MessagePlate.h"

#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "external/TWKit/common/ui/DialogColor.h"

using namespace engine;

Sprite* createPlate(const char* plateFile, const Size& size) {
    if (Sprite* plate = Sprite::create(plateFile))
        return plate;
    ENGINE_LOG_WARN("dialog: plate \"%s\" is missing; the dialog stands on a plain one", plateFile);
    Sprite* blank = Sprite::create();
    blank->setContentSize(size);
    // Dark under the dialog's light words, and apart from the lighter plain faces of its buttons;
    // opaque, so a dialog shown over another does not mix its words with the one beneath.
    if (NinePatchSprite* face = NinePatchSprite::createPlaceholder(size)) {
        face->setColor(Color3B(96, 74, 56));
        face->setPosition(size.width * 0.5f, size.height * 0.5f);
        blank->addChild(face, -1);
    }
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
