// The registry of the mini-games the map offers: slot 0, 1 and 2 each hand out a fresh adapter
// with the mini-game's name, icon and a ready scene. A slot whose mini-game is not part of the
// build has no adapter, and callers treat it as a mini-game that cannot be started yet.
#pragma once

#include <string>

namespace engine {
class Scene;
}

class IMiniGame {
public:
    virtual ~IMiniGame() = default;
    virtual engine::Scene* scene() = 0;
    virtual std::string getName() = 0;
    virtual std::string getIcon() = 0;
};

// The adapter over a mini-game's play-scene class with static scene(), getName(), getIcon().
template <typename T>
class MiniGame : public IMiniGame {
public:
    engine::Scene* scene() override { return T::scene(); }
    std::string getName() override { return T::getName(); }
    std::string getIcon() override { return T::getIcon(); }
};

inline constexpr int kMiniGameSlots = 3;

// A new adapter the caller deletes, or null for a slot outside 0..2 or without a mini-game.
IMiniGame* getMiniGame(int slot);

// Makes the adapters of one slot; null restores the built-in entry. For hosts that carry extra
// mini-games and for tests.
using MiniGameFactory = IMiniGame* (*)();
void setMiniGameFactory(int slot, MiniGameFactory factory);

template <typename T>
IMiniGame* makeMiniGame() {
    return new MiniGame<T>();
}
