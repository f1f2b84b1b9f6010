// The slot table. A mini-game joins the build by putting makeMiniGame<its GameScene> into its
// slot of kBuiltIn.
#include "minigames/MiniGame.h"

#include <array>

#include "engine/base/Log.h"
#include "minigames/jigsaw/GameScene.h"
#include "minigames/puzzle4096/GameScene.h"
#include "minigames/trueorfalse/GameScene.h"

namespace {

// 4096 puzzle, true-or-false and jigsaw in slots 0, 1, 2.
constexpr std::array<MiniGameFactory, kMiniGameSlots> kBuiltIn = {
    &makeMiniGame<puzzle4096::GameScene>, &makeMiniGame<trueorfalse::GameScene>,
    &makeMiniGame<jigsaw::GameScene>};

std::array<MiniGameFactory, kMiniGameSlots>& installed() {
    static std::array<MiniGameFactory, kMiniGameSlots> table = kBuiltIn;
    return table;
}

bool validSlot(int slot) {
    return slot >= 0 && slot < kMiniGameSlots;
}

}  // namespace

IMiniGame* getMiniGame(int slot) {
    if (!validSlot(slot))
        return nullptr;
    MiniGameFactory factory = installed()[static_cast<size_t>(slot)];
    return factory ? factory() : nullptr;
}

void setMiniGameFactory(int slot, MiniGameFactory factory) {
    if (!validSlot(slot)) {
        ENGINE_LOG_ERROR("no mini-game slot %d", slot);
        return;
    }
    installed()[static_cast<size_t>(slot)] =
        factory ? factory : kBuiltIn[static_cast<size_t>(slot)];
}
