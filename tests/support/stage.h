#pragma once

#include "support/test_driver.h"

namespace tarnwick {

// A bare scene with a main camera, for trying components on their own:
//
//     Stage stage([](Object& root) { root.addChild("Wheel").add<rotateitt>(); });
//     stage.wait(1);
class Stage : public TestDriver {
public:
    explicit Stage(std::function<void(Object& root)> build = {}, Settings settings = {});
};

}  // namespace tarnwick
