// The reviewed names of the emoji the levels may hide: for each one the everyday words the text
// stages show ("Padlock", "Frying pan"), the kind of thing it is (no level holds two of a kind)
// and the supports it may rest on in a scene. An emoji missing from the table is never used.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "levels/SupportKind.h"

namespace contentgen {

struct ObjectName {
    uint32_t codepoint;
    std::string_view name;  // one to three words, capitalised: "Road barrier"
    std::string_view kind;  // lower case: "padlock", "car", "shoe"
    SupportMask supports;   // the support kinds it may stand, hang, float or fly on
};

// Null when the code point is not in the reviewed table: such an emoji is never used.
const ObjectName* findObjectName(uint32_t codepoint);
// The entry whose name is `name` (compared without regard to case); null when none.
const ObjectName* findObjectNameByName(std::string_view name);
// The whole table, in code point order.
std::span<const ObjectName> objectNames();

}  // namespace contentgen
