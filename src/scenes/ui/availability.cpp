#include "scenes/ui/availability.h"

#include "platform/scene/component.h"

namespace tarnwick::ui {
namespace {

constexpr float faint = 0.45f;

// Keeps its object's opacity in step with a condition.
class Availability : public Component {
public:
    explicit Availability(std::function<bool()> isOfUse) : isOfUse_(std::move(isOfUse)) {}

private:
    void onUpdate() override { object().opacity = isOfUse_() ? 1 : faint; }

    std::function<bool()> isOfUse_;
};

}  // namespace

Object& faintUnless(Object& button, std::function<bool()> isOfUse) {
    button.add<Availability>(std::move(isOfUse));
    return button;
}

}  // namespace tarnwick::ui
