/*
 * Shows brief feedback by changing the scale of objects. Praise for a combo is a new object each
 * time and replaces the one before, while a cell's score label is kept and merely resized between
 * hidden and shown.
 */
#include "rules/engine/display/popups.h"

#include <algorithm>
#include <utility>

#include "platform/random.h"
#include "platform/render/label.h"
#include "platform/tween/tween.h"
#include "rules/engine/board_state.h"
#include "rules/engine/board_utils.h"

namespace tarnwick {
namespace {

// A position in ComboPopUp::skin.
std::optional<int> praiseFor(int combo, bool colourBall) {
    // The order decides: a colour ball at combo 4 still gives 0 and one at combo 7 gives 1, while
    // a combo of 6 without a ball earns nothing.
    if (combo == 4) return 0;
    if (combo == 5) return 4;
    if (colourBall) return 1;
    if (combo >= 7) return randomInt(2, 4);
    return std::nullopt;
}

}  // namespace

void ComboPopUp::displayCombo(int num) {
    if (comboObj) comboObj->destroy();
    comboObj = nullptr;
    // Reading the flag also clears it, even when no praise follows, so one colour ball counts for
    // one call.
    const std::optional<int> choice = praiseFor(num, std::exchange(IsColorBombUsed, false));
    if (!choice || *choice >= std::ssize(skin) || !skin[*choice]) return;

    Object& praise = instantiate(skin[*choice], object().position(), &object());
    comboObj = praise;
    praise.setScale(0);
    tween::rotateLocalFrom(praise, {.z = 40}, 0.8f);
    tween::scaleTo(praise, {5, 5}, 0.8f).ease(Ease::OutBounce);
    // Growth ends at 0.8 seconds, so this shrink, from 1 to 1.5, does not overlap it.
    tween::scaleTo(praise, {0, 0}, 0.5f).delay(1).ease(Ease::InElastic);
    praise.destroyAfter(3);
}

void HUDPopUp::onCreate() {
    myLabel = object().get<Label>();
    // Six figures fill a cell.
    myLabel->text = "123456";
    // The floor keeps a label that measures no width from dividing by zero.
    const float scale = BoardUtils::gm->size / std::max(myLabel->localBounds().size.x, 1e-7f);
    showSize = {scale, scale, 1};
    myLabel->text.clear();
    object().localScale = hideSize;
}

void HUDPopUp::display(int score) {
    myLabel->text = "+" + std::to_string(score);
    object().localScale = showSize;
    // Without this, a score shown 0.3 seconds after another would vanish 0.1 seconds later, on the
    // first one's timer.
    hiding_.cancel();
    hiding_ = after(0.4f, [this] { object().localScale = hideSize; });
}

void NoMoreMoves::onEnable() {
    tween::scaleTo(object(), axes(Vec2(object().localScale) * 2.f), 0.5f).ease(Ease::OutBounce);
}

}  // namespace tarnwick
