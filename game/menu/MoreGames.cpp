// The catalogue's records. Store ids are the publisher's; the map shows its list in this order.
#include "game/menu/MoreGames.h"

#include <utility>

// Defines the catalogue as constants and hands out copies of them: this game's own record and the
// list of the other titles. RateDialog draws on both.
ExtraGame::ExtraGame(std::string id, std::string suffix)
    : storeId(std::move(id)), packageSuffix(std::move(suffix)) {}

std::string ExtraGame::packageName() const {
    return kPackagePrefix + packageSuffix;
}

const ExtraGame HO_IRONMEADOW("4012503190017", "ho_ironmeadow");
const ExtraGame HO_LANTERNBAY("4012503190024", "ho_lanternbay");
const ExtraGame HO_COPPERWOOD("4012503190031", "ho_copperwood");
const ExtraGame HO_WILLOWMARSH("4012503190048", "ho_willowmarsh");
const ExtraGame HO_SALTHARBOR("4012503190055", "ho_saltharbor");
const ExtraGame HO_CLOCKTOWER("4012503190062", "ho_clocktower");

ExtraGame getCurrentGame() {
    return HO_IRONMEADOW;
}

std::vector<ExtraGame> getExtraGamesList() {
    // The order matters beyond the map: RateDialog picks index 2, here HO_WILLOWMARSH, when the
    // own store id is empty.
    return {HO_LANTERNBAY, HO_COPPERWOOD, HO_WILLOWMARSH, HO_SALTHARBOR, HO_CLOCKTOWER};
}
