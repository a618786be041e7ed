#pragma once

#include <array>

#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

// How far apart the rows of the requests popup stand.
inline constexpr float requestRowPitch = 1.05f;

// The objects that hold a popup's rows, by tab.
using TabAreas = std::array<Ref<Object>, 2>;

// Slides the friends or the requests popup in when it has been filled, and lets its open tab be dragged up and down.
class Scroll : public Component {
public:
    // Where a popup waits out of view: far enough up that its tint, three screens high, clears the top of the tallest
    // screen (540x1260) too, and takes no tap meant for what is on it.
    static constexpr float parkedY = 40;

    Ref<Camera> ScrollCamera;  // It shows the rows, clipped to their window.
    float ScrollSmoothFactor = 2;
    TabAreas ScrollAreas;
    bool IsRequestPopup = false;
    Vec2 BoundsInY{0};       // The lowest and highest y
    Ref<Object> ScrollArea;  // of the area that scrolls.

    // It is parked, not hidden, when it closes.
    void closed() { modal_.close(); }
    // Its overlay's: it lies over the map's pages, whenever they opened.
    void lieAtDepth(int depth) { modal_.lieAtDepth(depth); }

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { object().keepAcrossScenes(); }
    void onUpdate() override;
    void SetBoundsEventHandler(int current, Vec2 BoundsY);
    void PopupEventHandler();
    void RequestPopupEventHandler();
    void ClosePopupEventHandler();
    void CloseRequestPopupHandler();
    void open(Vec2 bounds);
    void OnScrollCamera();

    bool isDownInTouchArea = false;
    float tempY = 0;  // The pointer's y a step ago.
    // The map stays still under it, to the wheel and the keys too.
    Modal modal_{"friends list", {.holdsMap = true}, [this] { return pressButtonIn(object(), "ListClose"); }};
};

// The button of one tab.
class TabSelector : public Component {
public:
    static inline Event<int, Vec2> SetBoundsEvent;  // The tab that was opened, and how far it scrolls.

    TabAreas ScrollAreas;
    int CurrentArea = 0;
    bool IsRequestsPopup = false;

    // The popup's open tab, which need not be this one.
    int& openTab() const;

private:
    void onStart() override { localScale = object().localScale; }
    void onPointerDown() override;

    Vec3 localScale{1};
};

// A popup's close button. The requests popup is destroyed; the friends popup is kept for the next time.
class ClosePopup : public Component {
public:
    Ref<Object> Popup, ScrollCamera;
    bool IsRequestPopup = false;

    void HidePopup();
    void DestroyThis();

private:
    void onPointerDown() override;
};

// The requests popup's button, which sends or accepts according to the open tab.
class LivesHandler : public Component {
public:
    Sprite AcceptTexture;
    Ref<Label> BtnTex;

    static void SetTexture();

private:
    static inline Ref<LivesHandler> CurrentObj;

    void onStart() override;
    void onPointerTap() override;

    std::array<Sprite, 2> SendAcceptTexture;  // By tab.
};

}  // namespace tarnwick
