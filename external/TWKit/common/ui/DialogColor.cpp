// The dialogs' text colour, defined once for the program.
#include "external/TWKit/common/ui/DialogColor.h"

const engine::Color3B color{255, 215, 115};
