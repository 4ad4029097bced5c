#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/MissileRail.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/GameScreen.h"
#include "game/run/HudClearance.h"
#include "tests/app/runs/RunSession.h"

namespace zuli::app {
namespace {

using runtest::RunSession;

// Pixels of a rectangle (centre, half sizes) that pass a colour test, in parts of all.
template <typename Colour>
float Share(const engine::SurfacePtr& frame, engine::Vector2 centre, int halfW, int halfH, Colour colour) {
    int hits = 0, all = 0;
    for (int y = static_cast<int>(centre.y) - halfH; y <= static_cast<int>(centre.y) + halfH; ++y)
        for (int x = static_cast<int>(centre.x) - halfW; x <= static_cast<int>(centre.x) + halfW; ++x) {
            if (x < 0 || y < 0 || x >= frame->w || y >= frame->h) continue;
            ++all;
            const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
            if (colour(p[0], p[1], p[2])) ++hits;
        }
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
}

// The warning's yellow (or red, its last second).
bool WarningColour(int r, int /*g*/, int b) { return r > 200 && b < 90; }
// The swimmer's yellow suit.
bool SuitColour(int r, int g, int b) { return r > 200 && g > 160 && b < 110; }

// What the heads-up display must never hide, on the 16:9 design screen where its panels stand
// over the top and bottom lanes: a missile warning in any lane and the swimmer anywhere.
class HudClearanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        options = runtest::RunOptions("hudclearance");
        options.autoplay = false;
        options.seed = 2;
        s = std::make_unique<RunSession>(options, Backend::Offscreen);
        std::string error;
        ASSERT_TRUE(s->Open(options, &error)) << error;
        ASSERT_TRUE(s->Until([] { return BattleManager::Instance().IsGamePlaying(); }, 600));
        // No course of its own to hit the swimmer (a hit makes it blink).
        EnemyManager& enemies = EnemyManager::Instance();
        enemies.MissilePattern = enemies.ObstaclePattern = enemies.FriendPattern = false;
        enemies.Release();
        BattleManager::Instance().ExtraTimeFactor = 0;
    }

    AppOptions options;
    std::unique_ptr<RunSession> s;
};

TEST_F(HudClearanceTest, AWarningInEveryLaneShowsItsMarker) {
    EnemyManager& enemies = EnemyManager::Instance();
    BattleManager& battle = BattleManager::Instance();
    for (int key = 10; key <= 100; key += 10) {
        MissileRail& rail = enemies.GetMissileRailObj();
        rail.SetMissileFix(nullptr, {battle.WidthRight(), enemies.MissileHeight(key), 0}, 0, &enemies);
        // The marker lit, and a few frames for the panels to fade.
        ASSERT_TRUE(s->Until([&] { return rail.FlashObj->activeSelf(); }, 30));
        s->Frames(12);
        ASSERT_TRUE(s->Until([&] { return rail.FlashObj->activeSelf(); }, 30));
        const engine::Vector2 marker = s->camera().WorldToPixel(rail.FlashObj->transform().position());
        engine::SurfacePtr frame = s->Picture("hud_warning_lane" + std::to_string(key / 10) + ".png");
        ASSERT_NE(frame, nullptr);
        // The sign's lower half, under its "!".
        EXPECT_GT(Share(frame, {marker.x, marker.y + 12}, 10, 6, WarningColour), 0.4f) << "lane " << key / 10;
        rail.StopAllRoutines();
        rail.Stop();
        rail.gameObject().SetActive(false);
        s->Frames(12);
    }
}

TEST_F(HudClearanceTest, TheSwimmerShowsAtTheCeilingAndAtTheFloor) {
    BattleManager& battle = BattleManager::Instance();
    GameScreen& screen = *GameScreen::Instance();
    auto* clearance = screen.transform().Find("Hud")->gameObject().GetComponent<HudClearance>();
    ASSERT_NE(clearance, nullptr);
    const engine::GameObject& scorePlate = screen.transform().Find("Hud/ScorePlate")->gameObject();
    const engine::GameObject& fever = screen.transform().Find("Hud/Fever")->gameObject();
    const engine::Transform* body = s->engine().Find("player")->transform().Find("Body");
    ASSERT_NE(body, nullptr);

    // The suit's share of the swimmer's drawn rectangle in this frame.
    auto suitShare = [&](const std::string& name) {
        engine::SurfacePtr frame = s->Picture(name);
        if (!frame) return 0.0f;
        const engine::SpriteRenderer::Bounds b = body->gameObject().GetComponent<engine::SpriteRenderer>()->bounds();
        const engine::Vector2 at = s->camera().WorldToPixel(b.center);
        const float ppu = s->camera().pixelsPerUnit();
        return Share(frame, at, static_cast<int>(b.size.x * ppu / 2), static_cast<int>(b.size.y * ppu / 2), SuitColour);
    };
    // In the open, mid-screen, as the count-in left it.
    const float open = suitShare("hud_swimmer_open.png");
    ASSERT_GT(open, 0.02f);

    struct Place {
        bool rise;
        const char* name;
        const engine::GameObject* panel;  // the panel the swimmer is under there
    };
    for (const Place& place : {Place{true, "ceiling", &scorePlate}, Place{false, "floor", &fever}}) {
        if (place.rise) battle.MoveControlDown();
        else battle.MoveControlUp();
        float last = body->position().y;
        int still = 0;
        ASSERT_TRUE(s->Until([&] {
            const float y = body->position().y;
            still = std::abs(y - last) < 1e-3f ? still + 1 : 0;
            last = y;
            return still >= 20 && battle.bShow;
        }, 600)) << place.name;
        EXPECT_LT(clearance->PanelAlpha(*place.panel), 0.5f) << place.name << ": the panel over the swimmer fades";
        // Under an opaque panel next to nothing of the suit would show.
        EXPECT_GT(suitShare(std::string("hud_swimmer_") + place.name + ".png"), 0.7f * open)
            << place.name << ": the swimmer's suit shows as in the open";
    }
    battle.MoveControlUp();
    s->Frames(40);
    EXPECT_EQ(clearance->PanelAlpha(scorePlate), 1) << "back when the swimmer has gone";
}

}  // namespace
}  // namespace zuli::app
