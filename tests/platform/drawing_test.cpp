#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/clip_area.h"
#include "platform/render/draw_list.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/turning.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

// A label that changes in every frame, as a score counting up does, keeps few of its past texts lettered: within some
// 2 MB, where each lingers two seconds otherwise.
TEST(Drawing, ACountingLabelKeepsFewOfItsPastTexts) {
    Label* count = nullptr;
    Stage stage([&](Object& root) { count = &root.addChild("Count").add<Label>("0", TextStyle{.size = 120}); });
    Window window(stage.runtime(), Window::Kind::Offscreen);
    for (int frame = 1; frame <= 120; ++frame) {
        count->text = std::to_string(100000 + frame);
        window.draw(false);
    }
    EXPECT_GT(window.keptLabels(), 2u);
    EXPECT_LT(window.keptLabels(), 60u);
}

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
        {"a turn of half a degree a frame",
         [&] { box->localRotation.z += 0.5f; },
         {false, false, true, false, false, true},
         true},
        {"a turn of three degrees a frame", [&] { box->localRotation.z += 3; }, {true, true, true}, true},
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

// What moves under a veil that darkens the whole window by half is drawn every third frame, as slow decoration is;
// what moves over it, or under a lighter one, in every frame.
TEST(Drawing, WhatMovesUnderADarkVeilIsDrawnEveryThirdFrame) {
    Object *under = nullptr, *over = nullptr, *veil = nullptr;
    Stage stage([&](Object& root) {
        under = &root.addChild("Under", {0, 0, 1});
        under->add<SpriteRenderer>(Sprite::solid()).size = Vec2{1, 1};
        veil = &root.addChild("Veil");
        over = &root.addChild("Over", {0, 0, -1});
        over->add<SpriteRenderer>(Sprite::solid()).size = Vec2{1, 1};
    });
    const float pixel = 2 * Camera::main()->orthographicSize / screenSize().y;
    auto& dark = veil->add<SpriteRenderer>(Sprite::solid());
    dark.size = screenSize() * 3.f * pixel;
    Window window(stage.runtime(), Window::Kind::Offscreen);

    const struct {
        const char* change;
        Object* moved;
        float darkness;
        std::vector<bool> drawn;
    } cases[]{
        {"under a dark veil", under, 0.65f, {false, false, true, false, false, true}},
        {"over a dark veil", over, 0.65f, {true, true, true}},
        {"under a light veil", under, 0.3f, {true, true, true}},
    };
    for (const auto& each : cases) {
        dark.color = rgb(0x160b26, each.darkness);
        window.draw();
        for (std::size_t frame = 0; frame < each.drawn.size(); ++frame) {
            each.moved->localPosition.x += 3 * pixel;
            const std::int64_t before = window.painted().first;
            window.draw(false);
            EXPECT_EQ(window.painted().first > before, each.drawn[frame]) << each.change << ", frame " << frame;
        }
    }
}

// Two runs of a column with a gap between them, and a picture two units high that moves down past them.
TEST(Drawing, AClipAreaCutsEachPictureToTheNearestRunAcrossFromIt) {
    Object* picture = nullptr;
    Stage stage([&](Object& root) {
        Object& column = root.addChild("Column");
        column.add<ClipArea>().boxes = {{{0, 2}, {1, 2}}, {{0, -2}, {1, 2}}};
        column.get<ClipArea>()->sideReach = 0.25f;
        picture = &column.addChild("Picture");
        picture->add<SpriteRenderer>(Sprite::solid()).size = Vec2{2, 2};
    });
    const auto shown = [&](float y) {
        picture->localPosition.y = y;
        DrawList list;
        list.collect(*Camera::main());
        std::vector<Bounds> areas;
        for (const DrawList::Item& item : list.items()) areas.push_back(item.pose.apply(Bounds{{}, {1, 1}}));
        return areas;
    };
    const float unit = screenSize().y / (2 * Camera::main()->orthographicSize);
    const Vec2 middle = screenSize() / 2.f;
    const struct {
        float y;
        std::optional<std::pair<float, float>>
            rows;  // The rows of the screen that it covers, in units from the middle.
    } cases[]{
        {6, std::nullopt},       // Above the top run, and clear of it.
        {3.5f, {{2.5f, 3}}},     // Coming in at the top.
        {2, {{1, 3}}},           // Within the top run.
        {0.2f, {{1, 1.2f}}},     // Nearer the top run, over the gap.
        {-0.2f, {{-1.2f, -1}}},  // Nearer the bottom one.
        {-2, {{-3, -1}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.y);
        const std::vector<Bounds> areas = shown(each.y);
        ASSERT_EQ(areas.size(), each.rows ? 1u : 0u);
        if (!each.rows) continue;
        EXPECT_NEAR(areas[0].min().y, middle.y + each.rows->first * unit, 0.01f);
        EXPECT_NEAR(areas[0].max().y, middle.y + each.rows->second * unit, 0.01f);
        EXPECT_NEAR(areas[0].size.x, 1.5f * unit, 0.01f) << "the sides reach a quarter unit past the run";
    }

    // The part shown keeps its share of the picture: its bottom quarter, as it comes in at the top.
    const auto regionAt = [&](float y) {
        picture->localPosition.y = y;
        DrawList list;
        list.collect(*Camera::main());
        return list.items().at(0).region;
    };
    const Region whole = regionAt(2), cut = regionAt(3.5f);
    EXPECT_FLOAT_EQ(cut.bottom, whole.bottom);
    EXPECT_NEAR(cut.top, whole.top + 0.75f * (whole.bottom - whole.top), 1e-3f);
    EXPECT_FLOAT_EQ(cut.left, whole.left);
    EXPECT_FLOAT_EQ(cut.right, whole.right);
}

std::vector<Uint8> pixelsOf(Window& window) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 3);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3);
    return pixels;
}

