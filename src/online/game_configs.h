#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "platform/time/clock.h"

namespace pugi {
class xml_document;
}

namespace tarnwick {

class AsyncLevelLoadingAnim;

// Fetches the remote configuration at launch, from the primary address, else the backup, else the built-in copy, and
// keeps it for the run. It also carries a few small services: the loading wheel, notices and the page hook.
class gameConfigs : public Component {
public:
    // The pages that runActions is told about.
    static constexpr const char* MENU_page = "menupage";
    static constexpr const char* INGAME_page = "ingamepage";
    static constexpr const char* LEVELCOMPLETE_page = "levelcompletpage";
    static constexpr const char* LEVELFAIL_page = "levelfailpage";
    static constexpr const char* OTHER_page = "otherspage";

    using Actions = std::vector<std::string>;

    static inline Ref<gameConfigs> mee;
    static inline bool& ForMobile = perRun(true);
    static inline bool& ismoreGamesShowing = perRun(false);  // The quit board is up.
    static inline bool& fromLocal = perRun(false);           // The built-in copy was used.
    static inline bool& skipSwitch = perRun(false);          // The offers have their skip-level buttons.
    // Seconds from the showing of a result page to its page hook.
    static inline float& LcAdDelay = perRun(1.3f);
    static inline float& LfAdDelay = perRun(0.7f);
    static inline std::string& CBAppID = perRun<std::string>();
    static inline std::string& CBSecretKey = perRun<std::string>();  // Never to be logged.
    static inline std::string& menuAdClickLink = perRun<std::string>();
    static inline std::string& gamePackageID = perRun<std::string>();
    // The advert actions of each page.
    static inline Actions& MENUfs = perRun<Actions>();
    static inline Actions& INGAMEfs = perRun<Actions>();
    static inline Actions& LEVELCOMPLETEfs = perRun<Actions>();
    static inline Actions& LEVELFAILfs = perRun<Actions>();
    static inline Actions& OTHERSfs = perRun<Actions>();

    std::string xmlPaths3, backupLink;  // The primary and the backup address.
    std::string xmlNameInResouse = "allcomman_ios";
    std::shared_ptr<pugi::xml_document> xmlDoc;  // Null until the first parse.
    int gameXML_ID = 0;                          // This game's element is "g" and this number.
    int AdDelayTimer = 90;
    std::string adAppID = "admobid";
    bool testingBuild = true;  // Pages get advert actions even where the document gives none.
    bool needAdRotation = false;
    std::string gameName = "yourgamename";
    std::string caption = "yourgame caption";
    std::string description = "yourgame description";
    std::string shareIconLink = "yourgame.png";
    Ref<AsyncLevelLoadingAnim> AsyncLoaderObj;

    // An attribute of the document's first element of that name. Nothing when the loader, the document, the element
    // or the attribute is missing.
    static std::optional<std::string> attribute(const std::string& element, const std::string& name);
    // The same of every element of that name, in order; empty where one lacks it.
    static std::vector<std::string> attributes(const std::string& element, const std::string& name);
    static bool hasElement(const std::string& element);
    // Sets skipSwitch from the document, unless that is silent about it.
    static void applySkipSwitch();
    // Sets skipSwitch when the document turns it on, and logs what it says. It never turns it off.
    static void turnOnSkipSwitch();

    // Applies a document, leaving each setting that it lacks or that does not read as it was; false when the text is no
    // configuration document at all, and nothing is applied.
    bool xmlparseNSetData(const std::string& wwwtext);
    void forlocalXML();

    static bool IsInternetON();
    void showAsyncLoader();
    // A short notice. It only reaches the log.
    static void jarToast(const std::string& msgg);
    static void AddLog(const std::string& text);

    // Report an install, and a click on a promoted game.
    void installstore();
    void clickstorePHP(const std::string& to, const std::string& typee);

    // Hooks for a host that has page adverts or notifications. This one has neither.
    void runActions(const std::string& /*actionn*/) {}
    void ScheduleNotificationForiOSWithMessage(const std::string& /*text*/, UtcTime /*fireDate*/) {}
    void ClearNotifications() {}

private:
    void onCreate() override;
    void onStart() override;
    void onSceneLoaded() override;
    void checkSceneValues();
    void loadBuiltInCopy();
    void loadBackupUrl();
    void fetchDocument(const std::string& address, std::function<void()> fallBack);
    void loadNextScene(float waitTime);
    void applyDocument();
    void applyPageKeys(const std::string& keys, const char* action);

    std::string textAsset;  // The built-in copy.
};

// What the native host talks to. It turns the host's calls into stored preferences and events, and keeps the
// first-run values and the count of launches.
class GameConfigs2015 : public Component {
public:
    static inline Ref<GameConfigs2015> mee;
    static inline bool& isNewUser = perRun(true);
    static inline bool& ShowLeaderBoardsOnSignIn = perRun(false);
    static inline bool& ShowAchievementsOnSignIn = perRun(false);

    static inline Event<> UpdateXMLEvent;       // The configuration has been read: time to refresh the level file.
    static inline Event<> CheckSkipLevelEvent;  // The host wants the skip-level switch read again.
    static inline Event<> ClaimedSuccessEvent;  // A promoted game was claimed.

    // The promoted games: the folder of their pictures, and each more-games tile's picture and link.
    static inline std::string& MoreGamesPngLocation = perRun<std::string>();
    static inline std::vector<std::string>& allMoregamesImgData = perRun<std::vector<std::string>>();
    static inline std::vector<std::string>& allMoregamesLinkData = perRun<std::vector<std::string>>();
    // The free game's poster and link.
    static inline std::string& DownLoadFreegameImg = perRun<std::string>();
    static inline std::string& DownLoadFreegameData = perRun<std::string>();
    // The games that may be offered for free lives, the one that is, and its poster.
    static inline std::vector<std::string>& allgamesData = perRun<std::vector<std::string>>();
    static inline std::string& currenGame = perRun<std::string>();
    static inline Sprite& newGamePic = perRun<Sprite>();

    // Raises UpdateXMLEvent, whatever the value.
    static void ShouldUpdateXML(bool /*value*/) { UpdateXMLEvent.raise(); }

    static void authenticationSucceededEvent(const std::string& param);
    static void userSignedOutEvent();
    static void HandleauthenticationFailedEvent(const std::string& obj);
    static void finishedSharingEvent(const std::string& errorOrNull);
    static void OnRateClicked(const std::string& clicked);
    static void SetSkipLevel();
    static void moreGames();

    // Read the promoted games from the configuration: those of the tiles and the poster, and those for free lives.
    static void setMoreGames();
    static void onMenuPageAdEvent();
    static void refreshNewGameData();
    // An identifier is "name/id". One without a "/" has no picture.
    static std::string getPngUrl(const std::string& identifier);
    static std::string getLinkToUrl(const std::string& identifier);
    // Notes that the player is off to install the offered game, and opens its store page, as trythis does.
    static void downLoadNewGame();
    static void trythis();

    // Report where this install came from, until that has once succeeded, and the player's e-mail address.
    void myreferrer(const std::string& myref);
    void OnEmail(const std::string& email);

private:
    void onCreate() override;
    void onStart() override;
    void referrerstore(const std::string& referrer);
    void storeEmail(const std::string& email);
    static void loadImage(const std::string& address);

    bool processingRef = false;
};

}  // namespace tarnwick
