#include "scenes/level/quit_board.h"

#include "scenes/layers.h"
#include "scenes/ui/showcase.h"
#include "screens/quit_board.h"

namespace tarnwick {

void addQuitBoard(Object& root) {
    Object& board = addOverlayCamera(root, "QuitBoard", quitBoardOverlay);
    ui::tint(board, "QuitTint", 0);
    Object& page = ui::popup(board, "QuitPopup", "Quit level?", {440, 520}, {0, 0, -1});
    page.add<ui::PopIn>();
    ui::picture(ui::showcase(page, {0, 100}), "icons/life_broken", {}, 124);
    ui::label(page, "If you give up now, you will lose a life.", {0, -24}, ui::body(26, 300));
    ui::button(page, "Quit_No", "Keep playing", {0, -106}, ui::Tone::Go, 300);
    ui::button(page, "Quit_Yes", "Give up", {38, -182}, ui::Tone::Quiet, 224);
    ui::iconButton(page, "HomeBT", "icons/home", {-118, -182});
    board.add<QuitBoard>();
}

}  // namespace tarnwick
