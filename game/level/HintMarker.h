// The hint's ring: it pulses around one hidden object for a few seconds so that the player cannot
// miss where the object lies, and leaves early once that object is found. It is only drawn:
// touches pass it by to the objects and the picture beneath.
#pragma once

#include "engine/nodes/Sprite.h"

class HiddenItem;

class HintMarker : public engine::Sprite {
public:
    // A picture shows one marker at a time; a new hint replaces the old one under this tag.
    static constexpr int kTag = 0x48494e54;
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kArriveSeconds = 0.3f;
    static constexpr float kPulseSeconds = 0.5f;  // one swell, or one shrink
    static constexpr float kLeaveSeconds = 0.3f;
    static constexpr float kArriveScale = 1.8f;
    static constexpr float kSmallScale = 0.9f;
    static constexpr float kLargeScale = 1.1f;

    // Null (logged) when the ring picture is missing; the hint then shows its burst alone.
    static HintMarker* create(HiddenItem* target);
    bool init(HiddenItem* hinted);

    void update(float dt) override;

    // ---- inspection: tests ----
    const HiddenItem* getTarget() const { return target; }
    bool isLeaving() const { return leaving; }

private:
    void leave();

    HiddenItem* target = nullptr;  // not retained: the picture owns the item and the marker
    bool leaving = false;
};
