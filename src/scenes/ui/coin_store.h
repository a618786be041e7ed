#pragma once

#include "scenes/ui/widgets.h"

namespace tarnwick::ui {

inline constexpr Vec2 coinStoreSize{470, 540};

// Nothing is sold for money: the store shows the balance, whose label this gives, and where coins are won.
Label& fillCoinStore(Object& page, std::string lead);

}  // namespace tarnwick::ui
