// The dialogs' text colour, defined once for the program.
#include "ui/DialogColor.h"

const engine::Color3B color{255, 215, 115};
