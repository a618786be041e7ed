#include <gtest/gtest.h>

#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

// A window is drawn again only when its picture would look different, and slow motion at a third of the rate.
TEST(Drawing, AFrameIsDrawnWhenItWouldLookDifferent) {
    Object* box = nullptr;
    Label* label = nullptr;
    Stage stage([&](Object& root) {
        box = &root.addChild("Box");
        box->add<SpriteRenderer>(Sprite::solid()).size = Vec2{1, 1};
        label = &root.addChild("Words").add<Label>("Hello");
    });
    Window window(stage.runtime(), Window::Kind::Offscreen);
    window.draw(false);
    const float pixel = 2 * Camera::main()->orthographicSize / screenSize().y;

    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<bool> drawn;  // In the frames that follow.
        bool everyFrame = false;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}, {false, false, false}},
        {"a tenth of a pixel", [&] { box->localPosition.x += pixel / 10; }, {false, false, false}},
        {"a nudge of two pixels", [&] { box->localPosition.x += 2 * pixel; }, {true, false}},
        {"a steady two pixels a frame", [&] { box->localPosition.x += 2 * pixel; }, {true, true, true}, true},
        {"a drift of half a pixel a frame",
         [&] { box->localPosition.x += pixel / 2; },
         {false, false, true, false, false, true},
         true},
        {"a colour a step darker", [&] { box->get<SpriteRenderer>()->color.r -= 1 / 255.f; }, {false}},
        {"a colour half darker", [&] { box->get<SpriteRenderer>()->color.r = 0.5f; }, {true}},
        {"a new text", [&] { label->text = "World"; }, {true}},
        {"a hidden object", [&] { box->setActive(false); }, {true}},
    };
    for (const Case& each : cases) {
        window.draw();
        for (std::size_t frame = 0; frame < each.drawn.size(); ++frame) {
            if (frame == 0 || each.everyFrame) each.make();
            const std::int64_t before = window.painted().first;
            window.draw(false);
            EXPECT_EQ(window.painted().first > before, each.drawn[frame]) << each.change << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace tarnwick
