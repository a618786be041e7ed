#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace tarnwick {

// Shows a promoted game's picture on its object's renderer. The object's collider is switched on when there is one.
class PromotedPicture : public Component {
public:
    Vec2 frame{1};        // The picture is fitted into this size.
    Ref<Object> standIn;  // What is shown until then,
    Ref<Object> caption;  // and what, if anything, comes up with it.

protected:
    void download(const std::string& address);
};

// A tile of the more-games page, named after its index. It hides itself when created.
class TryitButton : public PromotedPicture {
public:
    std::size_t no = 0;

    void LoadImage();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerTap() override;
    void AfterClick();
    void hideFreeLivesBG();
};

// The more-games page. Each time it opens it shows a tile for each game that the configuration lists.
class MoreGamesList : public Component {
public:
    static inline bool& CanMoreGamesClick = perRun(true);

    std::vector<Ref<TryitButton>> tiles;
    Ref<Object> whenEmpty;

private:
    void onEnable() override;
    void showTiles();
};

// The promotion on the exit page.
class ExitPageImage : public PromotedPicture {
private:
    void onStart() override { after(0, &ExitPageImage::init); }
    void onPointerDown() override { after(0, &ExitPageImage::AfterClick); }
    void init();
    void AfterClick();
};

// The poster of the game that is offered as a free download.
class DownloadFreeGame : public PromotedPicture {
private:
    void onCreate() override;
};

// Tells the page hook that the level-complete page is up.
class BeforeLc : public Component {
private:
    void onStart() override { after(1, &BeforeLc::Delayadd); }
    void Delayadd();
};

}  // namespace tarnwick
