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

private:
    void onStart() override;

    // The back key withdraws the question itself (ExitPage).
    Modal modal_{"quit board", {.pausesPlay = true}};
};

}  // namespace tarnwick
