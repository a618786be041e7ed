/*
 * Puts together the loading screen: garden, title, and a card with hopping fruit, a message, a bar
 * and a percentage. The scene only builds these and hands the texts and the bar to the Loading
 * component on the card, which has the changing of them.
 */
#include "platform/tween/tween.h"
#include "scenes/scenes.h"
#include "scenes/title/garden.h"
#include "shell/screens/loading.h"

namespace tarnwick {
namespace {

constexpr float barWidth = 380;

// The fill hangs to the right of the object that is scaled, so that it grows from the left.
Object& addBar(Object& card) {
    constexpr float fillWidth = barWidth - 8;
    Object& track = ui::panel(card, "ui/bar_track", {barWidth, 28}, {0, -58});
    Object& bar = ui::group(track, "LoadingBar", {-fillWidth / 2, 0});
    // With a width of 372, the bar's origin lies at -186 and the fill's centre 186 to its right,
    // so the fill's left edge is on the origin. At half scale it reaches from -186 to 0. The
    // inverse height cancels a vertical scale of barScaleY on the bar.
    ui::panel(bar, "ui/bar_fill", {fillWidth, 20}, {fillWidth / 2, 0}).localScale.y = 1 / Loading::barScaleY;
    return bar;
}

void addHoppingFruit(Object& card) {
    for (int i = 0; i < 6; ++i) {
        const auto place = static_cast<float>(i);
        Object& fruit = ui::picture(card, "pieces/fruit_" + std::to_string(i), {(place - 2.5f) * 62, 42}, 54);
        // The six fruits stand from -155 to 155 and start 0.08 seconds apart, the last after 0.4,
        // which makes a wave. The tween moves in world units, hence the conversion of the 18
        // pixels.
        tween::moveLocalBy(fruit, {0, 18 * card.unitsPerPixel(), 0}, 0.3f)
            .delay(0.08f * place)
            .ease(Ease::OutQuad)
            .pingPong();
    }
}

}  // namespace

void buildLoadingScene(Object& root) {
    addGarden(root);
    addGameTitle(root);
    Object& card = ui::panel(root, "ui/card", {440, 204}, {0, fromBottom(150)});
    addHoppingFruit(card);
    auto& loading = card.add<Loading>();
    loading.Loadingtxt = ui::label(card, "", {0, -16}, ui::body(27));
    loading.LoadingBar = addBar(card);
    loading.ProgressStatus = ui::label(card, "0%", {0, -58}, ui::outlined(19));
}

}  // namespace tarnwick
