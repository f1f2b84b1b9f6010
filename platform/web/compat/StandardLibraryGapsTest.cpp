// Checks the browser build's stand-ins for the standard library's floating-point charconv and
// atomic shared pointers against what the standard asks of them: the settings store writes its
// numbers with to_chars and reads them back with from_chars, so a stand-in that loses a bit or
// reads what from_chars refuses would change a player's settings. Run under node by CI.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int passed = 0, failed = 0;

void check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

template <typename T>
void roundTrip(T value, const char* expected) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    const std::string shown(text, written.ptr);
    T back{};
    const auto read = std::from_chars(text, written.ptr, back);
    check(written.ec == std::errc() && read.ec == std::errc() && read.ptr == written.ptr &&
              std::memcmp(&back, &value, sizeof value) == 0,
          "round trip of " + shown);
    if (expected)
        check(shown == expected, "shortest text: " + shown + " for " + expected);
}

void parse(const char* text, std::errc error, size_t used, double value) {
    double out = -1;
    const auto result = std::from_chars(text, text + std::strlen(text), out);
    check(result.ec == error && size_t(result.ptr - text) == used &&
              (error != std::errc() || out == value),
          std::string("from_chars of \"") + text + "\"");
}

}  // namespace

int main() {
    roundTrip(0.1, "0.1");
    roundTrip(100.0, "100");
    roundTrip(1.5, "1.5");
    roundTrip(-0.0, "-0");
    roundTrip(1.0 / 3.0, nullptr);
    roundTrip(1e300, "1e+300");
    roundTrip(5e-324, nullptr);
    roundTrip(123456789.125, "123456789.125");
    roundTrip(0.1f, "0.1");
    roundTrip(3.4028235e38f, nullptr);
    roundTrip(1e-45f, nullptr);
    roundTrip(16777216.0f, "16777216");

    parse("2.5", std::errc(), 3, 2.5);
    parse("-7e2x", std::errc(), 4, -700);
    parse(" 1", std::errc::invalid_argument, 0, 0);
    parse("+1", std::errc::invalid_argument, 0, 0);
    parse("", std::errc::invalid_argument, 0, 0);
    parse("x", std::errc::invalid_argument, 0, 0);
    parse("0x10", std::errc(), 1, 0);  // the general format stops at the x
    parse("1e999", std::errc::result_out_of_range, 5, 0);
    char small[4];
    check(std::to_chars(small, small + sizeof small, 123456.0).ec == std::errc::value_too_large,
          "to_chars into too small a buffer");

    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    std::atomic<std::shared_ptr<int>> slot;
    check(!slot.load(), "an empty slot");
    slot.store(first);
    check(slot.load() == first, "store then load");
    std::shared_ptr<int> expected = second;
    check(!slot.compare_exchange_strong(expected, second) && expected == first,
          "a failed exchange reports what is there");
    check(slot.compare_exchange_strong(expected, second) && slot.load() == second,
          "an exchange from what is there");
    check(slot.exchange(nullptr) == second && !slot.load(), "exchange gives the old pointer");

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
