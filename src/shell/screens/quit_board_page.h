#pragma once

#include "platform/scene/component.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

// The board that asks whether to give up the level. While it is up, only its own buttons answer.
class QuitBoard : public Component {
public:
    static inline Ref<QuitBoard> obj;

    void ShowQuitBoard();
    void HideQuitBoard();
    // Its overlay's: it lies over the level's pages, whenever they opened.
    void lieAtDepth(int depth) { modal_.lieAtDepth(depth); }

private:
    void onStart() override;

    // The key that asked the question withdraws it.
    Modal modal_{"quit board", {.pausesPlay = true}, [] { return withdrawTheQuestion(); }};
    static bool withdrawTheQuestion();
};

}  // namespace tarnwick
