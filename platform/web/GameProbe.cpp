// The answers of the game probe. Only reads the running scene; never changes it.
#include "GameProbe.h"

#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "WebHost.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Menu.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/DialogAtlas.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"
#include "game/level/GameScene.h"
#include "game/level/GameView.h"
#include "game/level/HiddenItem.h"
#include "game/map/LevelButton.h"
#include "game/map/Map.h"
#include "game/map/MapScene.h"
#include "game/map/MiniGameButton.h"
#include "game/menu/CornerMenu.h"
#include "game/menu/MenuScene.h"
#include "game/menu/SettingsDialog.h"
#include "game/picker/SelectModeDialog.h"
#include "minigames/BaseMiniGameScene.h"

namespace web {

namespace {

// The centre of `node` on the page, in CSS pixels from the canvas's top-left corner.
std::string pageCentre(const engine::Node* node) {
    // The centre is taken in the node's own coordinates, so the node's position, scale and its
    // parents' transforms come in with convertToWorldSpace. convertToUI then gives canvas pixels,
    // and dividing by the pixel ratio gives CSS pixels: at a ratio of 2, the point (300, 500)
    // becomes "[150.0,250.0]".
    const engine::Size size = node->getContentSize();
    const engine::Vec2 world =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const engine::Vec2 pixels = engine::Director::getInstance()->convertToUI(world);
    const double ratio = WebHost::instance().getPixelRatio();
    char text[64];
    std::snprintf(text, sizeof text, "[%.1f,%.1f]", pixels.x / ratio, pixels.y / ratio);
    return text;
}

// Depth first, with `root` itself tested before its children: the first match in child order wins.
// dynamic_cast also accepts classes derived from T, and a null root gives null.
template <typename T>
T* findNode(engine::Node* root) {
    if (!root)
        return nullptr;
    if (auto* found = dynamic_cast<T*>(root))
        return found;
    for (engine::Node* child : root->getChildren())
        if (T* found = findNode<T>(child))
            return found;
    return nullptr;
}

// The search stops at an item it finds, so an item nested in another is not listed. `node` itself
// is not tested, only what lies below it.
void collectItems(engine::Node* node, std::vector<HiddenItem*>& items) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<HiddenItem*>(child))
            items.push_back(item);
        else
            collectItems(child, items);
    }
}

// Gives the members of a JSON object without its braces, which describeGame adds. Without a view
// the answer still holds every key, with an empty "asked" and a zoom of 0.
std::string describeLevel(GameScene* level) {
    std::string asked;
    GameView* view = level->getView();
    std::vector<HiddenItem*> items;
    if (view)
        collectItems(view, items);
    for (HiddenItem* item : items) {
        // An item counts as asked for only while it can be seen and its tag is among those the
        // level is searching for.
        if (!item->isVisible() || !level->isSearched(item->getTag()))
            continue;
        // The point to press is the centre of the picture where the item has one, otherwise that
        // of the item's own box. The cast gives both branches the same pointer type.
        const engine::Node* shape =
            item->getSprite() ? static_cast<engine::Node*>(item->getSprite()) : item;
        asked += (asked.empty() ? "" : ",") + pageCentre(shape);
    }
    // The buffer holds the longest three ints and float this format can print; the list of points
    // has no such bound and is joined on as a string.
    char text[160];
    std::snprintf(text, sizeof text,
                  "\"scene\":\"level\",\"level\":%d,\"stage\":%d,\"itemsLeft\":%d,\"zoom\":%.4f,",
                  level->getLevelNumber(), level->getStage(), level->getItemsLeft(),
                  view ? view->getScale() : 0.0f);
    return text + std::string("\"asked\":[") + asked + "]";
}

