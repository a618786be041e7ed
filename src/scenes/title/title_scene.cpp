#include "presentation/button_anims.h"
#include "scenes/characters/characters.h"
#include "scenes/decor.h"
#include "scenes/scenes.h"
#include "scenes/sound_player.h"
#include "scenes/title/garden.h"
#include "screens/menu.h"

namespace tarnwick {
namespace {

void addCast(Object& group) {
    addPenguin(group, {-112, fromBottom(240)}, 140);
    addCheeringMonkey(group, {10, fromBottom(248)}, 205);
    addChick(group, {122, fromBottom(236)}, 66);
}

void addButtons(Object& group) {
    Object& holder = ui::group(group, "Play", {0, fromBottom(178)});
    holder.setScale(1.35f);
    ui::button(holder, "Menu_Play", "Play", {}, ui::Tone::Go, 210);
    auto& beat = holder.add<ButtonAnims>();
    beat.Amount = 0.05f;
    beat.WaitTimeToLoop = 1.2f;
    beat.IsDefault = true;

    ui::iconButton(group, "ACH BT", "icons/trophy", {-48, fromBottom(72)}, ui::Tone::Alt, 68);
    ui::iconButton(group, "Leader Button", "icons/leaderboard", {48, fromBottom(72)}, ui::Tone::Alt, 68);
}

}  // namespace

void buildTitleScene(Object& root) {
    addGarden(root);
    addSoundPlayer(root, "music/title");
    Object& group = ui::group(root, "TitleGroup");
    addGameTitle(group);
    addCast(group);
    addButtons(group);

    auto& menu = group.add<Menu>();
    menu.Cloud1 = addCloudBank(root, "Cloud1", -1);
    menu.Cloud2 = addCloudBank(root, "Cloud2", 1);
    menu.Tint = ui::tint(root, "Tint", -30);
}

}  // namespace tarnwick
