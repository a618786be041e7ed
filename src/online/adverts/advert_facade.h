#pragma once

#include "platform/render/label.h"
#include "platform/scene/event.h"
#include "platform/services/advert_service.h"
#include "platform/services/analytics_service.h"

namespace tarnwick {

// The game's one way to adverts. An advert is shown only while the network is reachable and its kind is switched on.
class AD_Wrapper : public Component {
public:
    static inline Ref<AD_Wrapper> instance;

    Ref<AnalyticsService> analytics;
    bool adsInitialized = false;
    bool showAppOpen = false;  // An app-open advert is loaded too.
    int interstitialCallCount = 0;
    bool isTestMode = false;  // ShowStatus writes into statusText.
    Ref<Label> statusText;
    Ref<Object> FakeLoading;

    void InitializeADS();

    void ShowInterstitial();
    // Ungated, and shows one only when the count of interstitials is a multiple of three.
    void Interstitial_LowEnd();
    void ShowAppOpen();
    // False when there was none to show.
    bool ShowRewarded(std::function<void()> actionOnCompleted);
    void ShowRewardedInterstitial(std::function<void()> actionOnCompleted);
    void ShowBanner(AdvertPosition position, Vec2 size = AdvertRequest::bannerSize);
    void HideBanner();
    void ShowMREC(AdvertPosition position);
    void HideMREC();
    void DestryMREC();
    void ShowStatus(const std::string& text);
    void ShowFakeLoading(bool thenInterstitial);

private:
    void onCreate() override;
    void OnAdsInitialized();
    void LoadAnalytics();
};

// Obtains the player's consent at launch, and then starts the adverts.
class GDPRAndATT : public Component {
public:
    enum class FirstLoadOption { GDPR, ATT };  // This platform offers only the first.

    Ref<ConsentService> consent;
    bool use_AdsFlowControl = false;  // Adverts wait for consent, however long that takes.
    FirstLoadOption firstLoadOption = FirstLoadOption::GDPR;
    bool isInitializationDone = false;

private:
    void onStart() override;
    void obtainConsent();
    void OnGDPRConsentGiven();
    void startAdvertiser();
};

// A screen that shows a medium rectangle while a bar fills.
class FakeLoading : public Component {
public:
    Ref<Object> fillSlider;  // Its x scale is the fill.
    float targetFillValue = 1;
    float fillingTime = 5;
    AdvertPosition RectBannerPosition = AdvertPosition::Centre;
    bool ShowInterOnDisable = false;
    Event<> Action;  // Raised at the end.

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    double fillStartTime = 0;
};

}  // namespace tarnwick
