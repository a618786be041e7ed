/*
 * Moves a pointer over boxes on a stage and compares the events that reach them. Each box carries
 * a listener that adds its object's name and the event to one shared list, so the order across
 * objects is checked too. Boxes are placed from the centre of the screen: the touch at {270, 480}
 * meets a box at {0, 0}.
 */
#include <gmock/gmock.h>

#include "scenes/ui/widgets.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Picking : public testing::Test {
protected:
    // Writes down what the pointer does to its object.
    class Listener : public Component {
    public:
        explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}

    private:
        void note(const char* what) { heard_.push_back(object().name + " " + what); }
        void onPointerEnter() override { note("enter"); }
        void onPointerDown() override { note("down"); }
        void onPointerTap() override { note("tap"); }
        void onPointerUp() override { note("up"); }

        std::vector<std::string>& heard_;
    };

    Object& box(std::string name, ui::Place at, Vec2 size = {40, 40}) {
        Object& object = ui::touchable(ui::group(sceneRoot(), std::move(name), at), size);
        object.add<Listener>(heard);
        stage.step();
        return object;
    }

    // Declared before the stage, which is therefore destroyed first: the listeners on it hold a
    // reference to this list.
    std::vector<std::string> heard;
    Stage stage;
};

TEST_F(Picking, TheNearestShownColliderTakesTheTouch) {
    box("near", {0, 0, -1});
    box("far", {0, 0, 5});
    box("hidden", {0, 0, -2}).setActive(false);
    box("collapsed", {0, 0, -3}).setScale(0);
    stage.touch({270, 480});

    EXPECT_THAT(heard, ElementsAre("near enter", "near down", "near tap", "near up"));
    EXPECT_THROW(stage.tap("far"), DriverError);
}

TEST_F(Picking, AFastDragEntersEveryColliderThatItCrossesAndIsNoTap) {
    box("a", {-200, 0});
    box("b", {0, 0}, {10, 40});
    box("c", {200, 0});
    // The drag runs from the middle of a to the middle of c, across b, which is only ten wide. The
    // release goes to a, where the press began.
    stage.drag({70, 480}, {470, 480}, 1);
    EXPECT_THAT(heard, ElementsAre("a enter", "a down", "b enter", "c enter", "a up"));
}

TEST_F(Picking, ALaterCameraGoesFirstButOnlyWithinItsViewport) {
    box("page", {0, 0, -50}, {540, 960});
    box("row", {0, 0}, {2000, 2000}).setLayer(11);
    auto& list = sceneRoot().addChild("List camera").add<Camera>();
    list.layers = layerBit(11);
    list.depth = 1;
    // A centre and a size, as fractions of the screen: 0.75 ± 0.25 of 960 covers y from 480 to
    // 960, so 700 lies inside and 300 outside.
    list.viewport = {{0.5f, 0.75f}, {1, 0.5f}};
    stage.step();

    EXPECT_EQ(input::objectAt({270, 700})->name, "row");
    EXPECT_EQ(input::objectAt({270, 300})->name, "page");
}

}  // namespace
}  // namespace tarnwick
