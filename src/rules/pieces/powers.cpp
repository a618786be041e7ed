#include "rules/pieces/powers.h"

namespace tarnwick {
namespace {

struct Ware {
    std::string_view identifier;
    int price;
    bool (*pay)();
};

const Ware& wareOf(Power power) {
    using Store = StoreManager;
    static constexpr std::array<Ware, allPowers.size()> wares{{
        {Store::LOLYPOP, Store::lolypop_amt, Store::GET_LOLYPOP},
        {Store::MAGICBALL, Store::magicball_amt, Store::GET_MAGICALBALL},
        {Store::ROCKET_H, Store::row_amt, Store::GETROWCLEAR_BOOSTER},
        {Store::ROCKET_V, Store::column_amt, Store::GETCOLUMNCLEAR_BOOSTER},
        {Store::REZIR_PLUS_PWR, Store::chocopluspwr_amt, Store::GET_CHOCOPLUSPOWER},
        {Store::FREESWITCH, Store::freeswitch_amt, Store::GET_FREESWITCH},
        {Store::CHOCOGRID, Store::chocogrid_amt, Store::GET_CHOCOGRID},
        {Store::COLORCHANGER, Store::colorchanger_amt, Store::GET_COLORCHANGER},
    }};
    return wares[indexOf(power)];
}

}  // namespace

std::string_view identifierOf(Power power) {
    return wareOf(power).identifier;
}

std::optional<Power> powerNamed(std::string_view identifier) {
    for (const Power power : allPowers)
        if (identifierOf(power) == identifier) return power;
    return std::nullopt;
}

int packPriceOf(Power power) {
    return wareOf(power).price;
}

bool payForPackOf(Power power) {
    return wareOf(power).pay();
}

}  // namespace tarnwick
