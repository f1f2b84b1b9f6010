// The title screen: the play band, Back, music on entry, the corner pane kept across visits,
// the settings dialog with its switches and the reset confirmation, help and the rate dialog;
// and all of it still working when its fonts are missing or damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "config/Variant.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/MapScene.h"
#include "game/menu/CornerMenu.h"
#include "game/menu/HelpDialog.h"
#include "game/menu/MenuScene.h"
#include "game/menu/RateDialog.h"
#include "game/menu/SettingsDialog.h"
#include "tests/game/menu/HelpTextSupport.h"
#include "tests/game/menu/MenuTestSupport.h"

using engine::Vec2;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Fixture for the title screen tests. Each openMenu shows a new title screen in place of the
// running one, while the recorded audio calls and static state such as ActiveCorner::menuShowed
// carry over between visits within a test.
class MenuSceneTest : public MenuTest {
protected:
    MenuScene* openMenu() {
        show(MenuScene::scene());
        return runningLayer<MenuScene>();
    }
    // Counts the calls recorded since the audio record was last cleared. openMenu does not clear
    // it, so counts add up over several visits.
    size_t calls(Kind kind) const { return audio.callsOf(kind).size(); }
};

TEST_F(MenuSceneTest, OnlyTouchesInThePlayBandStartTheMap) {
    // The lower edge is exclusive: 200 does nothing and 201 starts the map. Each height is tried
    // close to the left and the right side, as the band spans the whole width.
    struct Case {
        float y;
        bool startsMap;
    } cases[] = {{650, true}, {201, true}, {699, true}, {150, false}, {750, false}, {200, false}};
    for (const Case& c : cases) {
        for (float x : {20.0f, 580.0f}) {
            MenuScene* menu = openMenu();
            ASSERT_NE(menu, nullptr);
            td->tap(Vec2(x, c.y));
            td->step();
            // One step after the tap the change may still be pending or may already have replaced
            // the scene, so either one counts as started.
            EXPECT_EQ(td->director()->hasPendingScene() ||
                          td->director()->getRunningScene() != menu->getParent(),
                      c.startsMap)
                << x << "," << c.y;
            // Lets a change that was started run to its end, so the next round does not open its
            // title screen in the middle of it.
            td->stepSeconds(0.6);
        }
    }
}

TEST_F(MenuSceneTest, BackWritesTheSettingsAndEndsTheApplication) {
    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::UserDefaults::getInstance()->setBoolForKey("KEY_CHALLENGE", true);
    EXPECT_TRUE(td->back());
    EXPECT_TRUE(td->director()->hasEnded());
    // Reading the stored settings again drops whatever was only held in memory. The value is found
    // only if Back wrote it, and the fallback of false makes a missing key fail.
    engine::UserDefaults::getInstance()->reload();
    EXPECT_TRUE(engine::UserDefaults::getInstance()->getBoolForKey("KEY_CHALLENGE", false));
}

TEST_F(MenuSceneTest, MusicStartsOnlyWhenSwitchedOnAndNotAlreadyPlaying) {
    engine::UserDefaults::getInstance()->setBoolForKey("KEY_MUSIC", false);
    openMenu();
    EXPECT_EQ(calls(Kind::PlayMusic), 0u);

    // The first visit with the switch on starts the music. The visit after it finds the music
    // playing, so the count has to stay at 1 and the tune does not begin again.
    engine::UserDefaults::getInstance()->setBoolForKey("KEY_MUSIC", true);
    openMenu();
    ASSERT_EQ(calls(Kind::PlayMusic), 1u);
    EXPECT_EQ(audio.callsOf(Kind::PlayMusic)[0].file, "sounds/bg.mp3");
    EXPECT_TRUE(audio.callsOf(Kind::PlayMusic)[0].loop);
    openMenu();
    EXPECT_EQ(calls(Kind::PlayMusic), 1u);
}

