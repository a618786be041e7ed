#pragma once

#include <string>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"

namespace tarnwick {

class FBFriendLevelSelection;

// The popup of the level-complete page that sets the player's score beside that of the friend whom they beat. Opening
// it sends that friend a notice through the push relay.
class LcFBShare : public Component {
public:
    static inline Ref<LcFBShare> Obj;
    static inline bool& IsFBscoreBeated = perRun(false);  // Leaving the level-complete page opens this popup instead.

    Ref<FBFriendLevelSelection> MyProfilepic;
    Ref<SpriteRenderer> FrndProfilepic;
    Ref<Label> MyscoreTxt, FrndScoreText, myName, beatedName;
    Ref<Object> FbPopup, FbBt, CloseBtn;  // The body, the share button and the close button.

    static constexpr float buttonScale = 2;

    void FBPopupTween();
    void ShowFBpopupLc(const std::string& score, const std::string& beatedname, const Sprite& beatedPic);
    // The token is the friend's; the name and the score are the player's.
    void sendPush(const std::string& histoken, const std::string& hisname, const std::string& hisscore,
                  const std::string& hislevel);
    // Goes on to the map.
    void FBpopupClose();

private:
    void onCreate() override;
    void HideFbPopTween();
    static void GotoLevelSelection();
};

}  // namespace tarnwick
