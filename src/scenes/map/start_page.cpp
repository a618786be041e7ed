/*
 * Builds the popup that comes before a level, with its stars, target score, play button and a tray
 * of three boosters. addLevelStartPopup makes the sheet first, then the tray in a clipped well
 * beside it, and files the parts in the TargetPage on the popup and in the map's TargetBoard. The
 * slots come from a table of member pointers, so addSlot serves all three. The tray needs its
 * SelectedBoosterAnim before the slots are added, because each slot stores its tick there.
 */
#include "platform/render/clip_area.h"
#include "platform/scene/collider.h"
#include "scenes/map/map_parts.h"
#include "scenes/online/social.h"
#include "scenes/ui/idle_motion.h"
#include "scenes/ui/showcase.h"
#include "shell/map/booster_panel.h"
#include "shell/map/target_board.h"
#include "shell/map/target_page.h"

namespace tarnwick {
namespace {

// What a booster's slot is made of, and the fields that take those parts.
struct SlotParts {
    const char* name;
    const char* icon;
    // Label text alone: changing it here does not change the level at which the booster opens.
    const char* lockedUntil;
    float x;
    Ref<Object> TargetPage::*slot;
    Ref<Object> TargetBoard::*button, TargetBoard::*lock, TargetBoard::*picture, TargetBoard::*plus;
    Ref<Label> TargetBoard::*count;
    Ref<Object> SelectedBoosterAnim::*tick;
};

// The board's fields are numbered by slot from left to right, but the icons are not: the second
// slot shows booster_3 and the third booster_2.
constexpr SlotParts slots[]{
    {"ColorBomb", "icons/booster_1", "Level 4", -118, &TargetPage::ColorBomb, &TargetBoard::B_plus1,
     &TargetBoard::Booster1_Lock, &TargetBoard::Booster1_Unlock, &TargetBoard::BS_PlusImg1,
     &TargetBoard::Booster1_plustext, &SelectedBoosterAnim::RightMark},
    {"HR_Power", "icons/booster_3", "Level 11", 0, &TargetPage::Hpower, &TargetBoard::B_plus2,
     &TargetBoard::Booster2_Lock, &TargetBoard::Booster2_Unlock, &TargetBoard::BS_PlusImg2,
     &TargetBoard::Booster2_plustext, &SelectedBoosterAnim::RightMark_H},
    {"VR_Power", "icons/booster_2", "Level 12", 118, &TargetPage::Vpower, &TargetBoard::B_plus3,
     &TargetBoard::Booster3_Lock, &TargetBoard::Booster3_Unlock, &TargetBoard::BS_PlusImg3,
     &TargetBoard::Booster3_plustext, &SelectedBoosterAnim::RightMark_V},
};

void addSlot(Object& tray, const SlotParts& parts, TargetBoard& board, TargetPage& page) {
    Object& slot = ui::group(tray, parts.name, {parts.x, -18});
    // Divided by scalval so that the parts keep their designed size when the slot itself is scaled
    // by scalval: the two factors cancel out.
    slot.setUnitsPerPixel(tray.unitsPerPixel() / TargetPage::scalval);
    page.*parts.slot = slot;
    ui::picture(slot, "ui/round_cream", {}, 96);

    Object& lock = ui::group(slot, "Lock");
    ui::picture(lock, "icons/lock", {0, 12}, 44);
    ui::label(lock, parts.lockedUntil, {0, -19}, ui::body(17));
    board.*parts.lock = lock;

    Object& button = ui::clickable(ui::touchable(ui::group(slot, "Plus", {0, 0, -0.1f}), {100, 100}));
    board.*parts.button = button;
    board.*parts.picture = ui::picture(button, parts.icon, {0, 3}, 68);
    Label& count = ui::badge(button, "", {33, -31});
    board.*parts.count = count;
    // The label's parent is the badge's face, so the plus and the count share one place.
    board.*parts.plus = ui::picture(*count.object().parent(), "icons/plus", {}, 20);
    tray.get<SelectedBoosterAnim>()->*parts.tick = ui::picture(button, "ui/tick", {32, 32}, 46);
}

void addStars(Object& sheet, TargetBoard& board) {
    const auto star = [&sheet](ui::Place at, float width, float tilt) -> Object& {
        // The star is a child of its socket and so takes over its place and tilt. It is 4 pixels
        // wider, to cover the socket's edge.
        Object& socket = ui::picture(sheet, "ui/star_empty", at, width);
        socket.localRotation.z = tilt;
        return ui::picture(socket, "ui/star", {}, width + 4);
    };
    board.star1 = star({-104, 160}, 88, 14);
    board.star2 = star({0, 178}, 110, 0);
    board.star3 = star({104, 160}, 88, -14);
}

}  // namespace

void addLevelStartPopup(const MapAnchors& map) {
    Object& popup = ui::group(map.overlay, "LS_TargetBoard", {0, 30, mapPopupDepth});
    map.board.LS_TargetBoard = popup;
    TargetPage& page = popup.add<TargetPage>();

    constexpr Vec2 sheetSize{460, 600};
    Object& sheet = ui::popup(popup, "Board1", "", sheetSize);
    page.Board1 = sheet;
    // The popup is given an empty title, but its label is still needed: it becomes the board's
    // levelno_text.
    map.board.levelno_text = sheet.find("Title")->get<Label>();
    page.back1 = ui::group(sheet, "Glow", {0, 168});
    ui::turningRays(*page.back1, 220);
    addStars(sheet, map.board);
    map.board.target_Score = ui::label(sheet, "", {0, 66}, ui::body(29));
    page.TrClose = ui::closeButton(sheet, "TR_Close");
    page.PlayBtn = ui::group(sheet, "Play", {0, -214});
    ui::pulse(ui::button(*page.PlayBtn, "TR_Play", "Play", {}, ui::Tone::Go, 260));
    page.FbBtn = addShareButton(sheet, {-172, -214});
    // Taken while the button is at its full size, before the pop-in shrinks it.
    const Bounds play = page.PlayBtn->find("TR_Play")->get<Collider>()->bounds();
    // Both corners are brought from world space into the sheet's own. Corners at (-2, -3) and (2,
    // -1) there would give a centre of (0, -2) and a size of (4, 2).
    const Vec2 low{sheet.toLocal({play.min(), 0})}, high{sheet.toLocal({play.max(), 0})};
    sheet.add<PlayAhead>().restArea = {(low + high) / 2.f, high - low};

    // The tray drops into its place out of a slot under the target line: none of it shows above, where the title and
    // the stars are.
    constexpr float slotY = 44;
    Object& well = ui::group(popup, "TrayWell");
    const float unit = well.unitsPerPixel();
    // The box is a centre and a size. It runs from the sheet's lower edge at -300 up to slotY at
    // 44, so its centre is at -128 and its height is 344, both turned into world units.
    well.add<ClipArea>().boxes = {
        {{0, (slotY - sheetSize.y / 2) / 2 * unit}, Vec2{sheetSize.x, slotY + sheetSize.y / 2} * unit}};
    Object& tray = ui::panel(well, "ui/inset", {384, 170}, {0, 0, -0.5f});
    tray.name = "Board2";
    page.Board2 = tray;
    tray.add<SelectedBoosterAnim>();
    page.back2 = ui::label(tray, "Start with a booster", {0, 57}, ui::body(22)).object();
    for (const SlotParts& parts : slots) addSlot(tray, parts, map.board, page);
}

}  // namespace tarnwick
