// The map screen: the scrollable level map with its home button. Entered plainly (index -1) it
// centres on the newest open place; entered with the place just reached it walks the path there
// and opens that place's stage picker by itself.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/DialogListener.h"

class Button;
class Map;
class Toast;

class MapScene : public engine::Layer, public tw::DialogListener {
public:
    // `index` -1 for a plain entry, otherwise the map index (1..29) of the place just reached.
    static engine::Scene* scene(int index);
    // A plain entry that shows `message` once the map is in (after `delay` seconds): why the
    // player was sent back here.
    static engine::Scene* sceneWithMessage(const std::string& message, float delay);
    // Where a mini-game leaves for: a plain entry, with `message` half a second in if any.
    static engine::Scene* sceneAfterMiniGame(const std::string& message);
    static MapScene* create(int index);
    ~MapScene() override;

    virtual bool init(int index);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    // Opens the stage picker of a place over the map; `byTap` chooses the click over the swoosh.
    void openSelectModeDialog(int mapIndex, int levelNumber, bool byTap);

    // A short notice over the map after `delay` seconds: what opens a locked place, or why the
    // player was sent back here. One asked for at once answers a tap and replaces any notice
    // showing; a later one is dropped while another is still showing.
    void showMessage(const std::string& text, float delay = 0);

    void setTouchEnabled(bool enabled) override;
    void onBackKey() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    Map* getMap() const { return map; }
    Button* getHomeButton() const { return homeButton; }
    Toast* getToast() const { return toast; }

private:
    void controlCallback(engine::Ref* sender, unsigned event);

    Map* map = nullptr;
    Button* homeButton = nullptr;
    Toast* toast = nullptr;
};
