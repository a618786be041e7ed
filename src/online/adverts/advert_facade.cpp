/*
 * Decides when adverts may start and whether a given one may be shown, then passes the work to the
 * controller. At launch GDPRAndATT asks for consent and calls InitializeADS on the wrapper, which
 * requests the first adverts once the service is ready. After that most Show calls pass through
 * mayShow, which looks at the controller, the remote switches and the network. FakeLoading uses
 * the same wrapper to show a rectangle while its bar fills, and perhaps an interstitial
 * afterwards.
 */
#include "online/adverts/advert_facade.h"

#include <algorithm>

#include "online/adverts/advert_controller.h"
#include "online/adverts/advert_switches.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

constexpr const char* consentKey = "GDPRConsent";  // The consent step has been passed, whatever the answer.
constexpr const char* firstInstallKey = "FirstTimeUser";

// A reference to the static Ref and not a copy, so it follows whichever controller is current at
// the time of use.
const Ref<AdController_Single>& controller = AdController_Single::instance;

// The switch is chosen by a pointer to member: passing &RemoteConfigHandler::BannerAd reads
// BannerAd. A true result also means that the controller exists, so callers use it without another
// test.
bool mayShow(bool RemoteConfigHandler::*kind) {
    const RemoteConfigHandler* switches = RemoteConfigHandler::Instance.get();
    return controller && switches && switches->*kind && app::networkReachable();
}

}  // namespace

void AD_Wrapper::onCreate() {
    // The first wrapper stays the instance. A later one is not destroyed, but is not reached
    // through instance either.
    if (!instance) instance = this;
}

void AD_Wrapper::InitializeADS() {
    if (!controller) return;
    controller->InitializeAds([self = Ref<AD_Wrapper>(this)] {
        if (self) self->OnAdsInitialized();
    });
}

void AD_Wrapper::OnAdsInitialized() {
    adsInitialized = true;
    controller->Request_Interstitials();
    controller->Request_RewardedAds();
    if (!showAppOpen) return;
    // LoadAnalytics is called only from here, so the first-install event waits for an app-open
    // advert to close and is not logged while showAppOpen is off.
    controller->RequestAndLoadAppOpen([self = Ref<AD_Wrapper>(this)] {
        if (self) self->LoadAnalytics();
    });
}

void AD_Wrapper::LoadAnalytics() {
    // Without analytics the stored flag is left alone, so a later call can still log the event.
    // Once logged, the flag stops it from being logged again.
    if (!analytics || prefs().getInt(firstInstallKey) != 0) return;
    analytics->logEvent("App_First_Install");
    prefs().setInt(firstInstallKey, 1);
}

void AD_Wrapper::ShowInterstitial() {
    if (!mayShow(&RemoteConfigHandler::InterstitialAd)) return;
    // Counts the calls that pass the gate, whether or not an interstitial was ready.
    log::debug("Interstitial Call Count: {}", ++interstitialCallCount);
    controller->ShowInterstitial();
}

void AD_Wrapper::Interstitial_LowEnd() {
    // Reads the count without raising it: at 0, 3 or 6 the call goes through, at 1 or 2 it is
    // skipped, and repeating it at the same count gives the same result.
    if (controller && interstitialCallCount % 3 == 0)
        controller->ShowInterstitial();
    else
        log::debug("Skipped Interstitial");
}

void AD_Wrapper::ShowAppOpen() {
    if (mayShow(&RemoteConfigHandler::AppOpenAd)) controller->ShowAppOpen();
}

bool AD_Wrapper::ShowRewarded(std::function<void()> actionOnCompleted) {
    if (!mayShow(&RemoteConfigHandler::RewardedAd)) return false;
    // Asked before the call below, because showing or loading can change the answer. With nothing
    // held, that call still starts a load for next time.
    const bool available = controller->IsRewardedAdAvailable();
    controller->ShowRewarded(std::move(actionOnCompleted));
    return available;
}

void AD_Wrapper::ShowRewardedInterstitial(std::function<void()> actionOnCompleted) {
    if (mayShow(&RemoteConfigHandler::RewardedInterstitialAd))
        controller->ShowRewardedInterstitial(std::move(actionOnCompleted));
}

