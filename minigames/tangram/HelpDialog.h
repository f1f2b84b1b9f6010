// How to play the tangram.
#pragma once

#include "minigames/common/InstructionsDialog.h"

namespace tangram {

class HelpDialog : public minigames::InstructionsDialog {
public:
    static const char* const kText;
    static HelpDialog* create(engine::Layer* parent);
};

}  // namespace tangram
