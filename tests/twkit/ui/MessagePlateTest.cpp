// A dialog's plate drawn for real off-screen when its picture is missing: a plain plate of the
// size asked for, opaque so that whatever lies beneath does not show through the dialog's words,
// and dark enough under them to read.
#include <gtest/gtest.h>

#include "engine/nodes/BitmapLabel.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/MessagePlate.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/support/LogCapture.h"

namespace {

using render_test::kWhite;

class MessagePlateTest : public render_test::GLTestContext {};

int brightness(const engine::Color4B& c) {
    return c.r + c.g + c.b;
}

TEST_F(MessagePlateTest, AMissingPlateIsAnOpaqueDarkPlateOfItsSize) {
    testing_support::LogCapture log;
    engine::Sprite* plate = createPlate("no/such-plate.png", engine::Size(40, 30));
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(log.contains("no/such-plate.png"));
    EXPECT_EQ(plate->getContentSize(), engine::Size(40, 30));
    plate->setPosition(32, 32);
    render(plate, {1, 1, 1, 1});  // over white, as over a bright screen
    const engine::Color4B centre = pixel(32, 32);
    EXPECT_EQ(centre.a, 255);
    EXPECT_LT(brightness(centre), 3 * 128) << "the white beneath shows through";
    EXPECT_GT(brightness(engine::Color4B(color.r, color.g, color.b, 255)), 3 * brightness(centre))
        << "the dialog's words would not stand out";
    EXPECT_EQ(pixel(32, 4), kWhite) << "nothing beyond its size";
}

}  // namespace
