/*
 * Passes news of purchases and coin changes to whatever can show them, at once and without
 * queueing. The static sendEventTypeOf needs the object that onCreate put in mygobj. Coin updates
 * rewrite the counter label, bool results are only logged, and a bought power goes on to the
 * subscribers of PowerBoughtEvent.
 */
#include "progress/events.h"

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/render/label.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

void logEvent(std::string_view name, std::string_view value) {
    log::debug("***M3MEvent Fired {} ={}", name, value);
}

}  // namespace

void ListenerClass::onCreate() {
    object().keepAcrossScenes();
    mygobj = object();
}

// Coin updates are picked by name whatever they carry; the rest are sorted by the type of the
// parameter. A string under a name other than POWERUP_BUY_STATUS is dropped silently.
void ListenerClass::sendEventTypeOf(std::string_view eventtype, const Parameter& paramsExtra) {
    if (!mygobj) return;
    if (eventtype == M3MEvents::COINS_UPDATED) {
        const ListenerClass* listener = mygobj->get<ListenerClass>();
        if (listener && listener->storedCoins) listener->coinsupdatedfun();
    } else if (const bool* status = std::get_if<bool>(&paramsExtra))
        logEvent(eventtype, *status ? "True" : "False");
    else if (const auto* power = std::get_if<std::string>(&paramsExtra);
             power && eventtype == M3MEvents::POWERUP_BUY_STATUS)
        powerupbuystatusfun(*power);
}

void ListenerClass::coinsupdatedfun() const {
    const std::string total = std::to_string(storedCoins());
    logEvent(M3MEvents::COINS_UPDATED, total);
    // Looked up anew on each update because the listener outlives scenes. Where there is no such
    // counter, the total is just logged.
    const Object* counter = findObject("totalcoins");
    if (Label* label = counter ? counter->getInChildren<Label>() : nullptr) label->text = total;
}

void ListenerClass::powerupbuystatusfun(const std::string& product_Id) {
    logEvent(M3MEvents::POWERUP_BUY_STATUS, product_Id);
    if (!PowerBoughtEvent.hasSubscribers()) {
        log::debug("No Booster Panel in the Scene..");
        return;
    }
    PowerBoughtEvent.raise(product_Id);
}

}  // namespace tarnwick
