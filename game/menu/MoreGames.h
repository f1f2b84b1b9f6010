// The publisher's catalogue: one record per title (store id and package suffix), this game's own
// entry and the five titles the map advertises, left to right.
#pragma once

#include <string>
#include <vector>

struct ExtraGame {
    ExtraGame(std::string storeId, std::string packageSuffix);
    ExtraGame(const ExtraGame& other) = default;
    ~ExtraGame() = default;

    // The full application package name of the title.
    std::string packageName() const;

    std::string storeId;        // 13 digits
    std::string packageSuffix;  // lower case; also names the title's picture
};

inline constexpr const char* kPackagePrefix = "com.tarnwick.";

extern const ExtraGame HO_IRONMEADOW;
extern const ExtraGame HO_LANTERNBAY;
extern const ExtraGame HO_COPPERWOOD;
extern const ExtraGame HO_WILLOWMARSH;
extern const ExtraGame HO_SALTHARBOR;
extern const ExtraGame HO_CLOCKTOWER;

ExtraGame getCurrentGame();
std::vector<ExtraGame> getExtraGamesList();