TEST_F(MenuSceneTest, TheCornerPaneUnfoldsOnceAndThenStaysAsLeft) {
    MenuScene* menu = openMenu();
    ActiveCorner* corner = findFirst<ActiveCorner>(menu);
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(ActiveCorner::menuShowed);
    EXPECT_EQ(effects("swoosh"), 1);
    td->stepSeconds(0.6);
    EXPECT_FLOAT_EQ(corner->getSettingsButton()->getScale(), 0.75f);
    // The centre plus half the width is the pane's right edge; unfolded, it touches the screen's
    // edge at x = 600.
    EXPECT_NEAR(worldCentre(corner->getPane()).x + corner->getPane()->getContentSize().width / 2,
                600, 1);

    // Fold in; a second tap while the arrow still turns is ignored.
    const Vec2 tab = worldCentre(corner->getCornerButton()) - Vec2(10, 10);
    td->tap(tab);
    // Three frames are too few for the arrow to finish turning. If the second tap were taken, it
    // would unfold the pane again and menuShowed would end up true.
    td->step(3);
    td->tap(tab);
    td->stepSeconds(0.6);
    EXPECT_FALSE(ActiveCorner::menuShowed);
    EXPECT_FLOAT_EQ(corner->getSettingsButton()->getScaleX(), 0.0f);

    // The next title screen keeps it folded: the only swoosh is the old screen leaving.
    audio.clear();
    // menuShowed is static, so the new corner starts from the state in which the old one was left.
    menu = openMenu();
    corner = findFirst<ActiveCorner>(menu);
    td->stepSeconds(0.6);
    EXPECT_FALSE(ActiveCorner::menuShowed);
    EXPECT_EQ(effects("swoosh"), 1);
    EXPECT_FLOAT_EQ(corner->getSettingsButton()->getScaleX(), 0.0f);
}

// The generated assets with some fonts gone or damaged: a copy of symbolic links, so nothing of the
// build's asset root is touched.
class DamagedFontTest : public MenuSceneTest {
protected:
    void TearDown() override {
        MenuSceneTest::TearDown();
        // Fonts parsed from the damaged copies would otherwise stay in the cache and reach the
        // tests that follow.
        engine::BitmapFont::purgeCache();
        std::error_code ignored;
        for (const std::filesystem::path& root : roots_)
            std::filesystem::remove_all(root, ignored);
    }
    // `damaged` fonts hold noise, the others listed are missing.
    void useAssetsWithout(const std::vector<std::string>& fonts, bool damaged) {
        // Builds a new asset root of real folders with links to the current files, then spoils the
        // listed fonts in it. Call it before the screen is opened, as fonts already held by nodes
        // are not replaced.
        auto* files = engine::FileUtils::getInstance();
        root_ =
            std::filesystem::temp_directory_path() /
            ("ironmeadow-fonts-" + std::to_string(::getpid()) + "-" + std::to_string(++copies_));
        std::filesystem::remove_all(root_);
        roots_.push_back(root_);
        // The source is whatever root is set now. A second call in one test therefore copies the
        // first copy, and its links lead through that one, which is why the copies are deleted
        // together at the end and not one by one.
        const std::filesystem::path source = files->getAssetRoot();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
            const std::filesystem::path target = root_ / entry.path().lexically_relative(source);
            if (entry.is_directory())
                std::filesystem::create_directories(target);
            else
                std::filesystem::create_symlink(entry.path(), target);
        }
        for (const std::string& font : fonts) {
            // The link has to go before the noise is written. Opening the link for writing would
            // follow it and overwrite the font in the build's assets. Removing a font that an
            // earlier copy already lacks does no harm.
            std::filesystem::remove(root_ / font);
            if (damaged)
                std::ofstream(root_ / font, std::ios::binary) << "\x89PNG garbage\0\xff";
        }
        files->setAssetRoot(root_.string());
        // Fonts loaded from the previous root have to be dropped, or the screen would find them in
        // the cache and never notice the damage.
        engine::BitmapFont::purgeCache();
    }
    std::filesystem::path root_;
    std::vector<std::filesystem::path> roots_;  // every copy made, removed at the end
    // Gives each copy a folder name of its own within the process, next to the process id that
    // separates processes.
    int copies_ = 0;
};

