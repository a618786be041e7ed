/*
 * Builds two pieces of the friends' score display and wires them to the shell components that run
 * them. The strip is a slider seen through a camera window of its own, with buildTile handed over
 * as the template of a tile. The popup sets player and friend side by side through addRival and
 * passes the returned references to LcFBShare. Both start with parts hidden: the strip's spinner
 * and loading text, and the whole popup.
 */
#include "presentation/modal_stack.h"
#include "scenes/layers.h"
#include "scenes/online/social.h"
#include "shell/social/beat_popup.h"
#include "shell/social/score_strip.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

TextStyle within(TextStyle style, float width) {
    style.maxWidth = width;
    return style;
}

void buildTile(Object& object) {
    auto& tile = object.add<LevelTile>();
    ui::panel(object, "ui/card", {158, 84});
    tile._profilePic = ui::picture(object, "icons/avatar", {-42, 1}, 52).get<SpriteRenderer>();
    tile._name = ui::label(object, "", {28, 16}, within(ui::body(21, 0), 80));
    tile._score = ui::label(object, "", {28, -12}, within(ui::outlined(23, ui::ink, rgb(0xfff08a)), 80));
}

// One of the two on the beat-a-friend popup.
struct Rival {
    SpriteRenderer& picture;
    Label& name;
    Label& score;
};

// The card is 176 wide, so with x at -98 and 98 the two cover -186 to -10 and 10 to 186, with 20
// between them.
Rival addRival(Object& page, float x, Color scoreColour) {
    Object& card = ui::panel(page, "ui/inset", {176, 220}, {x, 30});
    // The braces fill Rival in the order of its fields. Name and score are both labels, so
    // swapping them would still compile and show each in the other's place.
    return {*ui::picture(card, "icons/avatar", {0, 42}, 96).get<SpriteRenderer>(),
            ui::label(card, "", {0, -32}, within(ui::body(26, 0), 150)),
            ui::label(card, "", {0, -72}, within(ui::outlined(34, ui::ink, scoreColour), 150))};
}

// A group whose contents have their design size once it has grown to the buttons' scale.
Object& growingGroup(Object& parent, std::string name, ui::Place at) {
    Object& group = ui::group(parent, std::move(name), at);
    // With a final scale of 2, say, each pixel is built at half the parent's units and then
    // doubled back to them.
    group.setUnitsPerPixel(parent.unitsPerPixel() / LcFBShare::buttonScale);
    return group;
}

}  // namespace

Object& addScoreStrip(Object& root) {
    constexpr Vec2 window{540, 104};
    constexpr float longestStrip = 20000;
    Object& holder = addOverlayGroup(root, "FriendScores", scoreStripOverlay);
    holder.setUnitsPerPixel(mapUnitsPerPixel);
    Object& slider = holder.addChild("LevelSlider");
    // Much wider than the window, 20000 against 540, so that a drag still finds it when the strip
    // is far along. Its z of 1 sets it behind what lies at 0.
    ui::touchable(ui::group(slider, "DragSurface", {0, 0, 1}), {longestStrip, window.y}).tag = "ParseProfile";

    auto& strip = slider.add<SliderControlHorizontal>();
    strip.sliderpage = slider;
    strip.tile = {"LevelTile", buildTile};
    strip.gapBetween = 2;
    strip.ScrollCamera = addWindowCamera(holder, "StripCamera", scoreStripOverlay, {{0, -424}, window});
    strip.ScrollCamera->object().localPosition.y = 0.15f;

    Object& wheel = ui::picture(holder, "ui/spinner", {-130, 12}, 40);
    wheel.setActive(false);
    holder.add<parseScoreLoaderScript>().LoadProgress = wheel;
    Object& loading = ui::label(holder, "Loading friends...", {0, 12}, ui::outlined(24)).object();
    loading.setActive(false);
    return loading;
}

Object& addBeatPopup(Object& page) {
    Object& screen = ui::group(page, "FBShareBeatedpopup", {0, 0, -5});
    screen.setActive(false);
    auto& popup = screen.add<LcFBShare>();
    ui::tint(screen, "BeatTint", 0, 0.8f);
    Object& body = ui::popup(screen, "BeatPage", "You beat a friend!", {460, 480}, {0, 0, -1});
    popup.FbPopup = body;

    const Rival player = addRival(body, -98, rgb(0xfff08a));
    // Only the player's picture gets this component; the friend's is handed over as a plain
    // renderer.
    popup.MyProfilepic = player.picture.object().add<FBFriendLevelSelection>();
    popup.MyProfilepic->ProfilePic = player.picture;
    popup.myName = player.name;
    popup.MyscoreTxt = player.score;
    const Rival beaten = addRival(body, 98, {});
    popup.FrndProfilepic = beaten.picture;
    popup.beatedName = beaten.name;
    popup.FrndScoreText = beaten.score;
    ui::picture(body, "icons/trophy", {-166, 124}, 68).localRotation.z = 14;

    popup.FbBt = growingGroup(screen, "Share", {0, -152, -2});
    auto& share = ui::buttonFace(*popup.FbBt, "BeatShare", "Share", {}, ui::Tone::Alt).add<FBLoginButton>();
    share.IsShare = share.ShouldBeActive = true;
    popup.CloseBtn = growingGroup(screen, "Close", {212, 222, -2});
    // The popup is open while its close button shows.
    popup.CloseBtn->add<ModalPage>("beaten friend", "FBpopup_close");
    Object& close = ui::picture(*popup.CloseBtn, "ui/close");
    // The same name is given to ModalPage above, so the two must change together.
    close.name = "FBpopup_close";
    ui::clickable(ui::touchable(close, {64, 64}));
    return screen;
}

}  // namespace tarnwick
