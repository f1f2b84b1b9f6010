// A notice on the map advertising another title of the publisher; a tap asks the host to show
// that title's store page. The game itself stays where it is.
#pragma once

#include <string>

#include "game/map/MapButton.h"
#include "game/menu/MoreGames.h"

class ExtraGameButton : public MapButton {
public:
    static ExtraGameButton* create(MapScene* scene, ExtraGame game);
    bool init(MapScene* scene, const ExtraGame& game);

    // ---- inspection: tests ----
    const std::string& getStoreId() const { return storeId; }

protected:
    void tapped() override;

private:
    using engine::Sprite::init;

    std::string storeId;
    std::string packageSuffix;
};
