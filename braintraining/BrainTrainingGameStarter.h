// The start screen of a brain-training game: its title, picture and instructions with Start and
// Back. The way into the collection: BrainTrainingGameStarter::scene(index), index 1 to 15.
#pragma once

#include <string>

#include "braintraining/BaseScene.h"

namespace engine {
class Scene;
}

class BrainTrainingGameStarter : public BaseScene {
public:
    static engine::Scene* scene(int index);
    static BrainTrainingGameStarter* create(int index);
    virtual bool init(int index);
    void onButtonClicked(engine::Ref* sender, unsigned event) override;

    static std::string getName(int index);
    static std::string getIcon(int index);

    int gameIndex = 0;
    engine::ControlButton* backButton = nullptr;
    engine::ControlButton* startButton = nullptr;
};
