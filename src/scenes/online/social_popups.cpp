/*
 * Builds the friends popup and the requests popup from one frame, told apart by a ListKind, and
 * hands them to FBMainMenu. buildListPopup lays out the window of rows first, since the tabs and
 * the close button take the scroll areas and the camera that addWindow stores in Scroll. Only the
 * friends popup is built at once; the hub gets the other as a template, along with the builders of
 * both kinds of row. The last functions add the buttons for friends, sharing and messages.
 */
#include "scenes/layers.h"
#include "scenes/online/social.h"
#include "shell/screens/exit_page.h"
#include "shell/social/list_popup.h"
#include "shell/social/list_rows.h"
#include "shell/social/social_hub.h"

namespace tarnwick {
namespace {

constexpr Vec2 pageSize{490, 730};
constexpr Vec2 windowSize{420, 428};  // Through which the rows are seen.
constexpr float windowY = -6;
constexpr float buttonsY = -280;

// What tells the two popups apart.
struct ListKind {
    bool requests;
    const char* title;
    std::array<const char*, 2> tabs;
    std::array<const char*, 2> whenEmpty;
    // A friend's card is 200 wide, so at x 102 it covers 2 to 202 and leaves the left half of the
    // window free. A request's card is 404 wide and sits in the middle.
    Vec2 firstRow;  // From the middle of the window.
    Overlay rows;
};

constexpr ListKind friendsList{.requests = false,
                               .title = "Friends",
                               .tabs = {"All friends", "Playing"},
                               .whenEmpty = {"No friends here yet.", "None of your friends plays yet."},
                               .firstRow = {102, 178},
                               .rows = friendRowsOverlay};
constexpr ListKind requestsList{.requests = true,
                                .title = "Messages",
                                .tabs = {"Requests", "Gifts"},
                                .whenEmpty = {"Nobody is asking for a life.", "No gifts are waiting."},
                                .firstRow = {0, 171},
                                .rows = requestRowsOverlay};

// Lights a tab while it is open, and says so when it has no rows.
class TabLook : public Component {
public:
    Ref<TabSelector> tab;
    Ref<SpriteRenderer> face;
    Ref<Object> emptyNotice;

private:
    // Run as an update, so it notices a change of tab, and rows that come or go, without being
    // told. The face is assigned only when it differs. A closed tab's notice is hidden even if its
    // area is empty, as both notices lie in the same place.
    void onUpdate() override {
        const bool open = tab->openTab() == tab->CurrentArea;
        if (const Sprite& look = open ? on_ : off_; face->sprite != look) face->sprite = look;
        emptyNotice->setActive(open && tab->ScrollAreas[tab->CurrentArea]->ownedChildren().empty());
    }

