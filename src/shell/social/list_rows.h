#pragma once

#include <array>
#include <string>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/event.h"
#include "shell/social/list_popup.h"

namespace tarnwick {

// The start of a name, never cut within a letter.
std::string firstLetters(const std::string& name, std::size_t count);
// Puts a picture of any size in the place of the one shown. No picture changes nothing.
void showPortrait(SpriteRenderer& frame, const Sprite& picture);

// A row of the friends popup.
class GetImage : public Component {
public:
    Ref<Label> NameText;
    Ref<SpriteRenderer> FriendImg;
    std::string ImageURL, Name, ID;
    bool IsAnInvite = false;
    bool IsSelected = false;
    bool IsExistedInAll = false;  // The row is in the all-friends tab.

    // Show the name, and the picture from its address or from the hub's cache.
    void LoadPictureEnumerator();
    void SetProfilePicture();

private:
    void SetDefaults();
};

// The tick of a friend's row.
class SelectThis : public Component {
public:
    Ref<GetImage> ParentDetails;
    Ref<Object> Tick;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { SelectFriendEventHandler(true); }
    void onPointerTap() override { SelectFriendEventHandler(!ParentDetails->IsSelected); }
    void SelectFriendEventHandler(bool isSelect);
    void SelectFriendsEventHandler(bool isSelect, bool isAppliedForAll);
};

// The button that ticks or unticks every row of the friends popup's open tab.
class SelectAllFriends : public Component {
public:
    static inline Event<bool, bool> SelectFriendsEvent;  // Whether to tick, and whether in the all-friends tab.

    std::array<bool, 2> ActiveTwoTabs{true, true};  // Every row is ticked, by tab.
    Ref<Label> SelectText;
    std::array<Sprite, 2> SelectDeselectTextures;  // The deselect-all look, then the select-all look.

private:
    void onEnable() override;
    void onDisable() override;
    void onPointerTap() override;
    void HandleSetBoundsEvent(int i);
    void show(const char* text, const Sprite& look);
};

// A row of the requests popup.
class Request : public Component {
public:
    static constexpr float pitch = requestRowPitch;

    Ref<Label> NameText, InfoText;
    Ref<SpriteRenderer> ProfilePic;
    bool IsSelected = false;
    bool IsExistedToSent = false;  // The row is in the send tab.
    std::string UserID, RequestID;

    // Enters the row in the hub's lists of what is ticked, or takes it out.
    void select(bool selected);
};

// The tick of a request's row.
class SelectRequest : public Component {
public:
    Ref<Request> ParentDetails;
    Ref<Object> Tick;

private:
    void onPointerTap() override;
};

}  // namespace tarnwick
