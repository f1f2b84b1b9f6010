// The title screen: the title picture with its flickering fires, the play button, the corner
// menu, the music, the banner ad and the host's shelf. Back here ends the application.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/DialogListener.h"

class ActiveCorner;
class Button;

// A title screen that tells the host while it is shown, so that the host can show its shelf.
class BaseMenuScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static BaseMenuScene* create();
    ~BaseMenuScene() override;
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void onBackKey() override;

protected:
    void withdrawShelf();

    bool useShelf = false;
    bool shelfOpenOnStart = true;
};

class MenuScene : public BaseMenuScene, public tw::DialogListener {
public:
    // A play-band touch counts as pressing play: 200 < y < 700.
    static constexpr float kPlayBandBottom = 200;
    static constexpr float kPlayBandTop = 700;

    static engine::Scene* scene();
    static MenuScene* create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void setTouchEnabled(bool enabled) override;
    void onBackKey() override;
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    Button* getPlayButton() const { return playButton; }

private:
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* playButton = nullptr;
    ActiveCorner* corner = nullptr;
    Button* testButton = nullptr;
};