    Sprite on_{"ui/tab_on"}, off_{"ui/tab_off"};
};

// Gives the friends popup a plain way out in place of buttons that have nobody to act on.
class FriendButtons : public Component {
public:
    Ref<Object> forRows, wayOut;

private:
    void onCreate() override {
        // The lists are looked at anew at each event. One friend in either list is enough to keep
        // the row buttons; only when both are empty does the way out replace them.
        FBMainMenu::PopupEvent.subscribe(*this, [this] {
            const bool empty = FBMainMenu::PlayingFriends.empty() && FBMainMenu::InvitableFriends.empty();
            forRows->setActive(!empty);
            wayOut->setActive(empty);
        });
    }
};

TextStyle leftAligned(float size, float maxWidth) {
    return {.size = size, .fill = ui::ink, .align = Align::Left, .maxWidth = maxWidth};
}

template <class Selector, class Row>
void addTick(Row& row, float x, float width) {
    // The touch area is 16 wider than the box: 50 for a box of 34, and 60 for one of 44.
    Object& box = ui::touchable(ui::picture(row.object(), "ui/checkbox", {x, 0, -0.1f}, width), Vec2{width + 16});
    auto& selector = box.add<Selector>();
    selector.ParentDetails = row;
    selector.Tick = ui::picture(box, "ui/tick", {2, 2}, width);
}

void buildFriendRow(Object& object) {
    auto& row = object.add<GetImage>();
    ui::panel(object, "ui/card", {200, 62});
    row.FriendImg = ui::picture(object, "icons/avatar", {-68, 1}, 42).get<SpriteRenderer>();
    // The text starts at -42 and may run for 88, to 46, which keeps it clear of the tick box that
    // begins at 70 - 17 = 53.
    row.NameText = ui::label(object, "", {-42, 1}, leftAligned(21, 88));
    addTick<SelectThis>(row, 70, 34);
}

void buildRequestRow(Object& object) {
    auto& row = object.add<Request>();
    ui::panel(object, "ui/card", {404, 80});
    row.ProfilePic = ui::picture(object, "icons/avatar", {-158, 1}, 56).get<SpriteRenderer>();
    row.NameText = ui::label(object, "", {-118, 15}, leftAligned(26, 230));
    row.InfoText = ui::label(object, "", {-118, -13}, leftAligned(20, 230));
    addTick<SelectRequest>(row, 160, 44);
}

void addWindow(Object& page, const ListKind& kind, Scroll& scroll) {
    // Ten larger than the window, which leaves a rim of 5 on each side.
    ui::panel(page, "ui/inset", windowSize + Vec2{10}, {0, windowY});
    Object& window = addOverlayGroup(ui::group(page, "Window", {0, windowY}), "Rows", kind.rows);
    ui::touchable(ui::group(window, "DragSurface", {0, 0, 10}), windowSize).tag = "Scroll";
    Object& firstRow = ui::group(window, "FirstRow", {kind.firstRow.x, kind.firstRow.y});
    // The areas share one origin, that of the first row, so the rows of either tab begin at the
    // same place.
    for (Ref<Object>& area : scroll.ScrollAreas) area = firstRow.addChild("ScrollArea");
    Camera& camera = addWindowCamera(window, "ScrollCamera", kind.rows, {{0, windowY}, windowSize});
    // Off to begin with, so the window shows no rows until something turns the camera on.
    camera.object().setActive(false);
    scroll.ScrollCamera = camera;
}

void addTab(Object& page, const ListKind& kind, int index, const TabAreas& areas) {
    constexpr Vec2 size{196, 56};
    Object& face = ui::touchable(ui::panel(page, "ui/tab_off", size, {index == 0 ? -102.f : 102.f, 240, -0.1f}), size);
    face.name = kind.tabs[index];
    ui::label(face, kind.tabs[index], {}, ui::outlined(25));
    auto& tab = face.add<TabSelector>();
    tab.ScrollAreas = areas;
    // This is the area that the tab stands for, not the one now open; TabLook compares it with
    // openTab().
    tab.CurrentArea = index;
    tab.IsRequestsPopup = kind.requests;

    Object& notice = ui::group(page, "EmptyNotice", {0, windowY});
    ui::picture(notice, kind.requests ? "icons/messages" : "icons/friends", {0, 44}, 120);
    ui::label(notice, kind.whenEmpty[index], {0, -54}, ui::body(26));
    auto& look = face.add<TabLook>();
    look.tab = tab;
    look.face = face.get<SpriteRenderer>();
    look.emptyNotice = notice;
}

// Reads the camera through scroll, so addWindow must have run before. The button is handed back so
// that calls can be nested.
Object& closesPopup(Object& button, const Scroll& scroll) {
    auto& close = button.add<ClosePopup>();
    close.Popup = scroll.object();
    close.ScrollCamera = scroll.ScrollCamera->object();
    close.IsRequestPopup = scroll.IsRequestPopup;
    return button;
}

// Gives the page, which has yet to get its buttons.
Object& buildListPopup(Object& popup, const ListKind& kind) {
    // The frame borrows the camera that is always there, and lies behind the fade.
    popup.setLayer(sceneChangeOverlay.layer);
    popup.setUnitsPerPixel(mapUnitsPerPixel);
    auto& scroll = popup.add<Scroll>();
    scroll.IsRequestPopup = kind.requests;
    scroll.lieAtDepth(sceneChangeOverlay.depth);
    ui::tint(popup, "ListTint", 0);
    Object& page = ui::popup(popup, "ListPage", kind.title, pageSize, {0, 0, -1});
    addWindow(page, kind, scroll);
    for (const int index : {0, 1}) addTab(page, kind, index, scroll.ScrollAreas);

    closesPopup(ui::closeFace(page, "ListClose"), scroll);
    return page;
}

void buildRequestsPopup(Object& popup) {
    Object& button = ui::buttonFace(buildListPopup(popup, requestsList), "SendOrAccept", "Send", {0, buttonsY});
    auto& handler = button.add<LivesHandler>();
    handler.AcceptTexture = Sprite("ui/button_alt");
    // LivesHandler keeps the label and a second face, so that it can change both on this one
    // button.
    handler.BtnTex = button.getInChildren<Label>();
    handler.BtnTex->style.outlineColor = ui::ink;
}

void buildFriendsPopup(Object& popup) {
    // This comes first, as it adds the Scroll that is fetched below for the OK button.
    Object& page = buildListPopup(popup, friendsList);
    auto& buttons = page.add<FriendButtons>();
    buttons.wayOut = closesPopup(ui::buttonFace(page, "FriendsOK", "OK", {0, buttonsY}), *popup.get<Scroll>());
    // Its buttons stand at the same height as the OK button; FriendButtons shows one or the other
    // once its event has come.
    buttons.forRows = ui::group(page, "RowButtons");

    Object& all = ui::buttonFace(*buttons.forRows, "SelectAll", "Deselect All", {-106, buttonsY}, ui::Tone::Quiet, 200);
    auto& selector = all.add<SelectAllFriends>();
    selector.SelectText = all.getInChildren<Label>();
    selector.SelectDeselectTextures = {Sprite("ui/button_quiet"), Sprite("ui/button_alt")};
    Object& ask = ui::buttonFace(*buttons.forRows, "AskLives", "Get Lives", {106, buttonsY}, ui::Tone::Go, 200);
    ask.add<AskLives>();
    auto& answer = ask.add<FBLoginButton>();
    answer.IsAskForLives = answer.ShouldBeActive = true;
}

}  // namespace

void addSocialHub(Object& root, ExitPage& host) {
    Object& popup = root.addChild("FriendListPopup", {0, Scroll::parkedY, 0});
    buildFriendsPopup(popup);
    popup.keepAcrossScenes();  // Not left to its first frame, which the change of scene could forestall.
    const Scroll& scroll = *popup.get<Scroll>();
    host.FriendListPopup = popup;
    // The exit page gets the same camera for both of its fields.
    host.ScrollCamera = host.PopupCamera = scroll.ScrollCamera->object();

    auto& hub = root.addChild("FBMainMenu").add<FBMainMenu>();
    hub.FriendPrefab = {"Friend", buildFriendRow};
    hub.FriendRequestPrefab = {"FriendRequest", buildRequestRow};
    hub.RequestListPopupPrefab = {"RequestsListPopup", buildRequestsPopup};
    // These are the areas inside the friends popup, so that popup must be built before the hub is
    // filled.
    hub.ScrollAreas = scroll.ScrollAreas;
    hub.DummyTex = Sprite("icons/avatar");
    hub.ObjectName = "Life";
}

void addFriendsButton(Object& page, ui::Place at) {
    ui::iconFace(page, "Friends", "icons/friends", at).add<FriendsButton>();
}

Object& addShareButton(Object& page, ui::Place at) {
    Object& button = ui::iconFace(page, "FbBtn", "icons/share", at, ui::Tone::Alt, 52);
    auto& share = button.add<FBLoginButton>();
    share.IsShare = share.ShouldBeActive = true;
    return button;
}

void addMessagesButton(Object& page, ui::Place at) {
    Object& button = ui::iconFace(page, "Messages", "icons/messages", at);
    // The 0 is only a starting text; FBMessageButton holds the label so that it can write the
    // count.
    button.add<FBMessageButton>().CounterTxt = ui::badge(button, "0", {24, 24});
}

}  // namespace tarnwick