// The most that any channel of two pictures differs, and how many differ at all.
std::pair<int, int> differenceOf(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    int worst = 0, differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int difference = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        worst = std::max(worst, difference);
        differing += difference > 0;
    }
    return {worst, differing};
}

// The software renderer keeps the last frame, so only the places that changed are drawn again; the picture must be
// the one that drawing it whole gives.
TEST(Drawing, APartlyDrawnFrameIsTheWholeOne) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    std::vector<Object*> stars;
    Label* label = nullptr;
    Object* drifter = nullptr;
    Stage stage([&](Object& root) {
        root.addChild("Backdrop").add<SpriteRenderer>(Sprite("backgrounds/level_0")).fitWidth(7);
        drifter = &root.addChild("Drifter", {0, -2, 0});
        drifter->add<SpriteRenderer>(Sprite::solid());
        for (int i = 0; i < 6; ++i) {
            Object& star =
                root.addChild("Star", {-1.5f + 0.6f * static_cast<float>(i), 0.1f * static_cast<float>(i), 0});
            star.localScale = Vec3{0.7f + 0.13f * static_cast<float>(i)};
            star.localRotation.z = 17.f * static_cast<float>(i % 3);
            star.add<SpriteRenderer>(Sprite("effects/star"));
            stars.push_back(&star);
        }
        label = &root.addChild("Score", {0, 2, 0}).add<Label>("1200");
    });
    Window window(stage.runtime(), Window::Kind::Offscreen);
    const float pixel = 2 * Camera::main()->orthographicSize / screenSize().y;
    // Ten pixels wide, its edges a twentieth of a pixel past whole ones.
    drifter->localPosition.x = pixel / 20;
    drifter->get<SpriteRenderer>()->size = Vec2{10 * pixel};
    struct Case {
        const char* change;
        std::function<void()> make;
        bool drawn = true;  // Or the renderer would be given just what it was given before.
        int frames = 1;     // Enough for slow motion to be due.
    };
    const std::vector<Case> cases{
        {"places, a turn, a colour and a text",
         [&] {
             stars[1]->localPosition.x += 3.4f * pixel;
             stars[3]->localRotation.z += 4;
             stars[4]->get<SpriteRenderer>()->color.a = 0.5f;
             label->text = "1250";
         }},
        {"a star that goes", [&] { stars[2]->setActive(false); }},
        {"a star that comes back", [&] { stars[2]->setActive(true); }},
        {"one that goes while another moves",
         [&] {
             stars[0]->setActive(false);
             stars[5]->localPosition.y -= 5 * pixel;
         }},
        {"a drift that keeps to the same pixels", [&] { drifter->localPosition.x += 0.4f * pixel; }, false, 3},
    };
    const int width = static_cast<int>(screenSize().x), height = static_cast<int>(screenSize().y);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        window.draw();
        each.make();
        const std::int64_t before = window.painted().first;
        const double filledBefore = window.painted().second;
        for (int frame = 0; frame < each.frames; ++frame) window.draw(false);
        ASSERT_EQ(window.painted().first, before + (each.drawn ? 1 : 0));
        if (each.drawn) {
            EXPECT_LT(window.painted().second - filledBefore, 0.5 * width * height) << "it was drawn whole";
        }
        const std::vector<Uint8> partly = pixelsOf(window);
        window.draw();
        const auto [worst, differing] = differenceOf(partly, pixelsOf(window));
        // The game turns a picture itself once its size comes back, and SDL the first time: a step or two apart.
        EXPECT_LE(worst, turningLeeway) << differing << " channels differ";
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

