// Small looping animations that make a level picture feel alive: candles, bugs, a spider on its
// thread, birds, fish, a butterfly, eyes in the dark, a frog, sparkles, light rays, lightning,
// snow, rain and bulbs. Each function builds its nodes, starts their actions and adds them to
// the given picture node; positions are in the picture's own pixels, origin bottom-left.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace tw {

class Effects {
public:
    Effects() = delete;

    static void addCandleFire(engine::Node* parent, const engine::Vec2& point);
    static void addCandle(engine::Node* parent, const engine::Vec2& point);
    static void addWallCandle(engine::Node* parent, const engine::Vec2& point);
    static void addBug(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to);
    static void addSpider(engine::Node* parent, float x);
    static void addBird(engine::Node* parent, float y);
    static void addFish(engine::Node* parent, float y, float scale);
    static void addButerfly(engine::Node* parent, const engine::Vec2& point);
    static void addEyes(engine::Node* parent, const engine::Vec2& point);
    static void addFrog(engine::Node* parent, const engine::Vec2& point, bool dark);
    static void addSparkles(engine::Node* parent, const engine::Vec2& centre, float radius);
    static void addRays(engine::Node* parent);
    static void addLightning(engine::Node* parent);
    static void addSnow(engine::Node* parent);
    static void addRain(engine::Node* parent);
    static void addBulbs(engine::Node* parent);

    // Seconds per frame of the frame animations, unless an effect says otherwise.
    static constexpr float kFrameDelay = 0.1f;
    // Loop count of an animation that never ends.
    static constexpr unsigned kLoopForever = 2147483647u;
};

}  // namespace tw
