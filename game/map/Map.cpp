// Building the map from its data files, and the walk along the path after a won round.
#include "game/map/Map.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "config/BuildConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSeed.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/FileUtils.h"
#include "game/map/ExtraGameButton.h"
#include "game/map/LevelButton.h"
#include "game/map/MapScene.h"
#include "game/map/MiniGameButton.h"
#include "game/menu/MoreGames.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace {

// Builds the map's children from two number files, plays the walk to a newly opened place and
// switches touch for the map and its buttons together. init settles the content size first, then
// lays the footprints, the mini-game paths and the buttons. Positions in the files count y down
// from the picture's top and are flipped into layer coordinates. levelOrder decides which level
// content stands at which place. autostart schedules tagged actions that end in openDialog unless
// stopWalk removes them first. Sprites and buttons that could not be made stay as null entries, so
// indexes keep their meaning.
struct TilePlace {
    float x, y, rotation;  // y from the top of the picture
};

// The short paths to the mini-games, shown once a mini-game has been played.
const std::vector<TilePlace> kMiniGameTiles[3] = {
    {{635, 1500, -95}, {638, 1440, -100}, {577, 1443, 100}, {525, 1497, 120}},
    {{580, 988, -125}, {533, 929, -100}, {476, 916, 100}, {465, 985, 120}},
    {{1049, 612, -80},
     {1090, 545, -70},
     {1075, 495, 150},
     {1010, 515, 150},
     {1080, 682, 185},
     {980, 625, 250},
     {940, 545, 260},
     {935, 475, 270}},
};

// Layer coordinates (already flipped).
constexpr Vec2 kMiniGamePlaces[3] = {{636, 621}, {493, 1126}, {1225, 1450}};

constexpr float kQuietStepDistance = 50;

// A missing file gives an empty list, which the callers treat like a file that is too short: no
// footprints, or bubbles on the plain path.
std::vector<float> readNumbers(const char* file) {
    std::optional<std::string> text = FileUtils::getInstance()->getContents(file, false);
    if (!text) {
        ENGINE_LOG_ERROR("map data %s is missing", file);
        return {};
    }
    return Map::parseNumbers(*text);
}

Vec2 flipped(float x, float y) {
    return Vec2(x, Map::kPictureHeight - y);
}

// Where place k stands when "map/levels.dat" gives it none: rows of six across the picture from
// its bottom-left corner, each row turning back above the last, so every bubble can be reached.
Vec2 plainPathPlace(int k) {
    constexpr int kPerRow = 6;
    const int row = k / kPerRow;
    // Odd rows run right to left. Place 5 ends row 0 at x 2100 and place 6 starts row 1 at the
    // same x, 340 higher; place 7 follows at column 4, x 1710.
    const int column = row % 2 == 0 ? k % kPerRow : kPerRow - 1 - k % kPerRow;
    return flipped(150 + 390 * float(column), 1840 - 340 * float(row));
}

}  // namespace

std::vector<float> Map::parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    size_t i = 0;
    while (i < text.size()) {
        // The cast matters: isspace is undefined for a negative char, which bytes above 127 can
        // be.
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == text.size())
            break;
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        float value = 0;
        const char* first = text.data() + i;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, value);
        // from_chars stops at the first character that does not fit, so "12px" gives 12 with ptr
        // short of last and is refused. It also accepts "inf" and "nan", which isfinite turns
        // away. Reading ends here rather than skipping the token, because one lost number would
        // swap x and y in all later pairs.
        if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
            ENGINE_LOG_ERROR("map data: '%.*s' is not a number; the rest is ignored",
                             static_cast<int>(end - i), first);
            break;
        }
        numbers.push_back(value);
        i = end;
    }
    return numbers;
}

std::vector<int> Map::levelOrder() {
    std::vector<int> order;
    const bool shuffled = randSeed != 0;
    for (int n = 1; n <= kPlaces; ++n) {
        // Numbers in firstLevelsVec are left out of the shuffle and put in front afterwards. They
        // must be distinct and within 1 to kPlaces for the result to hold each level once;
        // buildButtons reads kPlaces entries from it without a check.
        if (shuffled &&
            std::find(firstLevelsVec.begin(), firstLevelsVec.end(), n) != firstLevelsVec.end())
            continue;
        order.push_back(n);
    }
    if (!shuffled)
        return order;
    // The same seed deals the same order, so a place keeps its level from one visit to the next.
    srand48(randSeed);
    for (size_t i = 1; i < order.size(); ++i) {
        // r runs from 0 to i inclusive, so an entry may also stay where it is; leaving i out would
        // make some orders impossible.
        const size_t r = static_cast<size_t>(lrand48()) % (i + 1);
        std::swap(order[i], order[r]);
    }
    // The fixed seed must not stay behind: the mini-games, puzzles and levels drawn after a visit
    // to the map would otherwise deal the same on every visit.
    engine::RandomSeed::reseed();
    order.insert(order.begin(), firstLevelsVec.begin(), firstLevelsVec.end());
    return order;
}

