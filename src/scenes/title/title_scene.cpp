#include <array>

#include "presentation/button_anims.h"
#include "presentation/decorations.h"
#include "presentation/icon_motions.h"
#include "scenes/characters/cast_members.h"
#include "scenes/decor.h"
#include "scenes/scenes.h"
#include "scenes/sound_switches.h"
#include "scenes/title/garden.h"
#include "shell/screens/menu.h"

namespace tarnwick {
namespace {

void addCast(Object& group) {
    addPenguin(group, {-112, fromBottom(240)}, 140);
    addCheeringMonkey(group, {10, fromBottom(248)}, 205);
    addChick(group, {122, fromBottom(236)}, 66);
}

// The fruit on the button changes now and then, and an arrow nudges towards its right end.
void addPlayButton(Object& group) {
    Object& holder = ui::group(group, "Play", {0, fromBottom(178)});
    holder.setScale(1.35f);
    Object& button = ui::button(holder, "Menu_Play", "Play", {}, ui::Tone::Go, 210);
    button.find("Caption")->localPosition.x = 4 * holder.unitsPerPixel();
    Object& fruit = ui::picture(button, "pieces/fruit_0", {-68, 4, -0.1f}, 40);
    auto& look = fruit.add<type1Script>();
    for (const int kind : {0, 1, 3, 4}) look.type1SpirteList.emplace_back("pieces/fruit_" + std::to_string(kind));
    Object& arrow = ui::picture(button, "ui/tutorial_arrow", {42, 3, -0.1f}, 18);
    arrow.localRotation.z = -90;
    look.arrowImg = arrow;
    auto& beat = holder.add<ButtonAnims>();
    beat.Amount = 0.05f;
    beat.WaitTimeToLoop = 1.2f;
    beat.IsDefault = true;
}

// Two sparks chase each other round the pair of small buttons, whose faces light up under the pointer. The trophy
// swells and shrinks, and the table of scores turns over now and then.
void addSmallButtons(Object& group) {
    constexpr std::array names{"ACH BT", "Leader Button"};
    constexpr std::array icons{"icons/trophy", "icons/leaderboard"};
    std::array<Ref<Object>, 2> faces;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i] =
            ui::iconButton(group, names[i], icons[i], {i == 0 ? -48.f : 48.f, fromBottom(72)}, ui::Tone::Alt, 68);
        auto& lit = faces[i]->add<HoverEffect>();
        lit.NormalTexxture = Sprite("ui/round_alt");
        lit.HoverTexture = Sprite("ui/round_alt_lit");
    }
    faces[1]->find("Icon")->add<type2script>();

    Object& round = ui::group(group, "SparkRound", {0, fromBottom(72), -1});
    auto& sparks = round.add<type3Script>();
    sparks.MGIcon = faces[0]->find("Icon");
    for (Ref<Object>* spark : {&sparks.type3Spark1, &sparks.type3Spark2}) {
        Object& picture = ui::picture(group, "light/glow", {0, fromBottom(72) - 34, -1}, 34);
        picture.get<SpriteRenderer>()->color = rgb(0xffd84a);
        picture.get<SpriteRenderer>()->blend = Blend::Additive;
        *spark = picture;
    }
}

// A bee on its round of the flower bed at the foot of the screen.
void addBee(Object& group) {
    constexpr std::array<ui::Place, 4> flowers{{{-230, 0}, {-120, 40}, {-30, -10}, {-150, -50}}};
    Object& bed = ui::group(group, "FlowerBed", {0, fromBottom(330), -2});
    auto& bee = ui::picture(bed, "decor/bee", flowers[0], 34).add<rotateInARect>();
    for (const ui::Place at : flowers) bee.poses.emplace_back(ui::group(bed, "Flower", at));
    bee.speedMultiplyer = 1.4f;
}

void addButtons(Object& group) {
    addPlayButton(group);
    addSmallButtons(group);
    addBee(group);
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
