#include "shell/screens/back_key.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "level/tutorial/help_manager.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "presentation/sound_player.h"
#include "shell/screens/pop_up_navigator.h"

namespace tarnwick {
namespace {

// The pages that the back key closes, by the close buttons that it stands in for. Only the page on top has one that
// a touch would reach; where two could be, the one that opens over the other comes first.
struct Closer {
    std::string_view button;
    void (*close)(Object& button) = input::tap;
};

// The skip page's refusal gives the level up: the key goes back to the offer instead.
void backToTheOffer(Object&) {
    RPlayer::playButtonClick();
    PopUpNavigator::obj->backFromSkipLevelBoard();
}

const std::array<Closer, 19> closers{{
    {"AdvertClose"},    {"PUR_Close"},
    {"LS_PUR_Close"},   {"Skip_Level_No", backToTheOffer},
    {"Boo_Conf_No"},    {"DiscriptPopupClose"},
    {"CancelBT"},       {"LivesClose"},
    {"FreeLivesClose"}, {"FreeDownloadClose"},
    {"ListClose"},      {"FBpopClose"},
    {"FBpopup_close"},  {"About_Close"},
    {"Setting_Close"},  {"Spin_Close"},
    {"ChallengeClose"}, {"BPClose"},
    {"TR_Close"},
}};

const Closer* topmost(Object*& button) {
    const Closer* found = nullptr;
    for (Collider* collider : findComponents<Collider>()) {
        Object& each = collider->object();
        const auto closer = std::ranges::find(closers, each.name, &Closer::button);
        if (closer != closers.end() && (!found || &*closer < found) && input::reachPoint(each)) {
            found = &*closer;
            button = &each;
        }
    }
    return found;
}

}  // namespace

bool closeTopmostPage() {
    // The help popup lies over the page that opened it.
    if (HelpManager* help = HelpManager::Instance(); help && help->isOpen()) {
        RPlayer::playButtonClick();
        help->dismiss();
        return true;
    }
    Object* button = nullptr;
    const Closer* closer = topmost(button);
    if (closer) closer->close(*button);
    return closer != nullptr;
}

}  // namespace tarnwick
