#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// The board that asks whether to give up the level. While it is up, only its own buttons answer.
class QuitBoard : public Component {
public:
    static inline Ref<QuitBoard> obj;

    void ShowQuitBoard();
    void HideQuitBoard();

private:
    void onStart() override;
};

}  // namespace tarnwick
