/*
 * Declares the controller that keeps the loaded adverts and the state needed to show them. The
 * Request calls fill the slots, the Show calls use what is in them, and the Is queries only read
 * them. Listeners follow progress through the events, which are shared by all the kinds and do not
 * say which kind raised them.
 */
#pragma once

#include <array>
#include <map>

#include "platform/scene/event.h"
#include "platform/services/advert_service.h"
#include "platform/time/clock.h"

namespace tarnwick {

// Holds one loaded advert of each kind from the advert service, shows them, and loads the next.
class AdController_Single : public Component {
public:
    using Callback = std::function<void()>;
    enum class AppState { Background, Foreground };

    static constexpr UtcTime APPOPEN_TIMEOUT = 4 * 3600;
    // Set by onCreate. The advert facade reaches the controller through this.
    static inline Ref<AdController_Single> instance;

    // Must be set before InitializeAds, a load or OpenAdInspector, which use it without a test.
    Ref<AdvertService> service;
    std::map<AdvertKind, std::string> units;  // What the service knows each kind by.
    Event<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdFailedToShowEvent;
    Event<> OnUserEarnedRewardEvent, OnAdClosedEvent;

    void InitializeAds(Callback onInit);

    // These two load only when there is nothing to show.
    void Request_Interstitials();
    void Request_RewardedAds();
    // Unlike the two above, this and the next two load without looking at the slot, so an advert
    // still waiting there is replaced.
    void RequestAndLoadInterstitialAd() { load({AdvertKind::Interstitial}); }
    void RequestAndLoadRewardedAd() { load({AdvertKind::Rewarded}); }
    void RequestAndLoadRewardedInterstitialAd() { load({AdvertKind::RewardedInterstitial}); }
    // The callback is kept until the advert is shown by ShowAppOpen, and runs when that showing
    // closes.
    void RequestAndLoadAppOpen(Callback onAdClosed);

    void ShowInterstitial();
    void ShowRewarded(Callback rewardCallback);
    void ShowRewardedInterstitial(Callback rewardCallback);
    void ShowAppOpen();

    void RequestAndShowBannerAd(AdvertPosition position, Vec2 size);
    // A hidden view stays loaded, but nothing here shows it again: the next request loads a fresh
    // one.
    void HideBanner() { takeDown(AdvertKind::Banner, false); }
    void DestroyBannerAd() { takeDown(AdvertKind::Banner, true); }
    void RequestAndShowMRECAd(AdvertPosition position);
    void HideMREC() { takeDown(AdvertKind::Mrec, false); }
    void DestroyMRECAd() { takeDown(AdvertKind::Mrec, true); }

    // The expiry starts at 0, so nothing counts as available until a load has set it.
    bool IsAppOpenAdAvailable() const { return canShow(AdvertKind::AppOpen) && wallClock() < appOpenExpireTime; }
    bool IsRewardedAdAvailable() const { return canShow(AdvertKind::Rewarded); }
    bool IsRewardedInterstitialAdAvailable() const { return canShow(AdvertKind::RewardedInterstitial); }
    bool IsBannerOnScreen() const { return slot(AdvertKind::Banner).onScreen; }
    bool IsMrecOnScreen() const { return slot(AdvertKind::Mrec).onScreen; }

    void OpenAdInspector() { service->openInspector(); }
    static void OnAppStateChanged(AppState state);
    static void PrintStatus(const std::string& text);

private:
    struct Slot {
        std::unique_ptr<Advert> held;
        bool onScreen = false;  // Of a view.

        // The exchange clears the flag and tells whether it was set, so a second call does
        // nothing. The flag may be true only while held is not null, which is why load and
        // takeDown hide before they reset.
        void hide() {
            if (std::exchange(onScreen, false)) held->hide();
        }
    };

    void onCreate() override;
    Slot& slot(AdvertKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
    const Slot& slot(AdvertKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
    bool canShow(AdvertKind kind) const { return slot(kind).held && slot(kind).held->canShow(); }
    void load(AdvertRequest request, Callback loaded = {});
    void show(AdvertKind kind, Callback closed = {}, Callback rewarded = {});
    void loadView(const AdvertRequest& request);
    void takeDown(AdvertKind view, bool destroy);

    // One slot per kind, indexed by the kind's value. The size relies on AppOpen having the
    // highest value in the enum.
    std::array<Slot, static_cast<std::size_t>(AdvertKind::AppOpen) + 1> slots_;
    UtcTime appOpenExpireTime = 0;
    Callback appOpenClosed_;
};

}  // namespace tarnwick
