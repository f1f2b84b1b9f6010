// The map's more-games buttons.
#include "game/map/ExtraGameButton.h"

#include "external/TWKit/common/host/TWServerHelper.h"

using namespace engine;

ExtraGameButton* ExtraGameButton::create(MapScene* scene, ExtraGame game) {
    return createWith<ExtraGameButton>([&](ExtraGameButton* b) { return b->init(scene, game); });
}

bool ExtraGameButton::init(MapScene* scene, const ExtraGame& game) {
    if (!initWithFile("map/link.png"))
        return false;
    mapScene = scene;
    storeId = game.storeId;
    packageSuffix = game.packageSuffix;
    setTouchEnabled(true);
    if (Sprite* picture = Sprite::create("map/extra/" + packageSuffix + ".jpg")) {
        const Size& size = getContentSize();
        picture->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(picture, -1);
    }
    return true;
}

void ExtraGameButton::tapped() {
    runPress(0.95f);
    tw::TWServerHelper::openApplicationDetails(storeId, kPackagePrefix + packageSuffix);
}