TEST_F(DamagedFontTest, WithoutItsFontTheTitleMenuStillLeadsIntoTheGame) {
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        // A new copy is made in each round: first the font is absent, then it is there but cannot
        // be parsed. Both have to leave a title screen whose buttons exist and work.
        useAssetsWithout({"fonts/korinna-46.fnt"}, damaged);
        MenuScene* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ActiveCorner* corner = findFirst<ActiveCorner>(menu);
        ASSERT_NE(corner, nullptr);
        EXPECT_NE(corner->getSettingsButton(), nullptr);
        ASSERT_NE(menu->getPlayButton(), nullptr);
        td->stepSeconds(0.6);
        td->tap(worldCentre(menu->getPlayButton()));
        EXPECT_NE(runningLayer<MapScene>(), nullptr);
        td->stepSeconds(0.6);
    }
}

TEST_F(DamagedFontTest, WithoutTheDialogFontsTheSettingsStillCloseAndReset) {
    useAssetsWithout({"fonts/korinna-30.fnt", "fonts/korinna-46.fnt"}, false);
    // Gives the reset something to clear, so the check after the confirmation can tell that it
    // took effect.
    GameInfo::solve(0, 0);
    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    td->stepSeconds(0.6);
    ActiveCorner* corner = findFirst<ActiveCorner>(menu);
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(corner->getSettingsButton(), nullptr);
    td->tap(worldCentre(corner->getSettingsButton()));
    td->stepSeconds(0.5);
    SettingsDialog* dialog = findFirst<SettingsDialog>(menu);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getResetButton(), nullptr);
    ASSERT_NE(dialog->getCloseButton(), nullptr);
    td->tap(worldCentre(dialog->getResetButton()));
    td->stepSeconds(0.5);
    // The confirmation is a child of the settings dialog, so it is searched for below that dialog
    // and not below the title screen.
    ConfirmDialog* confirm = findFirst<ConfirmDialog>(dialog);
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->getOkButton(), nullptr);
    td->tap(worldCentre(confirm->getOkButton()));
    td->stepSeconds(0.5);
    EXPECT_FALSE(GameInfo::isSolved(0, 0));
    td->tap(worldCentre(dialog->getCloseButton()));
    td->stepSeconds(0.5);
    EXPECT_EQ(findFirst<SettingsDialog>(menu), nullptr);
}

class SettingsTest : public MenuSceneTest {
protected:
    // Opens the settings the way a player does. The first wait lets the corner pane unfold, as its
    // button has no width to tap while folded, and the second lets the dialog finish popping up. A
    // failed ASSERT in here keeps the test body from running, so the tests can use both pointers
    // unchecked.
    void SetUp() override {
        MenuSceneTest::SetUp();
        menu = openMenu();
        ASSERT_NE(menu, nullptr);
        td->stepSeconds(0.6);
        ActiveCorner* corner = findFirst<ActiveCorner>(menu);
        td->tap(worldCentre(corner->getSettingsButton()));
        td->stepSeconds(0.5);
        dialog = findFirst<SettingsDialog>(menu);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(menu->isTouchEnabled());
    }
    // Sends a real touch to a point near the item's lower left corner, so a switch that takes no
    // touches would not change. The step afterwards lets the tap take effect.
    void toggle(engine::MenuItemToggle* item) {
        const Vec2 left = item->convertToWorldSpace(Vec2(20, 30));
        td->tap(left);
        td->step();
    }
    // Reloads first, so the answer comes from what was written and not from memory. Passing a
    // fallback opposite to the expected value makes a key that was never written fail the check.
    static bool stored(const char* key, bool fallback) {
        engine::UserDefaults::getInstance()->reload();
        return engine::UserDefaults::getInstance()->getBoolForKey(key, fallback);
    }
    MenuScene* menu = nullptr;
    SettingsDialog* dialog = nullptr;
};

