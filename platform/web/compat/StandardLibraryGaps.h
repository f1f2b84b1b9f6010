// What the browser build's C++ standard library (LLVM 14's, as Debian's emscripten ships it)
// lacks of C++20 and the game uses: floating-point to_chars / from_chars and atomic shared
// pointers. Force-included into every C++ file of the browser build only; the native standard
// libraries have both.
#pragma once

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

namespace web_gaps {

// strtof for float, strtod for double: each rounds to its own type.
template <typename T>
T parse(const char* text, char** end = nullptr) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// The fewest digits that read back as the same value, written fixed or scientific, whichever is
// shorter (fixed on a tie), as to_chars without a format does.
template <typename T>
std::string shortestText(T value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char scientific[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(value));
        if (parse<T>(scientific) == value)
            break;
    }
    // "-d.ddde+XX": the digits and the exponent give the fixed form.
    const bool negative = scientific[0] == '-';
    const char* p = scientific + (negative ? 1 : 0);
    const std::string sciencePart = p;
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    const int count = int(digits.size());
    std::string fixed;
    if (exponent >= count - 1)
        fixed = digits + std::string(size_t(exponent - (count - 1)), '0');
    else if (exponent >= 0)
        fixed = digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
    else
        fixed = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    return (negative ? "-" : "") + (fixed.size() <= sciencePart.size() ? fixed : sciencePart);
}

template <typename T>
to_chars_result shortestToChars(char* first, char* last, T value) {
    const std::string text = shortestText(value);
    if (text.size() > size_t(last - first))
        return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
}

// No leading space or '+', as from_chars; the C locale is the only one in the browser build.
template <typename T>
from_chars_result parseFloat(const char* first, const char* last, T& value) {
    if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r'))
        return {first, errc::invalid_argument};
    char text[128];
    const size_t length = std::min(size_t(last - first), sizeof text - 1);
    std::memcpy(text, first, length);
    text[length] = 0;
    // Hexadecimal floats are not read by from_chars's general format.
    const char* digits = text[0] == '-' ? text + 1 : text;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = 0;
        return {first + (digits - text) + 1, errc()};
    }
    char* end = nullptr;
    errno = 0;
    const T parsed = parse<T>(text, &end);
    if (end == text)
        return {first, errc::invalid_argument};
    const char* stop = first + (end - text);
    // Past the largest value or below the smallest: a subnormal result is still a value.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0))
        return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

}  // namespace web_gaps

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_gaps::shortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_gaps::shortestToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_gaps::parseFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_gaps::parseFloat(first, last, value);
}

// A lock guards the pointer: shared pointers are not lock-free anywhere.
template <typename T>
struct atomic<shared_ptr<T>> {
    using value_type = shared_ptr<T>;

    atomic() noexcept = default;
    atomic(shared_ptr<T> desired) noexcept : pointer_(std::move(desired)) {}
    atomic(const atomic&) = delete;
    void operator=(const atomic&) = delete;

    bool is_lock_free() const noexcept { return false; }
    void store(shared_ptr<T> desired, memory_order = memory_order_seq_cst) noexcept {
        lock_guard<mutex> lock(mutex_);
        pointer_.swap(desired);
    }
    shared_ptr<T> load(memory_order = memory_order_seq_cst) const noexcept {
        lock_guard<mutex> lock(mutex_);
        return pointer_;
    }
    operator shared_ptr<T>() const noexcept { return load(); }
    void operator=(shared_ptr<T> desired) noexcept { store(std::move(desired)); }
    shared_ptr<T> exchange(shared_ptr<T> desired, memory_order = memory_order_seq_cst) noexcept {
        lock_guard<mutex> lock(mutex_);
        pointer_.swap(desired);
        return desired;
    }
    bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired,
                                 memory_order = memory_order_seq_cst) noexcept {
        lock_guard<mutex> lock(mutex_);
        if (pointer_ == expected && !pointer_.owner_before(expected) &&
            !expected.owner_before(pointer_)) {
            pointer_.swap(desired);
            return true;
        }
        expected = pointer_;
        return false;
    }
    bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order,
                                 memory_order) noexcept {
        return compare_exchange_strong(expected, std::move(desired));
    }
    bool compare_exchange_weak(shared_ptr<T>& expected, shared_ptr<T> desired,
                               memory_order = memory_order_seq_cst) noexcept {
        return compare_exchange_strong(expected, std::move(desired));
    }
    bool compare_exchange_weak(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order,
                               memory_order) noexcept {
        return compare_exchange_strong(expected, std::move(desired));
    }

private:
    mutable mutex mutex_;
    shared_ptr<T> pointer_;
};

}  // namespace std
