#include "level/tutorial/new_user_help.h"
#include "presentation/decorations.h"
#include "presentation/icon_motions.h"
#include "rules/engine/game_manager/game_manager.h"
#include "scenes/level/level_units.h"
#include "scenes/level/tutorial/tutorial.h"
#include "scenes/ui/widgets.h"
#include "shell/map/level_map.h"

namespace tarnwick {
namespace {

// The steps grow the messages and the OK button to this scale.
constexpr float grownScale = 2.5f;

struct Words {
    int entry;
    const char* picture;
    const char* text;
    float height = 0;  // In design pixels above where the steps put the message, or above the container.
};

constexpr Words containerMessages[]{
    {1, "pieces/fruit_0", "Drag a fruit onto its neighbour to line up three of a kind.", 420},
    {2, "pieces/stripe_v_0", "Line up four to make a striped fruit."},
    {6, "pieces/bomb_5", "Make an L or a T of five to get a bomb.", -50},
    {7, "icons/power_cross", "Now line it up with its own colour. It clears the way its stripes run!"},
    {9, "pieces/colour_ball", "Line up five to grow a rainbow flower."},
    {10, "pieces/colour_ball", "Brilliant! Swap a flower with a stripe or a bomb for even more.", -80},
    {11, "pieces/colour_ball", "Swap the flower with a fruit to clear every one of that kind."},
    {14, "pieces/treasure", "Clear the fruit under the honey jars to bring them to the bottom.", -70},
    {15, "panels/frost_3", "Frozen fruit cannot move. Match beside it to melt the frost.", 400},
    {16, "panels/lock_2", "Chained fruit cannot move. Match it where it is to break the chain.", 400},
    {17, "icons/power_lollipop", "The lollipop is yours! Tap it below, then tap any fruit to smash it.", 370},
    {18, "panels/shade_1", "Match fruit on top of the pink tiles to wipe them all away.", 400},
};

constexpr Words boards[]{
    {0, "pieces/merge_1", "Bananas grow when you match them. Let's fill a basket!", 10},
    {1, "pieces/merge_2", "Line up three bananas to make a bunch.", 10},
    {2, "pieces/merge_3", "Now line up the three bunches to make a basket.", 10},
    {3, "pieces/merge_3", "That is how baskets are made. Now collect the rest!", 10},
    {4, "pieces/climber_0", "Quick! Match the climber with fruit of its colour before it gets away.", 10},
    {5, "panels/key", "Match beside the ice to free every key.", 10},
    {6, "pieces/timer_bomb_0", "The fuse is lit! Match the coconut before it counts down to zero.", 10},
    {7, "characters/bear_portrait", "Collect the fruit shown at the top to chase the bear away.", 10},
    {8, "pieces/bomb_1", "Swap two special fruits with each other for a mighty blast."},
    {9, "pieces/stripe_h_4", "Four in a column make a striped fruit too."},
    {10, "pieces/merge_2", "Good! Make a second bunch.", 10},
    {11, "pieces/merge_2", "And one more bunch.", 10},
};

// The first message is up for two steps: before the player's first move, and after it.
class FirstMessage : public Component {
    void onEnable() override {
        if (NewUserHelp::CurrenthelpNumber == 1)
            object().getInChildren<Label>()->text =
                "Well done! Keep matching until you have all the fruit shown above.";
    }
};

Object& addMessage(Object& parent, const Words& words, std::vector<Ref<Object>>& entries) {
    Object& message = parent.addChild("Message");
    message.setUnitsPerPixel(levelPixel / grownScale);
    Object& card = ui::panel(message, "ui/card", {490, 124}, {0, words.height});
    ui::picture(card, words.picture, {-186, 2}, 76);
    TextStyle style = ui::body(25, 350);
    style.align = Align::Left;
    ui::label(card, words.text, {-132, 2}, style);
    message.setActive(false);

    entries.resize(std::max<std::size_t>(entries.size(), words.entry + 1));
    entries[words.entry] = message;
    return message;
}

Object& addDimming(Object& parent) {
    Object& dimming = ui::tint(parent, "transparentBg", -1.5f, 0.62f, false);
    Object& skip = ui::buttonFace(dimming, "skip", "Skip", {0, -335, -5}, ui::Tone::Quiet, 150);
    skip.setScale(0.75f);
    skip.add<LoadThisLevel>();
    dimming.setActive(false);
    return dimming;
}

// A glint that runs along the frame round the pieces to swap.
void addGlint(Object& frame) {
    Object& glint = ui::picture(frame, "ui/tutorial_glint", {0, 0, 0.05f});
    glint.get<SpriteRenderer>()->size = Vec2{112, 58} * frame.unitsPerPixel();
    glint.add<ArrowPanelAnimation>().AnimationSpeed = 0.8f;
}

// An arrow beside the frame, bobbing and fading, which the step that shows a swap turns to point the way of the drag.
// Its motion is a short one in the units of its holder, which is scaled up to make it a dozen pixels.
void addFrameArrow(Object& frame) {
    constexpr float drift = 12;
    const float scale = drift * frame.unitsPerPixel() / 0.08f;
    Object& holder = ui::group(frame, "ArrowHolder", {0, 74, -0.05f});
    holder.setScale(scale);
    holder.setUnitsPerPixel(frame.unitsPerPixel() / scale);
    Object& arrow = ui::picture(holder, "ui/tutorial_arrow", {}, 40);
    arrow.get<SpriteRenderer>()->flipY = true;
    arrow.add<ArrowAnim>();
}

void addPointers(Object& parent, NewUserHelp& help) {
    help.frame1 = parent.addChild("Frame");
    ui::panel(*help.frame1, "ui/tutorial_frame", {140, 84});
    addGlint(*help.frame1);
    addFrameArrow(*help.frame1);
    help.frame1->setActive(false);

    help.arrowdirection = parent.addChild("Arrow");
    help.arrowdirection->setScale(0);
    help.arrowdirection->setUnitsPerPixel(levelPixel);
    // The picture turns about its fingertip, which the object's origin is.
    ui::picture(*help.arrowdirection, "ui/pointer_hand", {}, 66);
}

}  // namespace

void addNewUserHelp(const LevelAnchors& level) {
    Object& root = level.stage.addChild("NewUserHelp");
    NewUserHelp& help = root.add<NewUserHelp>();
    level.engine.get<GameManager>()->transparentBg = addDimming(root);
    help.bg2 = ui::tint(root, "bg2", -4.5f, 0.25f, false);
    help.bg2->setActive(false);

    Object& container = root.addChild("Messages", {0, -10, -7});
    container.setScale(0);
    for (const Words& words : containerMessages) addMessage(container, words, help.messageObject);
    help.messageObject[1]->add<FirstMessage>();

    // The steps' local places are reckoned from here.
    Object& props = root.addChild("Props", {42, 0, -2});
    for (const Words& words : boards) addMessage(props, words, help.message_Go).setScale(0);
    addPointers(props, help);

    Object& buttonHolder = props.addChild("Button");
    buttonHolder.setUnitsPerPixel(levelPixel / grownScale);
    help.okbtn = ui::buttonFace(buttonHolder, "okBtn", "OK", {}, ui::Tone::Go, 150);
    help.okbtn->setScale(0);
    help.okbtn->add<ButtonsHandler>();
}

}  // namespace tarnwick