TEST_F(SettingsTest, MusicSwitchPausesAndResumes) {
    // Index 0 is the switched-on state, so the first toggle below turns the music off.
    ASSERT_EQ(dialog->getMusicToggle()->getSelectedIndex(), 0u);
    audio.clear();
    toggle(dialog->getMusicToggle());
    EXPECT_FALSE(stored("KEY_MUSIC", true));
    EXPECT_EQ(calls(Kind::PauseMusic), 1u);
    EXPECT_EQ(effects("click"), 0);
    toggle(dialog->getMusicToggle());
    EXPECT_TRUE(stored("KEY_MUSIC", false));
    EXPECT_EQ(calls(Kind::ResumeMusic), 1u);
    EXPECT_EQ(calls(Kind::PlayMusic), 0u);  // still loaded from the title screen

    // With no music loaded, switching it on starts the title music from the beginning.
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    // The switch still shows on after the stop, so it is turned off first. The record is cleared
    // in between, and only the second toggle is judged: with nothing loaded to resume, it has to
    // start the file anew.
    toggle(dialog->getMusicToggle());
    audio.clear();
    toggle(dialog->getMusicToggle());
    ASSERT_EQ(calls(Kind::PlayMusic), 1u);
    EXPECT_EQ(audio.callsOf(Kind::PlayMusic)[0].file, "sounds/bg.mp3");
    EXPECT_TRUE(audio.callsOf(Kind::PlayMusic)[0].loop);
}

TEST_F(SettingsTest, SoundSwitchClicksOnceThenSilencesEffects) {
    audio.clear();
    toggle(dialog->getSoundToggle());
    // The click is played before the sound goes off, so the player hears the switch itself. The
    // challenge switch afterwards is silent, and the count stays at 1.
    EXPECT_EQ(effects("click"), 1);
    EXPECT_FALSE(SoundPlayer::enabled);
    EXPECT_FALSE(stored("KEY_SOUND", true));
    toggle(dialog->getChallengeToggle());
    EXPECT_EQ(effects("click"), 1);
    EXPECT_TRUE(GameInfo::isChallenge());
    EXPECT_TRUE(stored("KEY_CHALLENGE", false));
}

TEST_F(SettingsTest, ResetAsksFirstAndKeepsTheSettings) {
    GameInfo::solve(0, 0);
    GameInfo::solve(0, 1);
    GameInfo::setMiniGamePlayed(2, true);
    // The challenge mode is a setting and not progress, so it is switched on here to check that it
    // survives the reset.
    toggle(dialog->getChallengeToggle());

    // The confirmed reset has to come last, because the two refusals before it are checked against
    // progress that is still there. With viaBack set, ok only states the expected result, as no
    // button is tapped.
    struct Answer {
        bool viaBack;
        bool ok;
    } answers[] = {{false, false}, {true, false}, {false, true}};
    for (const Answer& answer : answers) {
        td->tap(worldCentre(dialog->getResetButton()));
        td->stepSeconds(0.5);
        ConfirmDialog* confirm = findFirst<ConfirmDialog>(dialog);
        ASSERT_NE(confirm, nullptr);
        if (answer.viaBack)
            EXPECT_TRUE(td->back());
        else
            td->tap(worldCentre(answer.ok ? confirm->getOkButton() : confirm->getCancelButton()));
        td->stepSeconds(0.5);
        EXPECT_EQ(findFirst<ConfirmDialog>(dialog), nullptr);
        // The settings dialog stays open either way.
        EXPECT_EQ(findFirst<SettingsDialog>(menu), dialog);
        // Progress and the mini-game mark must go together: both stay after Cancel or Back, and
        // both are gone after OK.
        EXPECT_EQ(GameInfo::isSolved(0, 0), !answer.ok);
        EXPECT_EQ(GameInfo::isMiniGamePlayed(2), !answer.ok);
        // Only a reset that took is told, since the dialog itself looks the same after it.
        ASSERT_NE(dialog->getToast(), nullptr);
        EXPECT_EQ(dialog->getToast()->isVisible(), answer.ok);
        if (answer.ok) {
            EXPECT_EQ(dialog->getToast()->getLabel()->getString(), "Game progress reset");
        }
    }
    EXPECT_TRUE(GameInfo::isChallenge());
    EXPECT_TRUE(stored("KEY_CHALLENGE", false));
    // The fallback equals the expected value here, so a key never written passes as well; what
    // fails is a reset that leaves the sound stored as off.
    EXPECT_TRUE(stored("KEY_SOUND", true));

    // Back closes the settings and the title screen takes touches again.
    EXPECT_TRUE(td->back());
    td->stepSeconds(0.5);
    EXPECT_EQ(findFirst<SettingsDialog>(menu), nullptr);
    EXPECT_TRUE(menu->isTouchEnabled());
}

