// The layer every mini-game's play scene derives from. Mini-games are laid out in 800 x 1280;
// while one is on the stage the design resolution is switched to that and back again when it
// leaves, the main game's music is paused, and Back returns to the map.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/DialogListener.h"

class BaseMiniGameScene : public engine::Layer, public tw::DialogListener {
public:
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 1280;

    ~BaseMiniGameScene() override;

    // `scaleOnTransition`: shrink the layer onto the main game's design space during transitions
    // and switch the design resolution while shown. Every mini-game passes true.
    virtual bool init(bool scaleOnTransition);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    // Back to the map; a mini-game's own "map" button calls it too.
    void onBackKey() override;

    bool isScaleOnTransition() const { return scaleOnTransition; }

protected:
    // Back to the map, where `message` (if any) says why the mini-game could not be played.
    void leaveForMap(const std::string& message = {});

private:
    using engine::Layer::init;
    void shrinkOntoMainDesign();

    bool scaleOnTransition = false;
};
