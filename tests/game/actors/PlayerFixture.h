/*
 * Runs a real PlayerObj against a recorded run, as the base for the player's tests. MakePlayer
 * builds the player on a body without gravity and hands it the tables, the ability and
 * RecordingLinks. The player reports through those links, which keep each call as a count, a sum,
 * a last value or a list for the test to read. Tests add the table rows they need with the small
 * helpers, then move time on with Step.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/PlayerMove.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/PlayerRunLinks.h"
#include "game/data/TableManager.h"

namespace player_test {

using namespace zuli;

// Writes down what the player asks of the run.
class RecordingLinks : public PlayerRunLinks {
public:
    void PlayerHitinvincibility(float s) override { invincibility.push_back(s); }
    // Adds up the scores, so a test sees the total and not the single calls.
    void UpdateItemScore(int64_t score) override { itemScore += score; }
    void UpdateFriendScore() override { ++friendScores; }
    void SetObjectSpeed(float v) override { objectSpeed = v; }
    void SetChangeSpeed(float v) override { changeSpeed.push_back(v); }
    void PlayerDieState() override { ++dieState; }
    void BattleResultPopup() override { ++resultPopup; }
    void AddAnalyticsHit() override { ++analyticsHit; }
    // Set by the test alone: AddUseCoin counts what is spent in usedCoin and does not lower this
    // balance.
    int64_t UserCoin() const override { return userCoin; }
    void AddUseCoin(int64_t coins) override { usedCoin += coins; }
    void UpdateDistanceTime(float s) override { distanceTime.push_back(s); }
    void ScreenEffect(float) override { ++screenEffect; }
    void FeverAdd(float amount) override { fever.push_back(amount); }
    void GetCoinMagnetMove() override { ++magnetPulls; }
    void AllObjectMove() override { ++allObjectMove; }
    void FriendRunDestroy(int index) override { friendsLeft.push_back(index); }
    // Keeps the handlers of the latest offer, so a test can answer it by calling them. Returning
    // true tells the player that the offer was shown.
    bool ShowPlayOn(PlayOnHandlers h) override {
        ++playOnShown;
        playOn = std::move(h);
        return true;
    }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    // Makes a new object for each request in the current engine, so an Engine has to exist by
    // then. The particle system gives the player a real component to work with.
    engine::GameObject* TakeEffect(std::string_view path) override {
        effects.emplace_back(path);
        engine::GameObject& effect = engine::Engine::Current()->CreateGameObject(std::string(path));
        effect.AddComponent<engine::ParticleSystem>();
        return &effect;
    }
    void PlayEffectAt(std::string_view path, engine::Vector3 at) override {
        playedAt.push_back({std::string(path), at});
    }
    // Joined into one text for easy comparison: key "stage" with value 3 is kept as "stage=3".
    void LogStagePlay(std::string_view key, int value) override { events.push_back(std::string(key) + "=" + std::to_string(value)); }

    std::vector<int> friendsLeft;
    std::vector<float> invincibility, changeSpeed, distanceTime, fever;
    std::vector<std::string> sounds, effects, events;
    int64_t itemScore = 0, userCoin = 0, usedCoin = 0;
    float objectSpeed = 0;
    int dieState = 0, resultPopup = 0, analyticsHit = 0, screenEffect = 0, magnetPulls = 0, allObjectMove = 0,
        playOnShown = 0;
    PlayOnHandlers playOn;
    struct Played {
        std::string path;
        engine::Vector3 at;
    };
    std::vector<Played> playedAt;
    int friendScores = 0;
};

// A run player on a body without gravity, so each step's velocity is the movement's own.
class PlayerTest : public ::testing::Test {
protected:
    // The expected speeds of the movement tests rest on this step, for example a first force of 6
    // x 0.02 = 0.12, so a change here shifts them.
    static constexpr float kStep = 0.02f;

    void SetUp() override { MakePlayer(); }

    // A fresh player in place of the last one (for a table of cases in one test).
    void MakePlayer() {
        // Only the player is replaced. The tables, the ability and everything recorded in links
        // carry over to the next case, and pointers to the old player or its body must not be used
        // any more.
        if (player) engine.Destroy(player->gameObject());
        engine::GameObject& g = engine.CreateGameObject("player");
        body = &g.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        player = &g.AddComponent<PlayerObj>();
        // The run is handed over before LoadActor and the calls after it, so the player has its
        // tables and links while it is being set up.
        player->SetRun(&tables, &ability, &links);
        player->LoadActor();
        player->SetGamePlayer();
        player->SetStartPos();
        // Runs the engine once with no time passing, so a test begins with a stepped player that
        // has not moved on.
        engine.Step(0);
    }

    // One frame of one physics step, with the run's skill countdown.
    void Step(int frames = 1) {
        // The skills count down after the engine's step and by the same time, so 50 frames take
        // one second off a skill.
        for (int i = 0; i < frames; ++i) {
            engine.Step(kStep);
            player->SkillTime(kStep);
        }
    }
    float Vy() const { return body->velocity().y; }

    // The row's id is the number of the enum value, so a second call with the same type addresses
    // the same row.
    void Define(defineList::DefineType type, int value) {
        defineRow row;
        row.id = static_cast<int>(type);
        row.Value = value;
        tables.definelist.Data.Store(row.id, std::move(row));
    }
    // Returns the stored row and not the local one, so the result can go straight into SkillAdd.
    const skillRow& Skill(int id, SkillType type, int time, float value) {
        skillRow row;
        row.id = id;
        row.type = static_cast<int>(type);
        row.time = time;
        row.value = value;
        return tables.skilllist.Data.Store(id, std::move(row));
    }
    // Keyed by the skill type, unlike the skill rows, which are keyed by their own id.
    void SkillTypeRow(SkillType type, std::string res, int hit) {
        skilltypeRow row;
        row.SkillType = static_cast<int>(type);
        row.res = std::move(res);
        row.hit = hit;
        tables.skilltypelist.Data.Store(row.SkillType, std::move(row));
    }
    void Item(int id, std::vector<int32_t> skills) {
        itemRow row;
        row.id = id;
        row.skillList = std::move(skills);
        tables.itemlist.Data.Store(id, std::move(row));
    }

    engine::Engine engine;
    TableManager tables;
    AddAbility ability;
    RecordingLinks links;
    // Both pointers are borrowed: the objects live in engine, and MakePlayer points them at the
    // new player.
    engine::Rigidbody2D* body = nullptr;
    PlayerObj* player = nullptr;
};

}  // namespace player_test
