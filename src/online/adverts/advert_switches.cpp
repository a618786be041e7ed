/*
 * Fetches the advert switches when the component is created and copies them over the values set in
 * the scene. A failed fetch is logged and changes nothing.
 */
#include "online/adverts/advert_switches.h"

#include "platform/log.h"

namespace tarnwick {
namespace {

using Holder = RemoteConfigHandler;

// Pairs each remote key with the field it sets. Keys are matched exactly, and MrecAd is spelled
// differently from its field.
constexpr std::pair<const char*, bool Holder::*> remoteKeys[]{
    {"BannerAd", &Holder::BannerAd},     {"InterstitialAd", &Holder::InterstitialAd},
    {"RewardedAd", &Holder::RewardedAd}, {"RewardedInterstitialAd", &Holder::RewardedInterstitialAd},
    {"AppOpenAd", &Holder::AppOpenAd},   {"MrecAd", &Holder::MRECAd},
};

}  // namespace

void RemoteConfigHandler::onCreate() {
    if (Instance)
        object().destroy();
    else
        Instance = this;
    FetchConfigsAsync();
}

void RemoteConfigHandler::FetchConfigsAsync() {
    service->fetch(*this, [this](const SwitchService::Switches& fetched, const std::string& error) {
        if (error.empty())
            ApplyRemoteConfig(fetched);
        else
            log::debug("The advert switches could not be fetched: {}", error);
    });
}

void RemoteConfigHandler::ApplyRemoteConfig(const SwitchService::Switches& response) {
    fetched_ = response;
    isInitialized = true;
    // In test mode the answer is still stored and isInitialized still set, but the fields keep
    // their values.
    if (isTestMode) return;
    // The current value serves as the default, so a key missing from the answer leaves its switch
    // unchanged.
    for (const auto& [key, field] : remoteKeys) this->*field = LoadKeyValue(key, this->*field);
}

bool RemoteConfigHandler::LoadKeyValue(const std::string& key, bool defaultValue) const {
    const auto found = fetched_.find(key);
    return found != fetched_.end() ? found->second : defaultValue;
}

}  // namespace tarnwick