// Without a map both lists are empty and the zoom is 0, but the keys stay.
std::string describeMap(MapScene* scene) {
    Map* map = scene->getMap();
    std::string bubbles, miniGames;
    if (map) {
        // Places without a button are left out and no index is written, so a position in "bubbles"
        // matches the place number only when no earlier place is missing.
        for (int i = 0; i < Map::kPlaces; ++i)
            if (const LevelButton* button = map->getLevelButton(i))
                bubbles += (bubbles.empty() ? "" : ",") + pageCentre(button);
        // Empty slots are skipped here too, but each entry names its slot, so the reader need not
        // count.
        for (int slot = 0; slot < 3; ++slot) {
            const MiniGameButton* button = map->getMiniGameButton(slot);
            if (!button)
                continue;
            miniGames += std::string(miniGames.empty() ? "" : ",") +
                         "{\"slot\":" + std::to_string(slot) +
                         ",\"locked\":" + (button->isLocked() ? "true" : "false") +
                         ",\"at\":" + pageCentre(button) + "}";
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "\"scene\":\"map\",\"zoom\":%.4f,",
                  map ? map->getScale() : 0.0f);
    return text + std::string("\"bubbles\":[") + bubbles + "],\"miniGames\":[" + miniGames + "]";
}

// A won stage's star is drawn with the lit star picture (a part of the picker's atlas).
bool isLitStar(SelectModeDialog* picker, int stage) {
    // The tests run left to right, so a missing star or atlas ends them before it is used and
    // reads as a star not lit.
    const engine::Sprite* star = picker->getStar(stage);
    return star && star->isVisible() && picker->getAtlas() &&
           picker->getAtlas()->shows(star, "dialogs/star-on.png");
}

// Starts with a comma because describeGame appends it after the scene's members. All four stages
// are listed even when a button is missing ("at" is then null), so the index in "stages" is the
// stage number.
std::string describePicker(SelectModeDialog* picker) {
    std::string stages;
    for (int stage = 0; stage < 4; ++stage) {
        const engine::Node* button = picker->getStageButton(stage);
        stages += std::string(stage ? "," : "") +
                  "{\"locked\":" + (picker->isStageLocked(stage) ? "true" : "false") +
                  ",\"star\":" + (isLitStar(picker, stage) ? "true" : "false") +
                  ",\"at\":" + (button ? pageCentre(button) : "null") + "}";
    }
    // A button that is missing and one that is hidden both give null: in either case there is
    // nothing to press.
    const engine::Node* next = picker->getNextLevelButton();
    return ",\"picker\":{\"loaded\":" + std::to_string(picker->getLoadedCount()) + ",\"stages\":[" +
           stages + "],\"nextLevel\":" + (next && next->isVisible() ? pageCentre(next) : "null") +
           "}";
}

std::string describeSettings(SettingsDialog* dialog) {
    // Index 0 of a toggle is its "on" state, so a selected index of 1 gives "on":false. A missing
    // toggle becomes null as a whole.
    auto toggle = [](const engine::MenuItemToggle* item) {
        return item ? "{\"on\":" + std::string(item->getSelectedIndex() == 0 ? "true" : "false") +
                          ",\"at\":" + pageCentre(item) + "}"
                    : std::string("null");
    };
    const engine::Node* close = dialog->getCloseButton();
    return ",\"settings\":{\"music\":" + toggle(dialog->getMusicToggle()) +
           ",\"sound\":" + toggle(dialog->getSoundToggle()) +
           ",\"close\":" + (close ? pageCentre(close) : "null") + "}";
}

}  // namespace

// Builds one JSON object: first the scene's kind and members, then the parts for whatever lies
// over it, each bringing its own leading comma. A plain menu gives
// {"scene":"menu","dialog":false}.
std::string describeGame() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    std::string out = "{";
    if (!running) {
        out += "\"scene\":\"none\"";
    } else if (dynamic_cast<engine::TransitionScene*>(running)) {
        // Tested before the searches below, so that a level or map held by a running transition is
        // not reported as the scene that is up.
        out += "\"scene\":\"transition\"";
    } else if (GameScene* level = findNode<GameScene>(running)) {
        out += describeLevel(level);
    } else if (MapScene* map = findNode<MapScene>(running)) {
        out += describeMap(map);
    } else if (findNode<BaseMiniGameScene>(running)) {
        out += "\"scene\":\"minigame\"";
    } else if (findNode<MenuScene>(running)) {
        out += "\"scene\":\"menu\"";
    } else {
        out += "\"scene\":\"other\"";
    }
    if (running) {
        // The picker and the settings are looked for in any running scene, whatever kind was
        // reported above.
        if (SelectModeDialog* picker = findNode<SelectModeDialog>(running))
            out += describePicker(picker);
        // The corner is described only when no settings dialog is found. It counts as open once
        // its settings button is scaled above 0.5, so a button still growing or shrinking turns
        // over halfway.
        if (SettingsDialog* settings = findNode<SettingsDialog>(running))
            out += describeSettings(settings);
        else if (ActiveCorner* corner = findNode<ActiveCorner>(running))
            if (const engine::Node* button = corner->getSettingsButton())
                out += ",\"corner\":{\"open\":" +
                       std::string(button->getScale() > 0.5f ? "true" : "false") +
                       ",\"at\":" + pageCentre(corner->getCornerButton()) +
                       ",\"settings\":" + pageCentre(button) + "}";
        out +=
            std::string(",\"dialog\":") + (findNode<tw::TWBaseDialog>(running) ? "true" : "false");
    }
    return out + "}";
}

