// Texts and values of the formulas; the operands of each kind sit in the text as listed.
#include "braintraining/game13/Formula.h"

#include <cstdio>

namespace game13 {

namespace {

// Formats operands into the question text; each solve() pairs such a text with a value worked out
// separately from the same operands. Nothing parses the text, so format, argument order and
// expression must be changed together. Three ints of any size need at most 41 characters in these
// formats, so the buffer does not cut them short.
template <typename... Args>
std::string text(const char* format, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

std::pair<std::string, int> Formula1::solve() const {
    return {text("%d + %d", a, b), a + b};
}

std::pair<std::string, int> Formula2::solve() const {
    return {text("%d - %d", a, b), a - b};
}

std::pair<std::string, int> Formula3::solve() const {
    return {text("%d + %d + %d", a, b, c), a + b + c};
}

std::pair<std::string, int> Formula4::solve() const {
    return {text("%d + %d - %d", a, b, c), a + b - c};
}

std::pair<std::string, int> Formula5::solve() const {
    return {text("%d - %d + %d", a, b, c), a - b + c};
}

std::pair<std::string, int> Formula6::solve() const {
    return {text("%d - %d - %d", a, b, c), a - b - c};
}

std::pair<std::string, int> Formula7::solve() const {
    return {text("%d - (%d + %d)", c, a, b), c - (a + b)};
}

// The brackets matter to the result: a = 2, b = 7, c = 4 reads "4 - (2 - 7)" and gives 9.
std::pair<std::string, int> Formula8::solve() const {
    return {text("%d - (%d - %d)", c, a, b), c - (a - b)};
}

std::pair<std::string, int> Formula9::solve() const {
    return {text("%d + (%d - %d)", c, a, b), c + (a - b)};
}

std::pair<std::string, int> Formula10::solve() const {
    return {text("%d * (%d - %d)", c, a, b), c * (a - b)};
}

std::pair<std::string, int> Formula11::solve() const {
    return {text("%d * (%d + %d)", c, a, b), c * (a + b)};
}

std::pair<std::string, int> Formula12::solve() const {
    return {text("%d * %d * %d", a, b, c), a * b * c};
}

std::pair<std::string, int> Formula13::solve() const {
    return {text("%d * %d + %d", a, b, c), a * b + c};
}

// The product binds first, in the text as in C++: 2 - 3 * 4 gives -10, so values can be negative.
std::pair<std::string, int> Formula14::solve() const {
    return {text("%d - %d * %d", a, b, c), a - b * c};
}

}  // namespace game13
