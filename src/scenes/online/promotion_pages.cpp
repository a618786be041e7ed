#include "shell/online/promotions.h"

#include "scenes/online/adverts.h"

namespace tarnwick {
namespace {

// It is neither seen nor touched until its picture has arrived.
template <class Promotion>
Promotion& addPromotion(Object& parent, std::string name, ui::Place at, Vec2 size) {
    Object& object = ui::touchable(ui::group(parent, std::move(name), {at.x, at.y, -0.1f}), size);
    object.get<Collider>()->setEnabled(false);
    object.add<SpriteRenderer>();
    auto& promotion = object.add<Promotion>();
    // frame is in scene units, while size is in design pixels.
    promotion.frame = size * object.unitsPerPixel();
    return promotion;
}

}  // namespace

void addMoreGamesTiles(Object& page, Object& standIn) {
    constexpr int columns = 3, rows = 3;
    auto& list = page.add<MoreGamesList>();
    list.whenEmpty = standIn;
    for (int i = 0; i < columns * rows; ++i) {
        // Three to a row from the top left: i = 5 is column 2 of row 1, at x 128 and y 146 - 152 =
        // -6.
        const ui::Place at{static_cast<float>(i % columns - 1) * 128, 146 - static_cast<float>(i / columns) * 152};
        auto& tile = addPromotion<TryitButton>(page, std::to_string(i), at, Vec2{104});
        tile.object().get<Collider>()->setEnabled(true);  // Its link works without its picture.
        tile.standIn =
            ui::picture(ui::panel(tile.object(), "ui/inset", Vec2{120}, {0, 0, 0.05f}), "icons/games", {}, 72);
        list.tiles.emplace_back(tile);
    }
}

void addFreeGamePoster(Object& page, Object& standIn) {
    auto& poster = addPromotion<DownloadFreeGame>(page, "FreeGamePoster", {0, 64}, {360, 244});
    poster.standIn = standIn;
    Object& offer = ui::group(page, "Offer");
    ui::label(offer, "Try another of our games!", {0, -96}, ui::body(26));
    ui::button(offer, "DownlaodFreeGame", "Download", {0, -170});
    offer.setActive(false);
    poster.caption = offer;
}

void addExitPromotion(Object& parent, Object& standIn) {
    addPromotion<ExitPageImage>(parent, "ExitPromotion", {0, 10}, {360, 200}).standIn = standIn;
}

}  // namespace tarnwick
