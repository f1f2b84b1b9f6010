// The fourteen kinds of formula "Basic Math" asks for: each shows its text and knows its value.
#pragma once

#include <string>
#include <utility>

namespace game13 {

// Holds up to three operands and leaves it to each subclass to say how they are written and
// combined. A caller builds one kind, keeps it as a Formula and calls solve() for the question and
// its answer together. The operands are set once by the constructor, and solve() is const, so
// repeated calls give the same pair.
class Formula {
public:
    Formula(int first, int second, int third) : a(first), b(second), c(third) {}
    // Virtual because newGame in PlayLayer deletes the concrete kinds through a Formula pointer.
    virtual ~Formula() = default;
    // The text shown and the integer value.
    virtual std::pair<std::string, int> solve() const = 0;

protected:
    // Named by constructor order, not by place in the text.
    int a, b, c;
};

// The inherited constructor still takes three numbers; this kind and Formula2 never read the
// third.
class Formula1 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula2 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula3 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula4 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula5 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula6 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

// From here to Formula11 the third operand is written first, with the other two in brackets after
// it.
class Formula7 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula8 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula9 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula10 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula11 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula12 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula13 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

class Formula14 : public Formula {
public:
    using Formula::Formula;
    std::pair<std::string, int> solve() const override;
};

}  // namespace game13
