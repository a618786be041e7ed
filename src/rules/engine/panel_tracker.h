#pragma once

#include "platform/scene/component.h"
#include "rules/engine/cell.h"

namespace tarnwick {

// Takes the taps on a panel's object that no piece takes first.
class PanelTracker : public Component {
public:
    Cell arrayRef;

private:
    void onEnable() override;

    Ref<Object> touchArea_;
};

}  // namespace tarnwick
