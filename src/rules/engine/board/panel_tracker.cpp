#include "rules/engine/panel_tracker.h"

#include <algorithm>

#include "platform/scene/collider.h"
#include "rules/engine/board/board_relay.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"

namespace tarnwick {
namespace {

// A panel's collider. It has an object of its own, so that it lies behind the piece even when the panel is in front.
class PanelTouchArea : public Collider {
    void onPointerTap() override { BoardRelay::onPanelClick(object().parent()->get<PanelTracker>()->arrayRef); }
};

}  // namespace

void PanelTracker::onEnable() {
    if (!touchArea_) {
        touchArea_ = object().addChild("PanelTouchArea", {0, 0, 10});
        const Vec2 natural = BoardUtils::findObjectBounds(object()).size;
        touchArea_->add<PanelTouchArea>().size = Vec2{std::max(natural.x, natural.y)};
    }
    if (!BoardUtils::gm) return;
    if (BoardUtils::gm->boardType == BoardType::Hexagon)
        BoardUtils::autoScaleHexagon(object());
    else
        BoardUtils::autoScale(object());
}

}  // namespace tarnwick
