/*
 * Builds the challenges popup, whose window shows a track of challenge buttons drawn by a second
 * camera. The track hangs on the scene's root, on a layer of its own, and not on the popup. What
 * ties the two together is the Porthole on the window, which on each update fits the camera's
 * viewport to the window or switches the camera off.
 */
#include "scenes/map/map_parts.h"
#include "shell/map/challenge_track.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

constexpr int trackLayer = 21;
constexpr Vec2 pieceSize{420, 600};
constexpr Vec2 windowSize{420, 600};

// Lays a camera's viewport over its object, however the popup round it grows and shrinks, and hides the camera while
// there is nothing of it to see.
class Porthole : public Component {
public:
    explicit Porthole(Camera& camera) : camera_(camera) {}

private:
    void onUpdate() override {
        // The parent is the popup page, which starts at scale zero, so its scale tells whether the
        // popup is open.
        const bool open = object().parent()->localScale.x > 0.02f;
        camera_->object().setActive(open);
        if (!open) return;
        const Camera& main = *Camera::main();
        // Half the window in local units, so that the two corners follow the page's scale and
        // place. Divided by the screen's size they become fractions of it: corners at 0.2 and 0.8
        // give a centre of 0.5 and a size of 0.6.
        const Vec2 half = windowSize / 2.f * object().unitsPerPixel();
        const Vec2 least = main.worldToScreen(object().toWorld({-half, 0})) / screenSize();
        const Vec2 most = main.worldToScreen(object().toWorld({half, 0})) / screenSize();
        camera_->viewport = {(least + most) / 2.f, most - least};
    }

    Ref<Camera> camera_;
};

void addChallengeButton(Object& piece, ui::Place at) {
    // The open and locked faces are built on the same spot, so only one of them should be active
    // at a time.
    Object& button = ui::touchable(ui::group(piece, "DCLevel", {at.x, at.y, -1}), {80, 80});
    Object& open = ui::picture(button, "buttons/challenge_open", {}, 76);
    open.name = "Level_Icon";
    ui::label(open, "", {0, 4}, ui::outlined(30)).object().name = "Lev_No";
    ui::picture(open, "ui/tick", {28, 26}, 36).name = "Beaten";
    Object& locked = ui::picture(button, "buttons/challenge_locked", {}, 76);
    locked.name = "Lock";
    ui::picture(locked, "icons/lock", {0, 5}, 38);

    Object& prize = ui::picture(button, "icons/coin", {-22, -46}, 26);
    TextStyle amount = ui::outlined(20, ui::ink, rgb(0xfff08a));
    amount.align = Align::Left;
    ui::label(prize, "", {16, 0}, amount).object().name = "Coins";
    button.add<LoadThisLevel>().IsChallengeMode = true;
}

void buildPiece(Object& piece) {
    ui::picture(piece, "backgrounds/challenge", {0, 0, 1}, pieceSize.x + 1);
    for (const ui::Place spot : {ui::Place{-105, 240}, {100, 120}, {-85, 0}, {105, -120}, {-10, -235}})
        addChallengeButton(piece, spot);
}

Camera& addTrack(Object& root) {
    Object& track = root.addChild("ChallengeTrack");
    track.setLayer(trackLayer);
    const float pixel = track.unitsPerPixel();

    Object& eye = track.addChild("ChallengeCamera");
    // Porthole wakes this object. It has to sit elsewhere, since a component on an inactive object
    // gets no updates.
    eye.setActive(false);
    ChallengeModeCam& view = eye.add<ChallengeModeCam>();
    view.Themes = {{"TrackPiece", buildPiece}};
    view.pieces = {instantiate(view.Themes.front(), {}, &track)};
    view.PathStartVal = view.PathDistance = -pieceSize.y * pixel;
    // How far a piece reaches past the window at each end. Both are 600 high now, which gives 0; a
    // piece of 800 would give 100 pixels.
    view.MaxVal = (pieceSize.y - windowSize.y) / 2 * pixel;
    view.CameraOccupancy = -view.MaxVal;

    Camera& camera = eye.add<Camera>(windowSize.y / 2 * pixel);
    camera.layers = layerBit(trackLayer);
    camera.depth = 2;
    // Next to nothing, until Porthole sets the real viewport.
    camera.viewport.size = Vec2{0.001f};
    return camera;
}

}  // namespace

void addChallengePopup(const MapAnchors& map) {
    Object& page = addMapPopup(map, "ChallengeMode", "Challenges", {484, 756}, TargetBoard::challengeScale);
    map.board.ChallengeMode = page;
    ui::closeButton(page, "ChallengeClose");
    ui::label(page, "Beat a challenge to win its coins", {0, 296}, ui::body(23));
    // The inset is 16 pixels larger than the window each way, which leaves a rim of 8 round the
    // camera's picture.
    Object& window = ui::panel(page, "ui/inset", windowSize + 16.f, {0, -36});
    window.add<Porthole>(addTrack(map.root));
}

}  // namespace tarnwick
