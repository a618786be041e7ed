#pragma once

#include "support/stage.h"

namespace tarnwick {

// One component on an object of its own, set up by the test and already started.
template <class T>
class Rehearsal : public Stage {
public:
    explicit Rehearsal(const std::function<void(T&)>& setUp = {}, Settings settings = {})
        : Stage({}, std::move(settings)) {
        launch();
        const auto build = [&](Object& made) {
            T& added = made.add<T>();
            if (setUp) setUp(added);
        };
        object = instantiate({"Subject", build});
        subject = object->get<T>();
        step();
    }

    // Hides the object and shows it again.
    void showAgain() {
        object->setActive(false);
        object->setActive(true);
    }

    Ref<Object> object;
    Ref<T> subject;
};

}  // namespace tarnwick