Map* Map::create(MapScene* scene) {
    return createWith<Map>([&](Map* m) { return m->init(scene); });
}

Map::~Map() = default;

bool Map::init(MapScene* scene) {
    if (!PinchZoomLayer::init())
        return false;
    mapScene = scene;
    setAnchorPoint(Vec2(0, 0));
    PinchZoomLayer::setPosition(Vec2(0, 0));

    if (Sprite* picture = Sprite::create("map/bg.jpg")) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        addChild(picture);
        setContentSize(picture->getContentSize());
    } else {
        // The places and paths are laid out on the picture's size: keep all of them in reach.
        setContentSize(Size(kPictureWidth, kPictureHeight));
    }

    const int lastUnlocked = GameInfo::getLastUnlockedLevel();
    buildSteps(lastUnlocked);
    buildMiniGameSteps();
    buildButtons(lastUnlocked);

    setTouchPriority(kTouchPriority);
    // Has to follow buildButtons, since the override passes the switch on to the buttons that
    // exist by then.
    setTouchEnabled(true);
    // Zoomed out fully, the picture is 1024 high: for a height of 1924 the smallest scale is about
    // 0.53.
    setMinScale(1024.0f / getContentSize().height);
    setMaxScale(1.0f);
    setScale(1.0f);
    return true;
}

void Map::buildSteps(int lastUnlocked) {
    const std::vector<float> numbers = readNumbers("map/steps.dat");
    // An odd number left at the end is dropped, and pairs beyond the 145 footprints of the 29 gaps
    // are ignored.
    const size_t pairs = std::min(numbers.size() / 2, static_cast<size_t>(kStepCount));
    float rotation = -30;
    for (size_t i = 0; i < pairs; ++i) {
        const Vec2 p = flipped(numbers[2 * i], numbers[2 * i + 1]);
        // Where the previous sprite is missing, q falls back to p, so the test below keeps the
        // last rotation.
        const Vec2 q = i > 0 && stepTiles.back() ? stepTiles.back()->getPosition() : p;
        // A footprint on the previous one's spot has no direction from it: it keeps the turn.
        if (i > 0 && q != p) {
            const float dx = q.x - p.x;
            // atan covers half a turn, so steps to the left, where dx is positive, get 180 added.
            // From (0, 0) to (100, 100) the result is -45; from (100, 0) to (0, 100) it is 45 +
            // 180 = 225.
            rotation = static_cast<float>(std::atan((p.y - q.y) / dx) * 180 / 3.1415926);
            if (dx > 0)
                rotation += 180;
        }
        Sprite* tile = Sprite::create("map/tile.png");
        if (tile) {
            tile->setPosition(p);
            tile->setRotation(rotation);
            // Five footprints lead to each place after the first: with lastUnlocked 3, tiles 0 to
            // 14 show and the path stops at place 3.
            tile->setVisible(static_cast<int>(i) < kStepsPerGap * lastUnlocked);
            addChild(tile);
        }
        // A null is pushed too, because autostart finds the footprints of a gap by index.
        stepTiles.push_back(tile);
    }
    if (pairs < static_cast<size_t>(kStepCount))
        ENGINE_LOG_WARN("map/steps.dat holds %zu footprints of %d", pairs, kStepCount);
}

void Map::buildMiniGameSteps() {
    for (int slot = 0; slot < 3; ++slot) {
        if (!GameInfo::isMiniGamePlayed(slot))
            continue;
        for (const TilePlace& place : kMiniGameTiles[slot]) {
            if (Sprite* tile = Sprite::create("map/tile.png")) {
                tile->setPosition(flipped(place.x, place.y));
                tile->setRotation(place.rotation);
                addChild(tile);
            }
        }
    }
}

void Map::buildButtons(int lastUnlocked) {
    const std::vector<float> numbers = readNumbers("map/levels.dat");
    if (numbers.size() < 2 * kPlaces)
        ENGINE_LOG_ERROR(
            "map/levels.dat holds %zu of %d bubble places; the others stand on a "
            "plain path",
            numbers.size() / 2, kPlaces);
    const std::vector<int> order = levelOrder();
    for (int k = 0; k < kPlaces; ++k) {
        const size_t i = static_cast<size_t>(k);
        // The file's place counts when both its x and y are there; a lone x at the end falls back
        // to the plain path.
        const Vec2 place = 2 * i + 1 < numbers.size() ? flipped(numbers[2 * i], numbers[2 * i + 1])
                                                      : plainPathPlace(k);
        LevelButton* button = LevelButton::create(mapScene, k, order[i]);
        levelButtons[i] = button;
        if (!button)
            continue;
        button->setPosition(place);
        // A lastUnlocked of kPlaces or more matches no bubble, so none pulses.
        button->setLast(k == lastUnlocked);
        addChild(button);
    }
    for (int slot = 0; slot < 3; ++slot) {
        MiniGameButton* button =
            MiniGameButton::create(mapScene, slot, !GameInfo::isMiniGameUnlocked(slot));
        miniGameButtons[static_cast<size_t>(slot)] = button;
        if (!button)
            continue;
        button->setPosition(kMiniGamePlaces[slot]);
        addChild(button);
    }
    const std::vector<ExtraGame> catalogue = getExtraGamesList();
    // Stops at the shorter of the two lists; slots without a catalogue entry stay null.
    for (size_t k = 0; k < extraGameButtons.size() && k < catalogue.size(); ++k) {
        ExtraGameButton* button = ExtraGameButton::create(mapScene, catalogue[k]);
        extraGameButtons[k] = button;
        if (!button)
            continue;
        button->setPosition(350 + 290 * static_cast<float>(k), 1734);
        addChild(button);
    }
}

