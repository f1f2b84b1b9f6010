// The title screen, the map and the stage picker drawn by the real GL renderer off-screen. The
// frames are saved as PNG files when IRONMEADOW_SCREENSHOTS names a folder, for a person to look
// at; the checks below catch screens that come out blank or unchanged, and boards that let the
// picture behind them show through.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/services/Image.h"
#include "game/map/LevelButton.h"
#include "game/map/Map.h"
#include "game/map/MapScene.h"
#include "game/menu/HelpDialog.h"
#include "game/menu/MenuScene.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/menu/MenuTestSupport.h"
#include "tests/support/OffscreenGLWindow.h"

namespace {

class ScreensRenderTest : public MenuTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open("screens", 600, 1024, false)) << SDL_GetError();
        renderer = std::make_unique<engine::GLRenderer>();
        ASSERT_TRUE(renderer->init());
        MenuTest::SetUp();
        td->director()->setRenderer(renderer.get());
    }
    void TearDown() override {
        MenuTest::TearDown();
        renderer.reset();
        gl.close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Draws one more frame and keeps its pixels.
    std::vector<uint8_t> frame(const char* name) {
        td->step();
        engine::Image* image = renderer->readPixels();
        EXPECT_NE(image, nullptr);
        if (!image)
            return {};
        if (const char* folder = std::getenv("IRONMEADOW_SCREENSHOTS"))
            image->saveToPng(std::string(folder) + "/" + name + ".png");
        std::vector<uint8_t> pixels(image->getData(), image->getData() + image->getDataLength());
        return pixels;
    }
    static size_t colours(const std::vector<uint8_t>& rgba) {
        std::set<uint32_t> seen;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
            seen.insert(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
        return seen.size();
    }
    // Share of sampled pixels that differ between two frames.
    static double changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        size_t differ = 0, total = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4 * 5, ++total)
            differ +=
                std::abs(int(a[i]) - int(b[i])) + std::abs(int(a[i + 1]) - int(b[i + 1])) > 30;
        return total ? double(differ) / double(total) : 0;
    }

    // Share of pixels inside a rectangle of the 600 x 1024 screen that differ between frames.
    static double changedWithin(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                const engine::Rect& area) {
        size_t differ = 0, total = 0;
        for (int y = int(area.getMinY()); y < int(area.getMaxY()); y += 3) {
            for (int x = int(area.getMinX()); x < int(area.getMaxX()); x += 3, ++total) {
                const size_t i = (size_t(1023 - y) * 600 + size_t(x)) * 4;
                differ += std::abs(int(a[i]) - int(b[i])) +
                              std::abs(int(a[i + 1]) - int(b[i + 1])) +
                              std::abs(int(a[i + 2]) - int(b[i + 2])) >
                          12;
            }
        }
        return total ? double(differ) / double(total) : 0;
    }
    // Hides everything the dialogs cover, leaving the dialogs over the dimmed black.
    static void hideCovered(engine::Layer* covered) {
        for (engine::Node* child : covered->getChildren())
            if (!dynamic_cast<tw::TWBaseDialog*>(child))
                child->setVisible(false);
    }

    testing_support::OffscreenGLWindow gl;
    std::unique_ptr<engine::GLRenderer> renderer;
};

TEST_F(ScreensRenderTest, TitleMapAndStagePickerAreDrawn) {
    GameInfo::solve(0, 0);
    GameInfo::solve(1, 0);
    GameInfo::solve(1, 1);
    show(MenuScene::scene());
    td->stepSeconds(1.0);
    const std::vector<uint8_t> title = frame("title");
    EXPECT_GT(colours(title), 500u);

    show(MapScene::scene(-1));
    MapScene* map = runningLayer<MapScene>();
    ASSERT_NE(map, nullptr);
    const std::vector<uint8_t> plainMap = frame("map");
    EXPECT_GT(colours(plainMap), 500u);
    EXPECT_GT(changed(title, plainMap), 0.5);

    td->tap(worldCentre(map->getMap()->getLevelButton(1)));
    td->stepSeconds(1.0);
    ASSERT_NE(findFirst<SelectModeDialog>(map), nullptr);
    const std::vector<uint8_t> picker = frame("stage-picker");
    // The plate and the dimming cover most of the screen.
    EXPECT_GT(changed(plainMap, picker), 0.6);

    // Opened from the map the picker has no "Next Level": its plate ends a little below the
    // cards' buttons, and under that the map shows, dimmed, instead of a bare band of wood.
    hideCovered(map);
    const std::vector<uint8_t> alone = frame("stage-picker-alone");
    EXPECT_LT(changedWithin(picker, alone, engine::Rect(100, 372, 400, 38)), 0.005)
        << "wood right under the cards";
    EXPECT_GT(changedWithin(picker, alone, engine::Rect(100, 290, 400, 45)), 0.3)
        << "the map below the plate";
}

// The help page and the stage picker's mini-game announcement stand on boards of their own: with
// the screen behind them taken away, nothing inside the board changes, while the dimmed
// surroundings do.
TEST_F(ScreensRenderTest, HelpAndTheUnlockAnnouncementHideWhatIsBehindThem) {
    for (int k = 0; k < 9; ++k)
        GameInfo::solve(k, 0);
    struct Case {
        const char* name;
        bool help;
        int place;           // of the stage picker
        engine::Rect board;  // inside the painted board, clear of its rim
    };
    // Place 9 offers "Next Level" on the full plate; the last place has none, and its
    // announcement stands higher, under the short plate.
    const Case cases[] = {{"help", true, 0, engine::Rect(80, 210, 440, 730)},
                          {"unlock", false, 9, engine::Rect(90, 150, 420, 290)},
                          {"unlock-last-place", false, 29, engine::Rect(90, 240, 420, 250)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Layer* covered = nullptr;
        if (c.help) {
            show(MenuScene::scene());
            covered = runningLayer<MenuScene>();
            ASSERT_NE(covered, nullptr);
            HelpDialog* help = HelpDialog::create(covered);
            ASSERT_NE(help, nullptr);
            help->show();
        } else {
            show(MapScene::scene(-1));
            covered = runningLayer<MapScene>();
            ASSERT_NE(covered, nullptr);
            // The place just won its first stage: the picker announces its mini-game.
            SelectModeDialog* picker =
                SelectModeDialog::create(covered, c.place, Map::levelOrder()[size_t(c.place)], 0);
            ASSERT_NE(picker, nullptr);
            ASSERT_NE(picker->getMiniGameButton(), nullptr);
            picker->show();
        }
        td->stepSeconds(1.0);
        const std::vector<uint8_t> over = frame(c.name);
        hideCovered(covered);
        const std::vector<uint8_t> alone = frame((std::string(c.name) + "-alone").c_str());
        EXPECT_LT(changedWithin(over, alone, c.board), 0.005) << "the board is opaque";
        EXPECT_GT(changedWithin(over, alone, engine::Rect(0, 0, 600, 1024)), 0.1)
            << "around it the screen behind shows dimmed";
    }
}

}  // namespace