TEST_F(MenuSceneTest, HelpSitsHighAndGivesTouchesBackWhenClosed) {
    MenuScene* menu = openMenu();
    td->stepSeconds(0.6);
    for (bool viaBack : {false, true}) {
        td->tap(worldCentre(findFirst<ActiveCorner>(menu)->getHelpButton()));
        td->stepSeconds(0.5);
        HelpDialog* help = findFirst<HelpDialog>(menu);
        ASSERT_NE(help, nullptr);
        EXPECT_FLOAT_EQ(help->getBox()->getPositionY(), 579);
        ASSERT_NE(help->getTextLabel(), nullptr);
        EXPECT_EQ(help->getTextLabel()->getString(), kHiddenObjectHelp);
        EXPECT_FLOAT_EQ(help->getTextLabel()->getScale(), 0.65f);
        expectHelpTextClearOfTitleAndClose(help);
        EXPECT_FALSE(menu->isTouchEnabled());
        // The text lies over the corner's buttons: taps on it open nothing more.
        audio.clear();
        ActiveCorner* corner = findFirst<ActiveCorner>(menu);
        td->tap(worldCentre(corner->getHelpButton()));
        td->tap(worldCentre(corner->getFeedbackButton()));
        td->stepSeconds(0.5);
        // findFirst would stop at the first dialog and miss a second one on top, so all of them
        // are collected and counted.
        std::vector<HelpDialog*> helps;
        collect(menu, helps);
        EXPECT_EQ(helps.size(), 1u);
        EXPECT_EQ(effects("click"), 0);
        if (viaBack)
            EXPECT_TRUE(td->back());
        else
            td->tap(worldCentre(help->getCloseButton()));
        td->stepSeconds(0.5);
        EXPECT_EQ(findFirst<HelpDialog>(menu), nullptr) << viaBack;
        EXPECT_TRUE(menu->isTouchEnabled()) << viaBack;
        // On the title screen Back ends the application. The open dialog has to take the key for
        // itself, so only the dialog goes away.
        EXPECT_FALSE(td->director()->hasEnded());
    }
}

