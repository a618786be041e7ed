#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace tarnwick {

// The names of the events that tell of a change in what the player owns.
struct M3MEvents {
    static constexpr std::string_view COINS_UPDATED = "coinsupdatedfun";
    // These carry a bool,
    static constexpr std::string_view MOVES_BUY_STATUS = "movesbuystatusfun";
    static constexpr std::string_view LIFE_BUY_STATUS = "lifebuystatusfun";
    static constexpr std::string_view TIME_BUY_STATUS = "timebuystatusfun";
    static constexpr std::string_view BOOSTER_BUY_STATUS = "boosterbuystatusfun";
    // and this the identifier of the power that was bought.
    static constexpr std::string_view POWERUP_BUY_STATUS = "powerupbuystatusfun";
};

// Hears those events for the whole run, and keeps the counters of whichever scene is loaded up to date.
class ListenerClass : public Component {
public:
    using Parameter = std::variant<std::monostate, bool, std::string>;

    static inline Ref<Object> mygobj;
    static inline Event<const std::string&> PowerBoughtEvent;  // The product's name.

    // Reads the stored coin total afresh, for the coin counter. The store that keeps it is handed in as the listener
    // is made.
    std::function<int()> storedCoins;

    // The event is handled before this returns. Without a listener it is dropped, and so is a coin update without a
    // store.
    static void sendEventTypeOf(std::string_view eventtype, const Parameter& paramsExtra = {});

private:
    void onCreate() override;
    void coinsupdatedfun() const;
    static void powerupbuystatusfun(const std::string& product_Id);
};

}  // namespace tarnwick