// Both lists run from the oldest frame to the newest, and WebHost keeps at most 600 values in
// each. Values of 16.7 and 8.25 are written as [16.700,8.250].
std::string describeFrameTimes() {
    const FrameTimes& times = WebHost::instance().getFrameTimes();
    auto list = [](const std::vector<float>& values) {
        std::string text = "[";
        char number[32];
        for (size_t i = 0; i < values.size(); ++i) {
            std::snprintf(number, sizeof number, "%s%.3f", i ? "," : "", values[i]);
            text += number;
        }
        return text + "]";
    };
    return "{\"work\":" + list(times.work) + ",\"interval\":" + list(times.interval) + "}";
}

}  // namespace web

// The static string keeps the returned pointer valid after the call, until the next call of this
// function; the page must copy the text and not free it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ironmeadowDescribeGame() {
    static std::string text;
    text = web::describeGame();
    return text.c_str();
}

// Has a buffer of its own, so asking for frame times leaves the last game description intact.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ironmeadowDescribeFrameTimes() {
    static std::string text;
    text = web::describeFrameTimes();
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void ironmeadowClearFrameTimes() {
    web::WebHost::instance().clearFrameTimes();
}

namespace {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // The bytes must be unsigned: as a negative char, C3 would pass the test below 0x20 and be
    // printed as ffffffc3, cut off by the buffer.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Finished responses by request id. Reading one does not remove it, so an id can be asked for
// again.
std::map<int, std::string>& httpResults() {
    static std::map<int, std::string> results;
    return results;
}

}  // namespace

// A GET through the game's own HTTP client with the given limits (the defaults come back
// afterwards); its response is read with ironmeadowProbeHttpResult once it has arrived.
extern "C" EMSCRIPTEN_KEEPALIVE int ironmeadowProbeHttpGet(const char* url, double connectSeconds,
                                                           double totalSeconds, double maxBytes) {
    static int nextId = 1;
    const int id = nextId++;
    engine::HttpClient* http = engine::HttpClient::getInstance();
    // The client is shared with the game, so the limits are changed just around this one get. This
    // relies on get taking them when it is called, since they are put back without waiting for the
    // response.
    http->setTimeouts(connectSeconds, totalSeconds);
    http->setMaxBodyBytes(size_t(maxBytes));
    // The id is captured by value because the response may arrive after this function has
    // returned.
    http->get(url, [id](const engine::HttpResponse& response) {
        httpResults()[id] = "{\"succeeded\":" + std::string(response.succeeded ? "true" : "false") +
                            ",\"status\":" + std::to_string(response.status) +
                            ",\"body\":" + jsonString(response.body) +
                            ",\"error\":" + jsonString(response.error) + "}";
    });
    http->setTimeouts(10, 30);
    http->setMaxBodyBytes(engine::HttpClient::kDefaultMaxBodyBytes);
    return id;
}

// "" while the response is still out.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ironmeadowProbeHttpResult(int id) {
    // An id that was never given out also yields "", so it looks the same as a response still
    // under way. The pointer holds until the next call.
    static std::string text;
    auto it = httpResults().find(id);
    text = it == httpResults().end() ? "" : it->second;
    return text.c_str();
}
