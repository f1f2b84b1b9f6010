// Shared by the help dialog's tests in every variant: the text stands on the plate between the
// title's band and the close button, with room to spare above and below it.
#pragma once

#include <gtest/gtest.h>

#include "engine/nodes/BitmapLabel.h"
#include "external/TWKit/common/ui/Button.h"
#include "game/menu/HelpDialog.h"

inline void expectHelpTextClearOfTitleAndClose(const HelpDialog* help) {
    ASSERT_NE(help, nullptr);
    const engine::BitmapLabel* text = help->getTextLabel();
    const Button* close = help->getCloseButton();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(close, nullptr);
    // Both are children of the plate, so their boxes are in the plate's coordinates.
    const float plateHeight = help->getBox()->getContentSize().height;
    const engine::Rect box = text->getBoundingBox();
    EXPECT_LE(box.getMaxY(), plateHeight - HelpDialog::kTitleBandBottom - 10)
        << "the text reaches the title's band";
    EXPECT_GE(box.getMinY(), close->getBoundingBox().getMaxY() + 10)
        << "the text reaches the close button";
}
