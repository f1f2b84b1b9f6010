// Every interface asset path, as the screens name them.
#include "tools/contentgen/ui/UiManifest.h"

#include <string>

#include "tools/contentgen/ui/UiArt.h"

namespace contentgen::ui {

namespace {

// Builds one flat list of relative asset paths and hands it out by reference. Irregular names are
// spelled out in a literal list; families that follow a pattern are appended after it by loops,
// with numbered frames going through a small helper. The extra map pictures take their names from
// a table owned by the art code, so that list and this one cannot drift apart. The work happens
// once, on the first request.
void frames(std::vector<std::string>& out, const std::string& folder, int count) {
    for (int i = 0; i < count; ++i)
        out.push_back(folder + "/" + std::to_string(i) + ".png");
}

// The order is literal names, fonts, stage pictures, effect frames, then extra map pictures.
// Nothing here removes duplicates, so a path added both by hand and through a loop would be listed
// twice.
std::vector<std::string> build() {
    std::vector<std::string> m = {
        // Start-up and title screen.
        "logo/label.png", "logo/studios.png", "logo/bottom.png", "menu/bg.png", "menu/ftd_bg.png",
        "menu/pzl_bg.png", "menu/play.png", "menu/test.png", "menu/fire.png",
        "menu/corner/pane.png", "menu/corner/corner.png", "menu/corner/arrow.png",
        "menu/corner/settings.png", "menu/corner/settings-press.png", "menu/corner/help.png",
        "menu/corner/help-press.png", "menu/corner/feedback.png", "menu/corner/feedback-press.png",
        "menu/corner/moregames.png", "menu/corner/moregames-press.png",
        // Map buttons.
        "map/bt-home.png", "map/hider.png", "map/gray.png", "map/yellow.png", "map/red.png",
        "map/star-on.png", "map/star-off.png", "map/number.png", "map/tile.png", "map/minigame.png",
        "map/question.jpg", "map/link.png",
        // Dialogs.
        "dialogs/bg.png", "dialogs/plate.png", "dialogs/plate-mini.png", "dialogs/bt.png",
        "dialogs/bt-press.png", "dialogs/button-2.png", "dialogs/button-2-press.png",
        "dialogs/close.png", "dialogs/lock.png", "dialogs/loading.png", "dialogs/stage.png",
        "dialogs/star-on.png", "dialogs/star-off.png", "dialogs/v.png", "dialogs/x.png",
        "dialogs/unlock.png", "dialogs/help.png", "dialogs/bg-short.png", "dialogs/flourish.png",
        "dialogs/bt-locked.png",
        // Play screen and its variants.
        "game/panel-vertical.png", "game/objects-left.png", "game/ftd_objects-left.png",
        "game/pzl_objects-left.png", "game/bt-menu.png", "game/bt-hint.png", "game/ftd_bt-menu.png",
        "game/ftd_bt-hint.png", "game/pipka-blue.png", "game/pipka-gray.png", "game/timer.png",
        "game/hint-ring.png", "game/locker.png", "game/flashlight.png", "game/hexagon.png",
        "game/hexagon_big.png", "game/triangle1.png", "game/triangle2.png", "game/white.png",
        "game/shadow_box.png",
        // Shared by dialogs and mini-games.
        "common/toast.png", "common/button.png", "common/button-disabled.png", "common/bg.jpg",
        // Single effect pictures.
        "effects/wall-candle/fg.png", "effects/star.png", "effects/rays.png",
        "effects/lightning.png",
        // Particles and their textures.
        "particles/circle.plist", "particles/magic.plist", "particles/sun.plist",
        "particles/fail.plist", "particles/circle.png", "particles/magic.png", "particles/sun.png",
        "particles/fail.png", "effects/snow.plist", "effects/rain.plist", "effects/bulbs.plist",
        "effects/snowflake.png", "effects/raindrop.png", "effects/bulb.png",
        // Sounds.
        "sounds/bg.mp3", "sounds/click.mp3", "sounds/swoosh.mp3", "sounds/failtouch.mp3",
        "sounds/goodtouch.mp3", "sounds/step.mp3", "sounds/gamewins.mp3", "sounds/correct.mp3",
        "sounds/gameover.mp3", "sounds/welcome.mp3", "sounds/tick.mp3", "sounds/bulk.mp3",
        // Fonts with their pages and licence.
        "fonts/DejaVu-LICENSE.txt"};
    // Each font contributes a pair, its .fnt description and the .png page of the same name, so a
    // new font needs only its base name here.
    for (const char* font : {"korinna-30", "korinna-46", "ubuntu-32-mono", "ubuntu-32-mono-nums",
                             "ubuntu-nums-100", "f120"}) {
        m.push_back(std::string("fonts/") + font + ".fnt");
        m.push_back(std::string("fonts/") + font + ".png");
    }
    // Four stages in three variants make twelve paths, grouped by stage; stage 2 with the ftd
    // prefix becomes dialogs/stages/ftd2.png.
    for (int s = 0; s < 4; ++s)
        for (const char* prefix : {"", "ftd", "pzl"})
            m.push_back("dialogs/stages/" + std::string(prefix) + std::to_string(s) + ".png");
    // The number is how many frames there are, not the last index: 2 adds 0.png and 1.png. It has
    // to match what the painter of that folder writes.
    frames(m, "effects/candle-fire", 2);
    frames(m, "effects/candle", 2);
    frames(m, "effects/wall-candle", 3);
    frames(m, "effects/bug", 13);
    frames(m, "effects/spider", 2);
    frames(m, "effects/bird", 8);
    frames(m, "effects/fish", 16);
    frames(m, "effects/buterfly", 4);
    frames(m, "effects/eyes", 6);
    frames(m, "effects/frog", 2);
    frames(m, "effects/dark-frog", 2);
    // The call returns the table and stores its length in count, which bounds the loop below.
    int count = 0;
    const char* const* suffixes = extraGameSuffixes(&count);
    for (int i = 0; i < count; ++i)
        m.push_back(std::string("map/extra/") + suffixes[i] + ".jpg");
    return m;
}

}  // namespace

// Returns a reference to a list that lives until the program ends, so callers may keep it and
// iterate it without copying.
const std::vector<std::string>& uiManifest() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together.
    static const std::vector<std::string> manifest = build();
    return manifest;
}

}  // namespace contentgen::ui