Vec2 Map::bubbleWorldPosition(int index) const {
    // The index is clamped, so a value out of range yields the first or last bubble; a bubble that
    // is missing yields the layer's origin.
    const LevelButton* button =
        levelButtons[static_cast<size_t>(std::clamp(index, 0, kPlaces - 1))];
    return button ? convertToWorldSpace(button->getPosition()) : convertToWorldSpace(Vec2(0, 0));
}

// Adds the shift that takes p to (300, 512) to the current position: with the layer at (0, 0), p
// at (900, 700) asks for (-600, -188).
void Map::focusTo(const Vec2& p) {
    // p is in world space, which the layer's own position shifts.
    PinchZoomLayer::setPosition(Vec2(300 - p.x, 512 - p.y) + getPosition());
}

void Map::autostart(int index) {
    const int lastUnlocked = GameInfo::getLastUnlockedLevel();
    // No walk is scheduled on this branch and walkTarget keeps its value.
    if (index <= 0 || index >= kPlaces) {
        if (index >= kPlaces)
            ENGINE_LOG_ERROR("no map place %d to walk to", index);
        focusTo(bubbleWorldPosition(std::min(lastUnlocked, kPlaces - 1)));
        return;
    }
    walkTarget = index;
    focusTo((bubbleWorldPosition(index) + bubbleWorldPosition(index - 1)) * 0.5f);
    for (int j = 0; j < kStepsPerGap; ++j) {
        // The gap before place 3 holds tiles 10 to 14. The bounds check covers a short steps file.
        const size_t t = static_cast<size_t>(kStepsPerGap * (index - 1) + j);
        Sprite* step = t < stepTiles.size() ? stepTiles[t] : nullptr;
        if (!step)
            continue;
        // Hidden by opacity until its turn; the fade-ins start at 0.8, 1.2, 1.6, 2.0 and 2.4
        // seconds.
        step->setOpacity(0);
        Action* appear = Sequence::create({DelayTime::create(0.8f + 0.4f * static_cast<float>(j)),
                                           CallFuncN::create([this](Node* n) { playStep(n); }),
                                           FadeIn::create(0.15f)});
        appear->setTag(kWalkActionTag);
        step->runAction(appear);
    }
    // 2.4 seconds is also when the fifth footprint starts, 0.8 + 4 * 0.4, so the picker opens
    // while that one fades in.
    Action* arrive =
        Sequence::create({DelayTime::create(2.4f), CallFunc::create([this] { openDialog(); })});
    arrive->setTag(kWalkActionTag);
    runAction(arrive);
}

// Footprints whose turn has not come stay at opacity 0, and one caught in its fade keeps the
// opacity it had.
void Map::stopWalk() {
    stopActionByTag(kWalkActionTag);
    for (Sprite* step : stepTiles)
        if (step)
            step->stopActionByTag(kWalkActionTag);
}

void Map::playStep(Node* step) {
    // Bubbles and footprints are both children of the map, so their positions compare directly at
    // any zoom. A footprint within 50 of a bubble makes no sound.
    for (const LevelButton* button : levelButtons) {
        if (button && button->getPosition().distance(step->getPosition()) < kQuietStepDistance)
            return;
    }
    SoundPlayer::playStep();
}

void Map::openDialog() {
    if (walkTarget < 0 || walkTarget >= kPlaces || !mapScene)
        return;
    // Back or home during the walk: the map is fading out and opens nothing more.
    const Node* root = this;
    while (root->getParent())
        root = root->getParent();
    Director* director = Director::getInstance();
    if (director->hasPendingScene() || root != director->getRunningScene())
        return;
    // The false marks an opening without a tap, for which the scene plays the swoosh instead of
    // the click.
    const LevelButton* button = levelButtons[static_cast<size_t>(walkTarget)];
    if (button)
        mapScene->openSelectModeDialog(button->getMapIndex(), button->getLevelNumber(), false);
}

// The buttons take touches on their own, so switching off the map alone would leave them live
// under the picker.
void Map::setTouchEnabled(bool enabled) {
    PinchZoomLayer::setTouchEnabled(enabled);
    for (LevelButton* button : levelButtons)
        if (button)
            button->setTouchEnabled(enabled);
    for (MiniGameButton* button : miniGameButtons)
        if (button)
            button->setTouchEnabled(enabled);
    for (ExtraGameButton* button : extraGameButtons)
        if (button)
            button->setTouchEnabled(enabled);
}
