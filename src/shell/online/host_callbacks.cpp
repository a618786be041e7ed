/*
 * Connects the calls that the native host makes by name to the game's handlers, and does the
 * bookkeeping due at each start. Creation publishes the instance, keeps it across scenes and
 * subscribes every entry of one table; the start then ends an expired grant of free lives, fills
 * in missing first-run values and counts the opening. The handlers themselves mostly record an
 * outcome in the preferences, where later runs can read it.
 */
#include <algorithm>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/saturating.h"
#include "platform/storage/preferences.h"
#include "presentation/holders.h"
#include "progress/count_timer.h"

namespace tarnwick {
namespace {

using Text = const std::string&;

constexpr const char* signedInKey = "PGSSignedIn";
constexpr const char* grantHoursKey = "Limit";
constexpr const char* grantDefaultedKey = "VelmoCurrentVersion";

// The handler is a plain function pointer, so a lambda in the table cannot capture anything. Those
// that need an instance read mee when the call arrives, not when the table is built.
struct HostMethod {
    const char* name;
    void (*call)(Text argument);
};

// For host calls that are listed but need no action here.
void ignore(Text) {}

constexpr HostMethod hostMethods[]{
    {"authenticationSucceededEvent", GameConfigs2015::authenticationSucceededEvent},
    {"userSignedOutEvent", [](Text) { GameConfigs2015::userSignedOutEvent(); }},
    {"HandleauthenticationFailedEvent", GameConfigs2015::HandleauthenticationFailedEvent},
    {"finishedSharingEvent", GameConfigs2015::finishedSharingEvent},
    {"OnRateClicked", GameConfigs2015::OnRateClicked},
    {"SetSkipLevel", [](Text) { GameConfigs2015::SetSkipLevel(); }},
    {"moreGames", [](Text) { GameConfigs2015::moreGames(); }},
    {"installstore", [](Text) { gameConfigs::mee->installstore(); }},
    {"myreferrer", [](Text referrer) { GameConfigs2015::mee->myreferrer(referrer); }},
    {"OnEmail", [](Text address) { GameConfigs2015::mee->OnEmail(address); }},
    {"setMoreGames", [](Text) { GameConfigs2015::setMoreGames(); }},
    {"onMenuPageAdEvent", [](Text) { GameConfigs2015::onMenuPageAdEvent(); }},
    {"trythis", [](Text) { GameConfigs2015::trythis(); }},
    {"loadSnapshotFailedEvent", [](Text reason) { log::debug("The saved game did not load: {}", reason); }},
    {"saveSnapshotSucceededEvent", [](Text) { log::debug("The game was saved"); }},
    {"saveSnapshotFailedEvent", [](Text reason) { log::debug("The game was not saved: {}", reason); }},
    {"fbdone", ignore},
    {"onLevelCompletePageAdEvent", ignore},
    {"onLevelFailPageAdEvent", ignore},
    {"onIngamePageEvent", ignore},
    {"onOthersPageAdEvent", ignore},
};

// A grant of free lives lasts for a number of whole hours. One whose start cannot be read would never end.
void expireFreeLives() {
    constexpr UtcTime secondsPerHour = 3600;
    Preferences& stored = prefs();
    if (!stored.hasKey(CountTimer::freeLivesKey)) return;
    // The default of 24 hours is filled in only when neither key exists, so a length that is
    // already stored is not overwritten.
    if (!stored.hasKey(grantHoursKey) && !stored.hasKey(grantDefaultedKey)) {
        stored.setFloat(grantHoursKey, 24);
        stored.setFloat(grantDefaultedKey, 2.1f);
    }
    const std::optional<UtcTime> given = parseUtc(stored.getString(CountTimer::freeLivesKey));
    // With a limit of 24, a grant given 23 hours and 59 minutes ago stands, and one given 24 hours
    // ago is removed. An unreadable start falls through to the removal as well.
    if (given && static_cast<float>((wallClock() - *given) / secondsPerHour) < stored.getFloat(grantHoursKey)) return;
    stored.deleteKey(CountTimer::freeLivesKey);
    stored.deleteKey(grantHoursKey);
}

// Runs at every start, but writes only keys that are absent, so a returning player's coins and
// keys are left as they are.
void storeFirstRunValues() {
    constexpr std::pair<const char*, int> values[]{
        {GameEnums::Distance, 0}, {GameEnums::Coins, 10}, {GameEnums::Keys, 3}, {GameEnums::missionsUnlocked, 1}};
    for (const auto& [key, value] : values)
        if (!prefs().hasKey(key)) prefs().setInt(key, value);
}

}  // namespace

void GameConfigs2015::onCreate() {
    // Set before the subscriptions below, because several handlers reach the instance through it.
    mee = this;
    object().keepAcrossScenes();
    // Read before the key is written, so it is true only in the run that first stores the key.
    isNewUser = !prefs().hasKey("newuser");
    if (isNewUser) prefs().setString("newuser", "false");
    for (const auto& [name, call] : hostMethods) app::hostCall(name).subscribe(*this, call);
    // The switch must follow the host in every scene, also in those that have no shuffle banner to hear of it.
    CheckSkipLevelEvent.subscribe(*this, gameConfigs::applySkipSwitch);
    // A desktop has no native host to ask for the promotions.
    UpdateXMLEvent.subscribe(*this, [] {
        // This order matters: setMoreGames stores the picture folder from which onMenuPageAdEvent
        // then builds the poster's address.
        setMoreGames();
        onMenuPageAdEvent();
    });
}

void GameConfigs2015::onStart() {
    expireFreeLives();
    storeFirstRunValues();
    // A negative stored count is taken as 0, so -5 becomes 1, and a count at the top of the range
    // stays there instead of overflowing.
    prefs().setInt("gameOpenCount", saturatingAdd(std::max(prefs().getInt("gameOpenCount"), 0), 1));
}

// The argument names the player's account, so it stays out of the log.
void GameConfigs2015::authenticationSucceededEvent(const std::string& param) {
    log::debug("Signed in to the game services");
    prefs().setString(signedInKey, param);
}

void GameConfigs2015::userSignedOutEvent() {
    prefs().deleteKey(signedInKey);
}

void GameConfigs2015::HandleauthenticationFailedEvent(const std::string& obj) {
    log::debug("Authentication failed :: {}", obj);
    ShowLeaderBoardsOnSignIn = false;
    ShowAchievementsOnSignIn = false;
}

// An empty argument means that the sharing succeeded; any other text is an error and leaves the
// preference untouched.
void GameConfigs2015::finishedSharingEvent(const std::string& errorOrNull) {
    if (errorOrNull.empty()) prefs().setInt("gplussharedone", 1);
}

void GameConfigs2015::OnRateClicked(const std::string& clicked) {
    if (clicked == "yes") prefs().setString("rated", "true");
}

// Acts only through the event, which onCreate has tied to gameConfigs::applySkipSwitch.
void GameConfigs2015::SetSkipLevel() {
    CheckSkipLevelEvent.raise();
}

void GameConfigs2015::moreGames() {
    app::openUrl(gameConfigs::menuAdClickLink + "&referrer=tarnwick");
}

}  // namespace tarnwick
