#pragma once

#include <deque>
#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/scene.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

class PieceDefinition;

// The popup of help pages. It slides in, shows a queue of pages one at a time, and pauses the game meanwhile.
class HelpManager : public Component {
public:
    // The mock board of the demonstrations: its pitch, its left column and the scale of its pieces.
    static constexpr float Distance = 2.45f;
    static constexpr float MakeItCenterVal = -4.9f;
    static constexpr Vec3 DefaultScale{1.9f, 1.9f, 1};

    // Null in a scene that has none.
    static HelpManager* Instance();
    static inline Event<float> HelpHiddenEvent;  // The popup slides away, taking that many seconds.

    std::vector<Template> HelpPrefabs;  // Page n is entry n - 1.
    Ref<Object> ContinueBtn, HelpBG, Tint;
    int CurrentHelpNo = 1;
    std::vector<Ref<PieceDefinition>> PiecesTypes;  // The scene's piece kinds, in table order.

    // Queues the pages of a list such as "1#2#7", and shows the first.
    void StartHelp(std::string_view HelpNos, bool needHelpBG);
    // `isOffHelp` says that the popup has yet to slide in.
    void createHelp(int helpNo, bool isOffHelp);
    void ShowHelpPopup();
    // Goes on to the next page, or closes the popup after the last.
    void HideHelpPopup();
    // Closes the popup if it is open, whatever pages are left.
    void dismiss();

    bool isOpen() const { return page_ || coming_.pending(); }

private:
    static inline Ref<HelpManager> _instance;

    void onCreate() override;
    bool hasPage(int helpNo) const { return helpNo >= 1 && helpNo <= std::ssize(HelpPrefabs); }
    void showNext(bool isOffHelp);
    void showPage(int helpNo);

    Vec3 defaultPos{0};  // Where the popup is parked.
    std::deque<int> currentLevelHelps;
    bool NeedHelpBG = true;
    Ref<Object> page_;
    Task coming_;
    // The back key closes the whole of it, however many pages are queued.
    bool backKey();
    Modal modal_{"help", {.pausesPlay = true}, [this] { return backKey(); }};
};

// The popup's continue button.
class HelpContinue : public Component {
    void onPointerDown() override;
};

}  // namespace tarnwick
