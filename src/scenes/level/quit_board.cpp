#include "scenes/level/quit_board.h"

#include "presentation/screen_adaptation.h"
#include "rules/engine/sound/sound_buttons.h"
#include "scenes/layers.h"
#include "scenes/ui/showcase.h"
#include "shell/screens/exit_page.h"

namespace tarnwick {
namespace {

// The pause menu switches the same sounds, so the buttons look again each time the board is shown.
class ShowsSoundNow : public Component {
public:
    explicit ShowsSoundNow(FXToggle& buttons) : buttons_(buttons) {}

private:
    void onEnable() override { buttons_->setDefaultOptions(); }

    Ref<FXToggle> buttons_;
};

// An "on" button shows the sound that is playing, and its "off" twin, struck through, the sound that is not.
void addSoundButton(Object& parent, const std::string& name, std::string_view icon, soundButtonType kind,
                    ui::Place at) {
    const bool on = kind == soundButtonType::FX_ON || kind == soundButtonType::MUSIC_ON;
    Object& face = ui::iconFace(parent, name, icon, at, on ? ui::Tone::Go : ui::Tone::Quiet, 58);
    if (!on) ui::picture(face, "ui/slash", {0, 2}, 46);
    face.add<FXTracker>().IamA = kind;
}

// This level's own sound and music, in the top corners of the board.
void addSoundButtons(Object& page) {
    using enum soundButtonType;
    Object& buttons = ui::group(page, "Sound Buttons", {0, 100});
    addSoundButton(buttons, "FX Button on", "icons/sound", FX_ON, {-150, 0});
    addSoundButton(buttons, "FX Button off", "icons/sound", FX_OFF, {-150, 0});
    addSoundButton(buttons, "Music Button on", "icons/music", MUSIC_ON, {150, 0});
    addSoundButton(buttons, "Music Button off", "icons/music", MUSIC_OFF, {150, 0});
    buttons.add<ShowsSoundNow>(buttons.add<FXToggle>());
}

}  // namespace

void addQuitBoard(Object& root) {
    Object& board = addOverlayCamera(root, "QuitBoard", quitBoardOverlay);
    ui::tint(board, "QuitTint", 0);
    // On a screen narrower than the design the board shrinks with the level's own pages.
    Object& fit = ui::group(board, "Fit", {0, 0, -1});
    fit.add<adjustToScreen>().scalexy = true;
    Object& page = ui::popup(fit, "QuitPopup", "Quit level?", {440, 520});
    page.add<ui::PopIn>();
    ui::picture(ui::showcase(page, {0, 100}), "icons/life_broken", {}, 124);
    ui::label(page, "If you give up now, you will lose a life.", {0, -24}, ui::body(26, 300));
    ui::button(page, "Quit_No", "Keep playing", {0, -106}, ui::Tone::Go, 300);
    ui::button(page, "Quit_Yes", "Give up", {38, -182}, ui::Tone::Quiet, 224);
    ui::iconButton(page, "HomeBT", "icons/home", {-118, -182});
    addSoundButtons(page);
    board.add<QuitBoard>().lieAtDepth(quitBoardOverlay.depth);
}

}  // namespace tarnwick
