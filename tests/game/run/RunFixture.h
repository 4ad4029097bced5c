/*
 * Supplies the common ground for the run tests: a real engine with a run controller, clock and
 * fever gauge, set against fakes for the player, screen and enemies. The fakes record calls or
 * return fields that a test sets, so a test steers and observes the run through plain members.
 * SetUp loads small tables and links the three components; StartRun then performs the start
 * sequence, and Frames advances the engine at a fixed step. Tests of a single calculation can skip
 * StartRun and set the components' fields directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"

namespace zuli::testing {

// Tests write the state fields that the getters return; counters and lists collect what the run
// code asks for. reviveCnt starts at -1 so that a count of 0 set by the code can be told from no
// call.
struct FakePlayer : IRunPlayer {
    bool available = true, escape = false, dash = false, feverDash = false;
    bool invincible = false, rendererShown = true;
    int reviveCnt = -1, dieCalls = 0, coinFever = 0, rendererFlips = 0, inputDowns = 0;
    float moveDownSpeed = 0;
    std::vector<int> items;
    std::vector<int> skills;

    bool IsAvailable() const override { return available; }
    bool IsEscape() const override { return escape; }
    bool bDashOn() const override { return dash; }
    bool bFeverDashOn() const override { return feverDash; }
    void SetPlayerReviveCnt(int c) override { reviveCnt = c; }
    int PlayerReviveCnt() const override { return reviveCnt; }
    void InputDown() override { ++inputDowns; }
    void SetHitinvincibility(bool on) override { invincible = on; }
    void SetRendererShown(bool shown) override {
        // Counts changes, not calls: hiding twice and then showing gives 2 flips, as the second
        // hide changes nothing.
        if (shown != rendererShown) ++rendererFlips;
        rendererShown = shown;
    }
    void AddCoinFever() override { ++coinFever; }
    // As the player actor does: it escapes and stops being available.
    void PlayerDie() override {
        ++dieCalls;
        escape = true;
        available = false;
    }
    void ItemAdd(int id) override { items.push_back(id); }
    void SkillAdd(const skillRow& row) override { skills.push_back(row.id); }
    void SetVariableMoveDownSpeed(float s) override { moveDownSpeed = s; }
    void SetcostumeSkill(const costumeRow& row) override { costume = row.id; }
    int costume = 0;
    std::vector<int> friends;
    std::span<const int> ListFriend() const override { return friends; }
    int adRestarts = 0;
    void PlayerAdReStart() override { ++adRestarts; }
};

struct FakeScreen : IGameScreen {
    std::vector<std::string> labels, sounds, notes;
    int flashes = 0, countIns = 0, scoreRefreshes = 0, tutorialCoins = 0;
    float bgSpeed = -1;

    void StartMsgStage() override { ++countIns; }
    void ChangeBgSpeed(float s) override { bgSpeed = s; }
    void UpdateScore() override { ++scoreRefreshes; }
    void ShowGameLabel(float, float, std::string_view text) override { labels.emplace_back(text); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void ScreenEffect() override { ++flashes; }
    void SetHeadUpText(HeadUpType, std::string_view text) override { notes.emplace_back(text); }
    void TutorialAddGetCoin() override { ++tutorialCoins; }
    bool OpenResultPopup() override {
        ++resultPopups;
        return true;
    }
    int resultPopups = 0;
    void ExitBattleResult() override { ++exits; }
    int exits = 0;
    // Other texts come back as their own key, so labels can be checked without a string table.
    // That view points into the caller's string and lives no longer than it.
    std::string_view LocalText(std::string_view key) override {
        return key == "text_remain_time" ? std::string_view("{0} s left") : key;
    }
};

// The cell of 0.5 world units is the scale behind the speed tests: 10 table cells make 5 units. A
// lastTime of -1 means that SetTime has not been called yet.
struct FakeEnemies : IEnemyManager {
    float cell = 0.5f;
    int missileResets = 0, chunks = 0, releases = 0;
    float lastTime = -1;
    float fObstacleSize() const override { return cell; }
    void StartMissilePattern(int) override { ++missileResets; }
    void SetObstaclePattern() override { ++chunks; }
    void SetTime(float t) override { lastTime = t; }
    void Release() override { ++releases; }
};

// A run controller, clock and fever gauge on a real engine, with hand-made tables.
class RunFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // Small tables of our own, so the tests do not follow the shipped numbers.
    void SetUp() override {
        // After the row id come the start cell, the end cell and the speed; an end of 0 leaves the
        // last stage open.
        Tables("speed", "1,0,10,2\n2,10,20,3\n3,20,30,4\n4,30,0,5\n");
        // Row 19 names the fever skill, which has to exist in the skill table below, and row 20 is
        // the gauge size of 10.
        Tables("define",
               "1,1\n2,100\n3,51\n4,1\n5,200\n6,52\n7,2\n8,300\n9,53\n"
               "15,1\n16,2\n17,5\n18,10\n19,100\n20,10\n24,1\n26,100\n27,60\n31,2\n");
        Tables("skill", "100,15,5,36\n");
        battle = &engine.CreateGameObject("battle").AddComponent<BattleManager>();
        distance = &engine.CreateGameObject("distance").AddComponent<DistanceSystem>();
        fever = &engine.CreateGameObject("fever").AddComponent<FeverSystem>();
        // The controller gets the address of tables, so a later call of Tables changes the same
        // lists it was given; the gauge tests call Initialize afterwards to take up new values.
        battle->SetTables(&tables);
        battle->SetPlayer(&player);
        battle->SetGameScreen(&screen);
        battle->SetEnemyManager(&enemies);
        battle->SetDistanceSystem(distance);
        distance->Battle = battle;
        fever->Battle = battle;
        fever->Distance = distance;
    }

    // Names other than speed and define fall through to the skill list. The casts give the
    // conditional one common type. A failed ASSERT returns from this helper alone, and the test
    // body goes on.
    void Tables(const std::string& which, const std::string& text) {
        BaseTableList& list = which == "speed" ? static_cast<BaseTableList&>(tables.speedlist)
                              : which == "define" ? static_cast<BaseTableList&>(tables.definelist)
                                                  : static_cast<BaseTableList&>(tables.skilllist);
        const TableResult r = list.SetRow(text);
        ASSERT_TRUE(r.IsOk()) << which << ": " << r.Error();
    }

    // The whole start of a run: prepare, count-in, course start.
    void StartRun() {
        ASSERT_TRUE(battle->Initialize(false));
        distance->ReSet();
        fever->Initialize(&player);
        engine.Step(kFrame);
        battle->StartGame();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    engine::Engine engine;
    TableManager tables;
    FakePlayer player;
    FakeScreen screen;
    FakeEnemies enemies;
    // These point at components that live on the engine's game objects, and they stay null until
    // SetUp.
    BattleManager* battle = nullptr;
    DistanceSystem* distance = nullptr;
    FeverSystem* fever = nullptr;
};

}  // namespace zuli::testing
