// How to play Catch a thief.
#pragma once

#include "minigames/common/InstructionsDialog.h"

namespace catchathief {

class HelpDialog : public minigames::InstructionsDialog {
public:
    static const char* const kText;
    static HelpDialog* create(engine::Layer* parent);
};

}  // namespace catchathief
