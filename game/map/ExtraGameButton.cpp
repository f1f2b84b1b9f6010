// The map's more-games buttons.
#include "game/map/ExtraGameButton.h"

#include "external/TWKit/common/host/TWServerHelper.h"
#include "game/map/MapScene.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

ExtraGameButton* ExtraGameButton::create(MapScene* scene, ExtraGame game) {
    return createWith<ExtraGameButton>([&](ExtraGameButton* b) { return b->init(scene, game); });
}

bool ExtraGameButton::init(MapScene* scene, const ExtraGame& game) {
    if (!initWithPictureOrFace("map/link.png", Size(146, 146)))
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
    SoundPlayer::playClick();
    runPress(0.95f);
    // Without the phone's host (on the desktop) the store page cannot open: say so, as the
    // title screen's more-games button does.
    if (tw::TWServerHelper::isInitialized())
        tw::TWServerHelper::openApplicationDetails(storeId, kPackagePrefix + packageSuffix);
    else if (mapScene)
        mapScene->showMessage("More games need the phone version of the game");
}
