/*
 * Fills advert places with the game's own cards. load hands out a HouseAdvert for the next pitch,
 * and its show builds a Card under an overlay camera, either as a small view or as a full-screen
 * page. The listener moves from show into the Card, which reports opening, reward and closing
 * through it. An advert can be shown once; another showing needs another load.
 */
#include <array>

#include "platform/log.h"
#include "presentation/modal_stack.h"
#include "scenes/layers.h"
#include "scenes/online/adverts.h"
#include "scenes/ui/idle_motion.h"
#include "scenes/ui/showcase.h"

namespace tarnwick {
namespace {

constexpr int secondsToReward = 5;

// What a card says. The cards take turns.
struct Pitch {
    const char* picture;
    const char* headline;
    const char* line;
};

constexpr std::array pitches{
    Pitch{"icons/wheel", "Spin the wheel", "A free spin is waiting on the map every day."},
    Pitch{"icons/challenge", "Take a challenge", "Win a challenge to open a box of coins."},
    Pitch{"icons/booster_1", "Five in a row", "Line up five to grow a rainbow flower."},
};

// A card on screen. A rewarded one counts down to its reward.
class Card : public Component {
public:
    AdvertListener listener;
    Ref<Label> countdown;
    Ref<Object> collectButton;  // Takes the countdown's place.

    // The pending countdown call is cancelled first, so a card closed early gives no reward.
    // closed is reported either way.
    void close() {
        cancelCalls();
        object().destroy();
        if (listener.closed) listener.closed();
    }

private:
    // show sets listener and countdown after it has added the card, so this counts on running only
    // once the build function is done.
    void onCreate() override {
        if (listener.opened) listener.opened();
        if (countdown) count(secondsToReward);
    }

    // Each call shows one number and books the next step a second later: 5, 4, 3, 2, 1, then
    // reward after five seconds in all.
    void count(int left) {
        countdown->text = "Your reward in " + std::to_string(left);
        after(1, [this, left] { left > 1 ? count(left - 1) : reward(); });
    }

    // The reward is given as the countdown ends, not on the tap on Collect, which just closes the
    // card.
    void reward() {
        countdown->object().parent()->setActive(false);
        collectButton->setActive(true);
        if (listener.rewarded) listener.rewarded();
    }
};

Object& addFullScreenPage(Card& card, const Pitch& pitch, bool rewarded) {
    ui::tint(card.object(), "AdvertTint", 0, 0.88f);
    Object& page = ui::popup(card.object(), "AdvertPage", pitch.headline, {470, 660}, {0, 0, -1});
    page.add<ui::PopIn>();
    Object& spot = ui::group(page, "Spot", {0, 120});
    ui::turningRays(spot, 330);
    ui::pulse(ui::picture(spot, pitch.picture, {}, 170));
    ui::label(page, pitch.line, {0, -72}, ui::body(29, 360));
    Object& button = ui::buttonFace(page, "AdvertDone", rewarded ? "Collect" : "Continue", {0, -212});
    whenTapped(button, [&card] { card.close(); });
    if (rewarded) {
        card.countdown = ui::label(ui::panel(page, "ui/inset", {340, 84}, {0, -212}), "", {}, ui::outlined(34));
        card.collectButton = button;
        button.setActive(false);
    }
    return page;
}

Object& addView(Card& card, const Pitch& pitch, const AdvertRequest& request) {
    constexpr float margin = 16;
    const Vec2 size = request.size;
    // On a screen 960 high, a view 60 high gets (960 - 60) / 2 - 16 = 434. Its upper edge is then
    // at 464, which is 16 below the screen's top at 480.
    const float edge = (screenSize().y - size.y) / 2 - margin;
    const float y = request.position == AdvertPosition::Centre ? 0
                    : request.position == AdvertPosition::Top  ? edge
                                                               : -edge;
    Object& view = ui::touchable(ui::panel(card.object(), "ui/card", size, {0, y, 1}), size);
    if (request.kind == AdvertKind::Banner) {
        ui::picture(view, pitch.picture, {(size.y - size.x) / 2 + 6, 0}, size.y * 0.72f);
        ui::label(view, pitch.line, {14, 0}, {.size = 22, .fill = ui::ink, .maxWidth = size.x - size.y - 70});
    } else {
        ui::picture(view, pitch.picture, {0, 64}, 116);
        ui::label(view, pitch.headline, {0, -26}, ui::outlined(32));
        ui::label(view, pitch.line, {0, -86}, ui::body(22, 290));
    }
    return view;
}

// One showing of one pitch.
class HouseAdvert : public Advert {
public:
    HouseAdvert(Object& stage, AdvertRequest request, const Pitch& pitch)
        : stage_(stage), request_(std::move(request)), pitch_(pitch) {}

    bool canShow() const override { return !shown_; }

    void show(AdvertListener listener) override {
        // exchange sets the flag as it reads it, so a second call builds nothing and fails, even
        // after the first card is gone.
        if (std::exchange(shown_, true)) {
            if (listener.failed) listener.failed("The advert has been shown already");
            return;
        }
        // It holds locals by reference and moves the listener away, so it must run just once and
        // before show returns.
        const auto build = [&](Object& object) {
            addOverlayCamera(object, "AdvertCamera", advertOverlay);
            object.add<ModalPage>("advert", "AdvertClose").modal().lieAtDepth(advertOverlay.depth);
            Card& card = object.add<Card>();
            card.listener = std::move(listener);
            const bool rewarded =
                request_.kind == AdvertKind::Rewarded || request_.kind == AdvertKind::RewardedInterstitial;
            Object& face = isView() ? addView(card, pitch_, request_) : addFullScreenPage(card, pitch_, rewarded);
            whenTapped(ui::closeFace(face, "AdvertClose"), [&card] { card.close(); });
        };
        onScreen_ = instantiate({"Advert", build}, {}, stage_.get());
    }

    // Only Banner and Mrec cards go this way, and closed is not called for them. A full-screen
    // page stays until it is tapped shut.
    void hide() override {
        if (isView() && onScreen_) onScreen_->destroy();
    }

private:
    bool isView() const { return request_.kind == AdvertKind::Banner || request_.kind == AdvertKind::Mrec; }

    Ref<Object> stage_, onScreen_;
    AdvertRequest request_;
    const Pitch& pitch_;
    bool shown_ = false;
};

// Always has a card to give.
class HouseAdverts : public AdvertService {
public:
    void initialise(std::function<void()> done) override { done(); }

    void load(const AdvertRequest& request, Loaded done) override {
        // The count picks the pitch and then goes up: loads 0 to 3 give pitches 0, 1, 2 and 0
        // again. done is called before load returns.
        done(std::make_unique<HouseAdvert>(object(), request, pitches[loads_++ % pitches.size()]), {});
    }

    void openInspector() override {
        log::info("House adverts: {} loaded so far, and \"{}\" is next", loads_,
                  pitches[loads_ % pitches.size()].headline);
    }

private:
    std::size_t loads_ = 0;
};

}  // namespace

AdvertService& addHouseAdverts(Object& parent) {
    return parent.addChild("HouseAdverts").add<HouseAdverts>();
}

}  // namespace tarnwick