TEST_F(MenuSceneTest, ATapWhileACornerDialogPopsUpOpensNothingMore) {
    // The second tap lands where the plate is growing: in the play band, or on the help button
    // again, which the help plate covers once it has arrived.
    enum class Opener { Settings, Help };
    // The point used when the tap is not on the opener, (545, 600), lies inside the play band. If
    // the title screen still took touches while the plate grows, that tap would start the map.
    struct Case {
        const char* name;
        Opener opener;
        bool onOpener;  // else a point of the plate in the play band
    } cases[] = {{"help double tap", Opener::Help, true},
                 {"tap on the help plate", Opener::Help, false},
                 {"tap on the settings plate", Opener::Settings, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuScene* menu = openMenu();
        engine::Scene* title = td->director()->getRunningScene();
        td->stepSeconds(0.6);
        ActiveCorner* corner = findFirst<ActiveCorner>(menu);
        Button* opener =
            c.opener == Opener::Help ? corner->getHelpButton() : corner->getSettingsButton();
        const Vec2 at = worldCentre(opener);
        td->tap(at);
        // Nine frames after the first tap the dialog exists but its plate is still growing, so the
        // second tap falls into the pop-up and not onto a dialog at rest.
        td->step(9);
        td->tap(c.onOpener ? at : Vec2(545, 600));
        td->step();
        ASSERT_FALSE(td->director()->hasPendingScene());
        td->stepSeconds(0.5);
        ASSERT_EQ(td->director()->getRunningScene(), title);
        // Collecting by the base class counts a second dialog of whatever kind, such as settings
        // opened over help.
        std::vector<tw::TWBaseDialog*> dialogs;
        collect(menu, dialogs);
        ASSERT_EQ(dialogs.size(), 1u);
        // Once it is closed, the title menu is as it was: one tap starts the map.
        EXPECT_TRUE(td->back());
        td->stepSeconds(0.5);
        // collect is run again on the same vector, which still holds the dialog that has just been
        // closed, so it is emptied first.
        dialogs.clear();
        collect(menu, dialogs);
        EXPECT_TRUE(dialogs.empty());
        td->tap(Vec2(300, 600));
        EXPECT_TRUE(td->director()->hasPendingScene());
        td->stepSeconds(0.6);
    }
}

TEST_F(MenuSceneTest, FeedbackAndMoreGamesWithoutThePhoneSayTheyNeedIt) {
    // No host here, as on the desktop: the buttons would otherwise do nothing at all.
    ASSERT_FALSE(tw::TWServerHelper::isInitialized());
    struct Case {
        bool feedback;
        const char* message;
    } cases[] = {{true, "Feedback needs the phone version of the game"},
                 {false, "More games need the phone version of the game"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MenuScene* menu = openMenu();
        td->stepSeconds(0.6);
        ActiveCorner* corner = findFirst<ActiveCorner>(menu);
        audio.clear();
        td->tap(
            worldCentre(c.feedback ? corner->getFeedbackButton() : corner->getMoreGamesButton()));
        td->step();
        EXPECT_EQ(effects("click"), 1);
        ASSERT_NE(corner->getToast(), nullptr);
        EXPECT_TRUE(corner->getToast()->isVisible());
        EXPECT_EQ(corner->getToast()->getLabel()->getString(), c.message);
        EXPECT_FALSE(td->director()->hasPendingScene());
    }
}

// A node's own rectangle in world (design) coordinates.
engine::Rect worldBox(const engine::Node* node) {
    // getBoundingBox is given in the parent's coordinates and cannot be compared between nodes
    // with different parents. Taking the node's own rectangle from (0, 0) through its world
    // transform puts the notice, the pane and the buttons on one scale.
    const engine::Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

// The notices stand clear of the unfolded pane, and a second tap soon after the first is answered
// with its own words, not left under the first one's.
TEST_F(MenuSceneTest, EachCornerNoticeNamesItsOwnButtonAndLeavesThePaneClear) {
    ASSERT_FALSE(tw::TWServerHelper::isInitialized());
    MenuScene* menu = openMenu();
    td->stepSeconds(0.6);
    ActiveCorner* corner = findFirst<ActiveCorner>(menu);
    ASSERT_NE(corner, nullptr);
    Toast* toast = corner->getToast();
    ASSERT_NE(toast, nullptr);
    // The unfolded pane fills the upper right corner. As y grows upwards, its lower left corner is
    // the screen size, 600 by 1024, minus the pane's size.
    const engine::Rect pane(600 - ActiveCorner::kWidth, 1024 - ActiveCorner::kHeight,
                            ActiveCorner::kWidth, ActiveCorner::kHeight);
    // Feedback comes a second time at the end, so the words have to change back as well and not
    // only once.
    struct Step {
        Button* button;
        const char* message;
    } steps[] = {{corner->getFeedbackButton(), "Feedback needs the phone version of the game"},
                 {corner->getMoreGamesButton(), "More games need the phone version of the game"},
                 {corner->getFeedbackButton(), "Feedback needs the phone version of the game"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        td->tap(worldCentre(step.button));
        // The next tap follows after only 0.3 seconds, while the notice before it is still up.
        // Full opacity at this point shows that each tap starts the notice afresh.
        td->stepSeconds(0.3);
        EXPECT_EQ(toast->getLabel()->getString(), step.message);
        EXPECT_EQ(toast->getOpacity(), 255);
        const engine::Rect shown = worldBox(toast);
        EXPECT_FALSE(shown.intersectsRect(pane));
        // The buttons are also checked one by one where they really stand, apart from the
        // rectangle worked out from the pane's constants.
        for (Button* button : {corner->getSettingsButton(), corner->getHelpButton(),
                               corner->getFeedbackButton(), corner->getMoreGamesButton()})
            EXPECT_FALSE(shown.intersectsRect(worldBox(button)));
    }
}

// Records how a dialog was closed.
struct DismissRecorder : tw::DialogListener {
    void onDismiss(tw::TWBaseDialog*, int buttonIndex) override { index = buttonIndex; }
    // -1 stands for not closed yet, as the dialog itself reports 0 for Back and 1 for its buttons.
    int index = -1;
};

TEST_F(MenuSceneTest, RateAnswersCloseWithOneAndRateOrNeverRecordIt) {
    enum class Answer { Rate, Never, Later, Back };
    // All three buttons report 1, so the index alone does not tell them apart. What differs is the
    // rated mark: Rate and Never set it, while Later and Back leave it unset.
    struct Case {
        Answer answer;
        bool rated;
        int index;
    } cases[] = {{Answer::Rate, true, 1},
                 {Answer::Never, true, 1},
                 {Answer::Later, false, 1},
                 {Answer::Back, false, 0}};
    for (const Case& c : cases) {
        // The mark is stored outside the dialog and an earlier round may have set it, so each
        // round starts without it.
        GameInfo::setRated(false);
        MenuScene* menu = openMenu();
        RateDialog* rate = RateDialog::create(menu);
        ASSERT_NE(rate, nullptr);
        DismissRecorder recorder;
        // The dialog gets only a pointer to this local recorder, so it has to be closed before the
        // round ends. It is set before show, so no answer can be missed.
        rate->listener = &recorder;
        rate->show();
        td->stepSeconds(0.5);
        audio.clear();
        switch (c.answer) {
            case Answer::Rate:
                td->tap(worldCentre(rate->getRateButton()));
                break;
            case Answer::Never:
                td->tap(worldCentre(rate->getNeverButton()));
                break;
            case Answer::Later:
                td->tap(worldCentre(rate->getLaterButton()));
                break;
            case Answer::Back:
                EXPECT_TRUE(td->back());
                break;
        }
        td->stepSeconds(0.5);
        EXPECT_EQ(findFirst<RateDialog>(menu), nullptr) << int(c.answer);
        EXPECT_EQ(recorder.index, c.index) << int(c.answer);
        EXPECT_EQ(GameInfo::isRated(), c.rated) << int(c.answer);
        // The buttons click once, while the Back key closes the dialog without a sound.
        EXPECT_EQ(effects("click"), c.answer == Answer::Back ? 0 : 1) << int(c.answer);
        EXPECT_FALSE(td->director()->hasEnded());
    }
}

}  // namespace
