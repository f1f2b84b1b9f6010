// The hint's ring over the hand-made grid level: pressed through the real touch dispatcher on the
// manual clock, it stays on the hinted object for about three seconds, at least 120 units across,
// pulsing; taps go through it; in the dark the light glides to the object.
#include <algorithm>

#include "engine/services/Image.h"
#include "game/level/Flashlight.h"
#include "game/level/HintMarker.h"
#include "tests/game/level/PlayFixture.h"

namespace play_test {
namespace {

class HintMarkerTest : public PlayTest {
protected:
    // Starts `stage` of the grid level and presses the hint once it has reloaded.
    void hintIn(int stage) {
        start(stage, 2);
        harness.stepSeconds(45.0);
        pressHint();
        ASSERT_TRUE(game->isHintUsed());
    }
    std::vector<HintMarker*> markers() const {
        std::vector<HintMarker*> found;
        for (engine::Node* child : game->getView()->getChildren()) {
            if (auto* marker = dynamic_cast<HintMarker*>(child))
                found.push_back(marker);
        }
        return found;
    }
    HintMarker* marker() const {
        const std::vector<HintMarker*> all = markers();
        return all.size() == 1 ? all.front() : nullptr;
    }
    bool asked(const HiddenItem* target) const {
        for (int i = 0; i < GameScene::kSlotCount; ++i) {
            if (item(game->slotTag(i)) == target)
                return true;
        }
        return false;
    }
    // The painted ring's outer width in its picture: the widest run of opaque points across
    // its middle row.
    static float ringPixelsAcross() {
        auto* image = engine::Image::create();
        if (!image->initWithImageFile("game/hint-ring.png"))
            return 0;
        const int row = image->getHeight() / 2;
        int first = -1, last = -1;
        for (int x = 0; x < image->getWidth(); ++x) {
            if (image->getPixel(x, row).a > 128) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return first < 0 ? 0.0f : float(last - first + 1);
    }
};

TEST_F(HintMarkerTest, TheRingPulsesOnTheHintedObjectForAboutThreeSeconds) {
    hintIn(0);
    HintMarker* ring = marker();
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(asked(ring->getTarget()));
    EXPECT_EQ(ring->getPosition(), ring->getTarget()->getPosition());
    const HiddenItem* first = ring->getTarget();  // the ring is freed once it has gone

    const float across = ringPixelsAcross();
    ASSERT_GT(across, 0.0f);
    harness.stepSeconds(HintMarker::kArriveSeconds);
    ASSERT_FLOAT_EQ(game->getView()->getScale(), 1.0f) << "the hint shows the whole picture";
    float smallest = 1e9f, largest = 0;
    for (double t = HintMarker::kArriveSeconds; t < 2.9; t += 1.0 / 60) {
        ASSERT_EQ(marker(), ring) << "still shown at " << t << " s";
        smallest = std::min(smallest, across * ring->getScaleX());
        largest = std::max(largest, across * ring->getScaleX());
        EXPECT_EQ(ring->getOpacity(), 255);
        harness.step(1);
    }
    EXPECT_GE(smallest, 120.0f) << "units across at zoom 1";
    EXPECT_GT(largest - smallest, 20.0f) << "it pulses";
    harness.stepSeconds(0.5);
    EXPECT_TRUE(markers().empty()) << "gone after about three seconds";

    // A second hint before a find gives one fresh ring on the same object, not two.
    pressHint();
    pressHint();
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->getTarget(), first);
}

TEST_F(HintMarkerTest, TouchesPassThroughTheRingAndAFindTakesItAway) {
    hintIn(0);
    harness.stepSeconds(0.5);  // the picture's glide back to its whole view is over
    HintMarker* ring = marker();
    ASSERT_NE(ring, nullptr);
    const Vec2 centre = ring->getPosition();

    // Empty picture inside the ring is still a wrong tap.
    std::optional<Vec2> empty;
    for (Vec2 offset : {Vec2(0, 55), Vec2(0, -55), Vec2(55, 0), Vec2(-55, 0), Vec2(40, 40)}) {
        const Vec2 at = centre + offset;
        if (!insideSearched(at) && !underButton(at)) {
            empty = at;
            break;
        }
    }
    ASSERT_TRUE(empty.has_value());
    harness.tap(*empty);
    EXPECT_EQ(played("failtouch.mp3"), 1u);
    EXPECT_EQ(game->getView()->getWrongTaps(), 1);

    // The hinted object under the ring is found, and the ring leaves with it.
    const int id = ring->getTarget()->getTag();
    harness.tap(centre);
    EXPECT_EQ(game->getItemsLeft(), 14);
    EXPECT_FALSE(game->isSearched(id));
    harness.step(1);
    ASSERT_EQ(marker(), ring);
    EXPECT_TRUE(ring->isLeaving());
    harness.stepSeconds(HintMarker::kLeaveSeconds + 0.05);
    EXPECT_TRUE(markers().empty()) << "long before its three seconds were up";
}

TEST_F(HintMarkerTest, InTheDarkTheLightGlidesOverTheHintedObject) {
    hintIn(3);
    HintMarker* ring = marker();
    ASSERT_NE(ring, nullptr);
    Flashlight* light = game->getFlashlight();
    ASSERT_NE(light, nullptr);
    harness.stepSeconds(Flashlight::kGlideSeconds + 0.05);
    const Vec2 target = ring->getTarget()->getPosition();
    const Vec2 lit(target.x, std::max(target.y, Flashlight::kMinY));
    EXPECT_EQ(light->getPosition(), lit);

    // A drag afterwards moves the light on from there, as any drag does.
    harness.drag({300, 700}, {310, 690});
    EXPECT_EQ(light->getPosition(), Vec2(lit.x + 10, std::max(lit.y - 10, Flashlight::kMinY)));
}

}  // namespace
}  // namespace play_test
