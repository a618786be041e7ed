/*
 * Adds the services, overlays and level reader of the launch, and fills two tables of callbacks,
 * levelPages and pageRequests, through which play, the map and the social screens reach pages
 * without holding them. The callbacks find their page through a static pointer or accessor when
 * they are called, not when the tables are filled. The tables can therefore be set before a page
 * exists, and go on working when one scene's page gives way to another's.
 */
#include "level/tutorial/help_manager.h"
#include "level/tutorial/new_user_help.h"
#include "online/game_configs.h"
#include "online/game_services.h"
#include "platform/host/app.h"
#include "presentation/event_bus.h"
#include "presentation/loading_wheel.h"
#include "progress/count_timer.h"
#include "progress/events.h"
#include "progress/store_manager.h"
#include "rules/engine/level_pages.h"
#include "scenes/launch/overlays.h"
#include "scenes/level/level_reader.h"
#include "scenes/online/adverts.h"
#include "scenes/online/social.h"
#include "scenes/scenes.h"
#include "shell/map/target_board.h"
#include "shell/page_requests.h"
#include "shell/screens/exit_page.h"
#include "shell/screens/level_complete_page.h"
#include "shell/screens/loading.h"
#include "shell/screens/pop_up_navigator.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

void addConfiguration(Object& root) {
    Object& holder = root.addChild("gameConfigs");
    auto& configuration = holder.add<gameConfigs>();
    configuration.xmlPaths3 = app::settings().configUrl;
    configuration.backupLink = app::settings().backupConfigUrl;
    configuration.gameXML_ID = 1;
    configuration.testingBuild = false;
    configuration.adAppID.clear();
    configuration.gameName = "Tarnwick";
    configuration.caption = "Come and play Tarnwick";
    configuration.description = "Swap, match and pop your way through a sunny fruit garden.";
    configuration.shareIconLink.clear();
    // The wheel is built under the root, not under the holder, and comes back hidden; the
    // configuration keeps only its loader.
    configuration.AsyncLoaderObj = addLoadingWheel(root);
    holder.add<GameConfigs2015>();
    holder.add<GSConfig>();
}

// The bus by which a switch reaches whatever keeps sounds of its own. Events that nobody hears are normal here.
void addEventBus(Object& root) {
    auto& bus = root.addChild("EventManager").add<EventManager>();
    bus.allowWarningOutputs = false;
    bus.allowDebugOutputs = false;
}

// What play and its help may ask of the pages around them.
LevelPages pagesAround() {
    const auto navigator = [](void (PopUpNavigator::*page)()) {
        // Only the pointer to the member function is captured. The navigator is looked up at each
        // call, so a request made while there is none does nothing.
        return [page] {
            if (PopUpNavigator::obj) (*PopUpNavigator::obj.*page)();
        };
    };
    return {
        .closeMenus = navigator(&PopUpNavigator::closeMenus),
        .showLevelFail = navigator(&PopUpNavigator::ShowLevelFail),
        .showLevelComplete =
            [] {
                // Two steps need one navigator, so the test stands before both: the menus are
                // closed first, then the page is shown.
                if (!PopUpNavigator::obj) return;
                PopUpNavigator::obj->closeMenus();
                PopUpNavigator::obj->ShowLeveComplete();
            },
        .offerMoves = navigator(&PopUpNavigator::showNoMovesPop),
        .offerTime = navigator(&PopUpNavigator::showNoTimePop),
        .showCoinStore = navigator(&PopUpNavigator::ShowPurchasePage),
        .endHelp =
            [] {
                // The help pages and the help run are ended independently, so either may be absent
                // without keeping the other from ending.
                if (HelpManager* pages = HelpManager::Instance()) pages->dismiss();
                if (ButtonsHandler::mee) ButtonsHandler::mee->endRun();
            },
        .openHelpPage =
            [](const char* page) {
                if (HelpManager::Instance()) HelpManager::Instance()->StartHelp(page, false);
            },
        .pauseAMoment = [] { FBMainMenu::Instance().makeGamePause(); },
    };
}

// What the map and the social screens may ask of the pages that lie over them.
PageRequests pagesOverTheMap() {
    const auto exitPage = [](void (ExitPage::*page)()) {
        return [page] {
            if (ExitPage::Obj) (*ExitPage::Obj.*page)();
        };
    };
    return {
        .showQuitBoard = [] { QuitBoard::obj->ShowQuitBoard(); },
        .showLevelCompleteAfter = [](float delay) { LcAnim::Obj->after(delay, &LcAnim::ShowLevelCompletepage); },
        .showInviteOnly = exitPage(&ExitPage::ShowInviteOnly),
        .hideInviteOnly = exitPage(&ExitPage::HideInviteOnly),
        .showAskLives = exitPage(&ExitPage::ShowBGAskLives),
        .hideLoginPopup =
            [] {
                // The popup is hidden only if there is a board and an object named FBPOPUP is
                // found in the scene, so asking twice or too early is harmless.
                if (TargetBoard::obj && findObject("FBPOPUP")) TargetBoard::obj->HideFbPopup();
            },
        .showFriendsLoading =
            [](bool shown) {
                // The map and the level each have such a text of their own.
                Ref<Object> text;
                // The level's text is looked at second and so wins if both exist. With neither,
                // `text` stays empty and the request is dropped.
                if (TargetBoard::obj) text = TargetBoard::obj->loadingFrndsTxt;
                if (PopUpNavigator::obj) text = PopUpNavigator::obj->loadingFrndsTxt;
                if (text) text->setActive(shown);
            },
    };
}

}  // namespace

// Nothing here is seen by itself: these are the objects that last for the run. The level reader moves on at once.
void buildBootstrapScene(Object& root) {
    // Both tables are filled before the first object is added, so that a component which asks for
    // a page as it starts already finds the callbacks there.
    levelPages = pagesAround();
    pageRequests = pagesOverTheMap();
    addEventBus(root);
    // The listener is given a function instead of a number, so it reads the coins as they stand
    // when it asks, and not as they stood before the store manager was added.
    root.addChild("Listener").add<ListenerClass>().storedCoins = [] { return StoreManager::storedCoins(); };
    root.addChild("StoreManager").add<StoreManager>();
    addLevelReader(root);
    addConfiguration(root);
    root.addChild("CountTimer").add<CountTimer>();
    addFade(root);
    addLaunchBar(root);
    addSaveNotice(root);
    // The exit page is built first, as the argument, because the social hub needs a reference to
    // it.
    addSocialHub(root, addExitPage(root));
    addAdvertising(root);
}

}  // namespace tarnwick
