// How to play the sweep.
#pragma once

#include "minigames/common/InstructionsDialog.h"

namespace sweep {

class HelpDialog : public minigames::InstructionsDialog {
public:
    static const char* const kText;
    static HelpDialog* create(engine::Layer* parent);
};

}  // namespace sweep
