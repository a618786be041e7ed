#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

class Closeit;

// The map's lives button, which opens the lives page.
class Buttonlives : public Component {
public:
    static constexpr float pageScale = 0.8f;

    static inline Ref<Buttonlives> obj;

    Ref<Object> getmorelivesobj;  // The page.

    void ShowLifepage();
    // The page has begun to shrink away, and is no longer the back key's.
    void leaving() { modal_.leave(); }
    void closed() { modal_.close(); }

private:
    void onCreate() override;
    void onPointerDown() override;

    Modal modal_{"lives", {.holdsMap = true}, [this] { return pressButtonIn(*getmorelivesobj, "LivesClose"); }};
};

// The lives page's button that refills the lives for coins, or leads to the coin store when there are too few.
class RefillLives : public Component {
public:
    Ref<Closeit> closer;

private:
    void onPointerDown() override;
    void AfterClick();
    void ShowBuyCoins();

    Task pending_;
    HandOver toTheStore_{"lives page giving way to the coin store"};
};

// The close button of the lives page, which is its parent.
class Closeit : public Component {
public:
    // Closes the page on the way to the coin store.
    void BoardAnim();
    // A page on its way out takes no more presses: each way of leaving it has its own popup to follow.
    bool isClosing() const { return closing_.running(); }

private:
    void onPointerDown() override;
    void AfterAnim();
    void AfterAnimnew();
    void ShowMoreGames();

    Tween closing_;
};

// Opens the lives page when the map opens with no life left.
class randomFBPopup : public Component {
private:
    void onCreate() override;
};

}  // namespace tarnwick
