/*
 * Finds a power by its button's identifier and answers questions of price and payment from the
 * level's purse, which is an empty one when no level has supplied its own.
 */
#include "rules/pieces/powers.h"

#include "rules/engine/game_manager/game_manager.h"

namespace tarnwick {

std::optional<Power> powerNamed(std::string_view identifier) {
    for (const Power power : allPowers)
        if (identifierOf(power) == identifier) return power;
    return std::nullopt;
}

const PowerPurse& levelPurse() {
    static const PowerPurse none;
    const GameManager* engine = GameManager::mee.get();
    return engine && engine->opening.purse ? *engine->opening.purse : none;
}

int packPriceOf(Power power) {
    const PowerPurse& purse = levelPurse();
    return purse.packPrice ? purse.packPrice(power) : 0;
}

bool payForPackOf(Power power) {
    const PowerPurse& purse = levelPurse();
    // A blank function refuses the sale, so the price of 0 that packPriceOf then gives does not
    // make a pack free.
    return purse.payForPack && purse.payForPack(power);
}

}  // namespace tarnwick
