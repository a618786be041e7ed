/*
 * Takes each kind of advert through loading, showing and removal, using one slot per kind. Loads
 * and take-downs are put off with after(0), while a showing acts at once on the advert its slot
 * holds. Results come back through callbacks that raise the controller's events first and then run
 * what the caller passed in. Banner and MREC adverts go through loadView, which shows them as soon
 * as they arrive; the other kinds wait in their slots for a Show call.
 */
#include "online/adverts/advert_controller.h"

#include "platform/log.h"

namespace tarnwick {
namespace {

const char* nameOf(AdvertKind kind) {
    // Indexed by the value of the kind, so the order here must match that of AdvertKind, and a
    // kind added there needs a name here.
    constexpr std::array names{"Banner", "MREC", "Interstitial", "Rewarded", "Rewarded interstitial", "App Open"};
    return names[static_cast<std::size_t>(kind)];
}

}  // namespace

void AdController_Single::onCreate() {
    // The newest controller takes over and the object of the earlier one is destroyed. AD_Wrapper
    // does the reverse and keeps the first.
    if (instance) instance->object().destroy();
    instance = this;
}

void AdController_Single::InitializeAds(Callback onInit) {
    after(0, [this, onInit = std::move(onInit)] { service->initialise(onInit); });
}

// Loads wait for the next step, so that an advert is never destroyed from within one of its own callbacks.
void AdController_Single::load(AdvertRequest request, Callback loaded) {
    const AdvertKind kind = request.kind;
    PrintStatus(fmt::format("Requesting {} ad.", nameOf(kind)));
    // A kind that has no entry in units gets an empty one, because operator[] inserts it.
    request.unit = units[kind];
    // The answer may come after the controller is gone, so it holds a Ref and tests it. An advert
    // that arrives too late is dropped with the parameter that owns it.
    const auto hold = [self = Ref<AdController_Single>(this), kind, loaded](std::unique_ptr<Advert> advert,
                                                                            const std::string& error) {
        if (!self) return;
        if (!advert) {
            PrintStatus(fmt::format("{} ad failed to load with error: {}", nameOf(kind), error));
            return self->OnAdFailedToLoadEvent.raise();
        }
        PrintStatus(fmt::format("{} ad loaded.", nameOf(kind)));
        // Stored before the event and the callback run, because the callback from loadView shows
        // the advert straight out of the slot.
        self->slot(kind).held = std::move(advert);
        self->OnAdLoadedEvent.raise();
        if (loaded) loaded();
    };
    after(0, [this, request, hold] {
        // The view must be hidden while held still points to it. The old advert goes before the
        // new one is requested, so a load that fails does not bring it back.
        slot(request.kind).hide();
        slot(request.kind).held.reset();
        service->load(request, hold);
    });
}

void AdController_Single::show(AdvertKind kind, Callback closed, Callback rewarded) {
    // A showing may outlast this controller.
    const auto relay = [self = Ref<AdController_Single>(this), kind](const char* what, Event<>& event, Callback then) {
        // The event is captured by reference and is a member of this controller, so self has to be
        // tested before the event is touched.
        return [self, kind, what, &event, then] {
            if (!self) return;
            PrintStatus(fmt::format("{} ad {}.", nameOf(kind), what));
            event.raise();
            if (then) then();
        };
    };
    // The slot must hold an advert here. Callers either test for one first or, like loadView, run
    // just after a load has filled the slot.
    slot(kind).held->show(
        {.opened = relay("opening", OnAdOpeningEvent, {}),
         .rewarded = relay("granted its reward", OnUserEarnedRewardEvent, std::move(rewarded)),
         .closed = relay("closed", OnAdClosedEvent, std::move(closed)),
         .failed = [tell = relay("failed to show", OnAdFailedToShowEvent, {})](const std::string& error) {
             PrintStatus(error);
             tell();
         }});
}

void AdController_Single::Request_Interstitials() {
    if (canShow(AdvertKind::Interstitial)) return;
    log::debug("Request Interstitial");
    RequestAndLoadInterstitialAd();
}

void AdController_Single::Request_RewardedAds() {
    if (canShow(AdvertKind::Rewarded)) return;
    log::debug("Request_rewardedAd");
    RequestAndLoadRewardedAd();
}

void AdController_Single::RequestAndLoadAppOpen(Callback onAdClosed) {
    appOpenClosed_ = std::move(onAdClosed);
    // The lifetime counts from the end of the load, not from the request. With APPOPEN_TIMEOUT at
    // 14400, an advert loaded at clock value 1000 is available while the clock is below 15400.
    load({AdvertKind::AppOpen}, [this] { appOpenExpireTime = wallClock() + APPOPEN_TIMEOUT; });
}

void AdController_Single::ShowInterstitial() {
    // Closing this interstitial requests the next. When none can be shown, the call shows nothing
    // and only starts a load for a later one.
    if (canShow(AdvertKind::Interstitial))
        return show(AdvertKind::Interstitial, [this] { RequestAndLoadInterstitialAd(); });
    log::debug("Load Interstitial");
    Request_Interstitials();
}

void AdController_Single::ShowRewarded(Callback rewardCallback) {
    // With no advert held, rewardCallback is dropped without being run, and a load is started
    // instead.
    if (slot(AdvertKind::Rewarded).held)
        return show(
            AdvertKind::Rewarded, [this] { RequestAndLoadRewardedAd(); }, std::move(rewardCallback));
    log::error("Rewarded ad is not ready yet.");
    Request_RewardedAds();
}

void AdController_Single::ShowRewardedInterstitial(Callback rewardCallback) {
    if (!slot(AdvertKind::RewardedInterstitial).held) return PrintStatus("Rewarded interstitial ad is not ready yet.");
    show(AdvertKind::RewardedInterstitial, {}, std::move(rewardCallback));
    RequestAndLoadRewardedInterstitialAd();
}

void AdController_Single::ShowAppOpen() {
    if (IsAppOpenAdAvailable()) show(AdvertKind::AppOpen, appOpenClosed_);
}

void AdController_Single::RequestAndShowBannerAd(AdvertPosition position, Vec2 size) {
    loadView({.kind = AdvertKind::Banner, .position = position, .size = size});
}

void AdController_Single::RequestAndShowMRECAd(AdvertPosition position) {
    loadView({.kind = AdvertKind::Mrec, .position = position, .size = AdvertRequest::mrecSize});
}

void AdController_Single::loadView(const AdvertRequest& request) {
    load(request, [this, kind = request.kind] {
        // Slot::hide() goes by this flag, so it is set along with the showing and cleared when the
        // view reports that it has closed.
        slot(kind).onScreen = true;
        show(kind, [this, kind] { slot(kind).onScreen = false; });
    });
}

void AdController_Single::takeDown(AdvertKind view, bool destroy) {
    after(0, [this, view, destroy] {
        // Hiding calls through held, so it comes before the reset. Without destroy the advert
        // stays in its slot, loaded but off the screen.
        slot(view).hide();
        if (destroy) slot(view).held.reset();
    });
}

void AdController_Single::OnAppStateChanged(AppState state) {
    log::debug("App State is {}", state == AppState::Foreground ? "Foreground" : "Background");
}

void AdController_Single::PrintStatus(const std::string& text) {
    log::debug("{}", text);
}

}  // namespace tarnwick
