#pragma once

#include "platform/services/switch_service.h"

namespace tarnwick {

// Which kinds of advert may be shown: as the scene says at first, and as the remote switches say once they arrive.
class RemoteConfigHandler : public Component {
public:
    static inline Ref<RemoteConfigHandler> Instance;

    Ref<SwitchService> service;
    bool BannerAd = false;
    bool InterstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool AppOpenAd = false;
    bool MRECAd = false;
    bool isTestMode = false;     // What is fetched is ignored.
    bool isInitialized = false;  // A fetch has succeeded.

    bool CanShowBannerAd() const { return BannerAd; }
    bool CanShowInterstitialAd() const { return InterstitialAd; }
    bool CanShowRewardedAd() const { return RewardedAd; }
    bool CanShowRewardedInterstitialAd() const { return RewardedInterstitialAd; }
    bool CanShowAppOpenAd() const { return AppOpenAd; }
    bool CanShowMRECAd() const { return MRECAd; }

private:
    void onCreate() override;
    void FetchConfigsAsync();
    void ApplyRemoteConfig(const SwitchService::Switches& response);
    bool LoadKeyValue(const std::string& key, bool defaultValue) const;

    SwitchService::Switches fetched_;
};

}  // namespace tarnwick
