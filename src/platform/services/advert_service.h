#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace tarnwick {

// The first two are views that lie over the game; the others fill the screen.
enum class AdvertKind { Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AdvertPosition { Bottom, Centre, Top };

struct AdvertRequest {
    static constexpr Vec2 bannerSize{480, 75};
    static constexpr Vec2 mrecSize{360, 300};

    AdvertKind kind;
    std::string unit;
    // Of a view. The size is in design pixels.
    AdvertPosition position = AdvertPosition::Bottom;
    Vec2 size{0};
};

// What a showing reports. Any of these may be empty.
struct AdvertListener {
    std::function<void()> opened, rewarded, closed;
    std::function<void(const std::string& error)> failed;
};

// A loaded advert, good for one showing. Only a view can be hidden; a full-screen advert runs to its end,
// even when this is destroyed.
class Advert {
public:
    virtual ~Advert() = default;
    virtual bool canShow() const = 0;
    virtual void show(AdvertListener listener) = 0;
    virtual void hide() = 0;
};

// Where adverts come from. Every completion is made on the main loop.
class AdvertService : public Component {
public:
    // The advert, or null and the reason.
    using Loaded = std::function<void(std::unique_ptr<Advert> advert, const std::string& error)>;

    virtual void initialise(std::function<void()> done) = 0;
    virtual void load(const AdvertRequest& request, Loaded done) = 0;
    // Tells a developer how the service is doing, in whatever way it has.
    virtual void openInspector() = 0;
};

}  // namespace tarnwick