void AD_Wrapper::ShowBanner(AdvertPosition position, Vec2 size) {
    if (mayShow(&RemoteConfigHandler::BannerAd)) controller->RequestAndShowBannerAd(position, size);
}

void AD_Wrapper::HideBanner() {
    // The banner is destroyed and not merely hidden, whereas HideMREC leaves its advert loaded.
    if (controller) controller->DestroyBannerAd();
}

void AD_Wrapper::ShowMREC(AdvertPosition position) {
    if (mayShow(&RemoteConfigHandler::MRECAd)) controller->RequestAndShowMRECAd(position);
}

void AD_Wrapper::HideMREC() {
    if (controller) controller->HideMREC();
}

void AD_Wrapper::DestryMREC() {
    if (controller) controller->DestroyMRECAd();
}

void AD_Wrapper::ShowStatus(const std::string& text) {
    if (isTestMode && statusText) statusText->text = text;
}

void AD_Wrapper::ShowFakeLoading(bool thenInterstitial) {
    // The member FakeLoading hides the class of the same name, so the class has to be written with
    // its namespace.
    FakeLoading->get<tarnwick::FakeLoading>()->ShowInterOnDisable = thenInterstitial;
    FakeLoading->setActive(true);
}

void GDPRAndATT::onStart() {
    if (firstLoadOption == FirstLoadOption::GDPR)
        after(0, &GDPRAndATT::obtainConsent);
    else
        log::error("Select GDPR option as you are on android (ATT is for IOS only)");
    // Without flow control the adverts start after this delay even if the consent form is still
    // unanswered.
    if (!use_AdsFlowControl) after(3, &GDPRAndATT::startAdvertiser);
}

// A step that was passed while there was nothing to ask does not stand for an answer.
void GDPRAndATT::obtainConsent() {
    if (prefs().getInt(consentKey) == 1 && !consent->formRequired()) return OnGDPRConsentGiven();
    consent->showFormIfRequired([self = Ref<GDPRAndATT>(this)](const std::string& error) {
        // A failed form stores nothing and does not start the adverts, so the question is open
        // again at the next launch.
        if (!error.empty()) return log::error("The consent form failed: {}", error);
        // Stored before self is tested, so the step counts as passed even if this component is
        // gone by now.
        prefs().setInt(consentKey, 1);
        if (self) self->OnGDPRConsentGiven();
    });
}

void GDPRAndATT::OnGDPRConsentGiven() {
    log::debug("GDPR Consent Provided");
    after(1, &GDPRAndATT::startAdvertiser);
}

void GDPRAndATT::startAdvertiser() {
    // Both the consent and the delay in onStart can lead here, and only the first to arrive starts
    // the adverts.
    if (std::exchange(isInitializationDone, true)) return;
    log::debug("Initializing Advertiser...");
    if (AD_Wrapper::instance) AD_Wrapper::instance->InitializeADS();
}

void FakeLoading::onEnable() {
    fillSlider->localScale.x = 0;
    fillStartTime = gameTime();
    if (AD_Wrapper::instance) AD_Wrapper::instance->ShowMREC(RectBannerPosition);
}

void FakeLoading::onDisable() {
    if (AD_Wrapper::instance) AD_Wrapper::instance->HideMREC();
}

void FakeLoading::onUpdate() {
    // With fillingTime at 5, a game time 2 past the start gives 0.4, and from 5 on the result
    // stays at 1.
    const float progress = std::min(1.f, static_cast<float>(gameTime() - fillStartTime) / fillingTime);
    fillSlider->localScale.x = progress * targetFillValue;
    if (progress < 1) return;
    object().setActive(false);
    // Reached only with a full bar. Disabling the screen earlier hides the rectangle, but shows no
    // interstitial and raises no Action.
    if (ShowInterOnDisable && AD_Wrapper::instance) AD_Wrapper::instance->ShowInterstitial();
    Action.raise();
}

}  // namespace tarnwick