// What a backdrop covers is not filled first, but a picture that only seems to cover the place leaves it filled: one
// with clear pixels, one faded, added or turned.
TEST(Drawing, OnlyAnOpaqueBackdropSparesTheFillUnderIt) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    struct Case {
        const char* first;
        std::function<void(Object&, SpriteRenderer&)> make;
    };
    const std::vector<Case> cases{
        {"an opaque backdrop", [](Object&, SpriteRenderer&) {}},
        {"a picture with clear pixels",
         [](Object& object, SpriteRenderer&) {
             object.get<SpriteRenderer>()->sprite = Sprite("effects/star");
             object.localScale = Vec3{12};
         }},
        {"a faded backdrop", [](Object&, SpriteRenderer& picture) { picture.color.a = 0.6f; }},
        {"an added backdrop", [](Object&, SpriteRenderer& picture) { picture.blend = Blend::Additive; }},
        {"a turned backdrop", [](Object& object, SpriteRenderer&) { object.localRotation.z = 0.5f; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.first);
        Object* mover = nullptr;
        Stage stage([&](Object& root) {
            Object& backdrop = root.addChild("Backdrop");
            each.make(backdrop, backdrop.add<SpriteRenderer>(Sprite("backgrounds/level_0")).fitWidth(9));
            mover = &root.addChild("Mover", {0, 0, 0});
            mover->add<SpriteRenderer>(Sprite("effects/star"));
        });
        Window window(stage.runtime(), Window::Kind::Offscreen);
        for (int step = 0; step < 3; ++step) {
            window.draw();
            mover->localPosition.x += 0.3f;
            window.draw(false);
            const std::vector<Uint8> partly = pixelsOf(window);
            window.draw();
            // Where a fill was wrongly spared, what was drawn before shows through.
            const auto [worst, differing] = differenceOf(partly, pixelsOf(window));
            EXPECT_EQ(worst, 0) << differing << " channels differ at step " << step;
        }
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

// A turned or mirrored picture is drawn from a kept stretch of its region once its size has come back; the pixels must
// be those that SDL draws from the page itself, to within a step or two of each colour: tinted, faded, added,
// mirrored, small and as large as is kept stretched.
TEST(Drawing, ATurnedPictureFromAKeptStretchIsTheOneDrawnFromItsPage) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    struct Look {
        const char* art;
        float x, y, scale, degrees;
        bool mirrored = false;
        Color color{};
        Blend blend = Blend::Normal;
    };
    const std::vector<Look> looks{
        {"effects/star", -1.6f, 1.6f, 0.8f, 17},
        {"effects/star", 0, 1.6f, 1.9f, -136.8f, false, rgb(0xe6cfa2, 0.45f)},
        {"effects/star", 1.6f, 1.6f, 0.35f, 4, true},
        {"light/rays", -0.8f, -0.8f, 0.9f, 73.5f, false, {}, Blend::Additive},
        {"light/rays", 1.2f, -1.4f, 0.6f, 0, true, rgb(0xffc23c, 0.8f)},
    };
    Stage stage([&](Object& root) {
        root.addChild("Backdrop").add<SpriteRenderer>(Sprite("backgrounds/level_0")).fitWidth(7);
        for (const Look& look : looks) {
            Object& each = root.addChild(look.art, {look.x, look.y, 0});
            each.localScale = Vec3{look.scale};
            each.localRotation.z = look.degrees;
            auto& picture = each.add<SpriteRenderer>(Sprite(look.art));
            picture.flipX = look.mirrored;
            picture.color = look.color;
            picture.blend = look.blend;
        }
    });
    Window window(stage.runtime(), Window::Kind::Offscreen);
    window.draw();
    const std::vector<Uint8> fromPage = pixelsOf(window);
    ASSERT_EQ(window.turnedFromKept(), 0) << "a size seen once was kept";
    for (int frame = 0; frame < 3 && window.turnedFromKept() == 0; ++frame) window.draw();
    const std::int64_t before = window.turnedFromKept();
    window.draw();
    EXPECT_EQ(window.turnedFromKept() - before, static_cast<std::int64_t>(looks.size()));
    const auto [worst, differing] = differenceOf(fromPage, pixelsOf(window));
    EXPECT_LE(worst, turningLeeway) << differing << " channels differ";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

}  // namespace
}  // namespace tarnwick
