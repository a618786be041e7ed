/*
 * Sets up advertising, consent and analytics under one holder that is kept across scenes, and
 * gives buttons a tap action and a brief note for when there is nothing to watch. addAdvertising
 * makes each service before the component that uses it; the one consent service goes both to the
 * analytics and to GDPRAndATT.
 */
#include "online/adverts/advert_controller.h"
#include "online/adverts/advert_facade.h"
#include "online/adverts/advert_switches.h"
#include "platform/host/app.h"
#include "presentation/sound_player.h"
#include "scenes/layers.h"
#include "scenes/online/adverts.h"
#include "scenes/ui/showcase.h"

namespace tarnwick {
namespace {

// Makes a call when its object is tapped.
class TapAction : public Component {
public:
    explicit TapAction(std::function<void()> call) : call_(std::move(call)) {}

private:
    void onPointerTap() override {
        RPlayer::playButtonClick();
        // The function must not be empty, since calling an empty std::function throws.
        call_();
    }

    std::function<void()> call_;
};

// Hides its object a little while after each showing.
class BriefNote : public Component {
    void onEnable() override {
        after(2.5f, [this] { object().setActive(false); });
    }
};

Object& addFakeLoading(Object& parent) {
    constexpr float barWidth = 360;
    Object& screen = addOverlayCamera(parent, "FakeLoading", fakeLoadingOverlay);
    screen.setActive(false);
    ui::tint(screen, "FakeLoadingTint", 0, 0.92f);
    ui::label(screen, "Loading...", {0, -220}, ui::outlined(32));
    ui::panel(screen, "ui/bar_track", {barWidth + 12, 34}, {0, -270});
    // The group sits at the bar's left end and the fill's middle lies half a bar to its right, so
    // scaling the group in x keeps the left edge in place. At half scale the fill runs from -180
    // to 0.
    Object& slider = ui::group(screen, "Slider", {-barWidth / 2, -270});
    ui::panel(slider, "ui/bar_fill", {barWidth, 22}, {barWidth / 2, 0});
    screen.add<FakeLoading>().fillSlider = slider;
    return screen;
}

}  // namespace

// Returns the face, so the call can be wrapped round the making of a button.
Object& whenTapped(Object& face, std::function<void()> call) {
    face.add<TapAction>(std::move(call));
    return face;
}

void addNoAdvertNote(Object& button) {
    Object& note = ui::panel(button, "ui/card", {400, 84}, {0, -118, -0.1f});
    note.name = "NoAdvert";
    ui::label(note, "Nothing to watch right now.\nPlease try again later.", {0, 3}, ui::body(23, 380));
    note.add<ui::PopIn>();
    note.add<BriefNote>();
    note.setActive(false);
}

void addAdvertising(Object& root) {
    Object& holder = addOverlayGroup(root, "Advertising", advertOverlay);
    holder.keepAcrossScenes();
    ConsentService& consent = addConsentForm(holder);

    auto& remote = holder.add<HttpSwitches>(app::settings().switchesUrl);
    auto& switches = holder.addChild("RemoteConfigHandler").add<RemoteConfigHandler>();
    switches.service = remote;
    switches.RewardedAd = true;  // The one kind that the player asks for.

    holder.addChild("AdController").add<AdController_Single>().service = addHouseAdverts(holder);

    auto& facade = holder.add<AD_Wrapper>();
    // Needs the consent service as well as the address, so the consent form has to be made before
    // this.
    facade.analytics = holder.add<HttpAnalytics>(app::settings().analyticsUrl, consent);
    facade.showAppOpen = true;
    facade.FakeLoading = addFakeLoading(holder);

    auto& step = holder.add<GDPRAndATT>();
    step.consent = consent;
    step.use_AdsFlowControl = true;
}

}  // namespace tarnwick
