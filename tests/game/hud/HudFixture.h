/*
 * Gives the HUD tests a run controller on small tables with a fake player and fake enemies, and
 * moves time on in frames of a sixtieth of a second. The constructor hands these members to the
 * BattleManager singleton. Screen then makes the game screen on first use and gives it to the same
 * singleton, so HUD and run state are joined only after a test has called it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/run/BattleManager.h"
#include "game/run/GameScreen.h"
#include "game/run/RegisterRunComponents.h"
#include "tests/game/frame/ScreenFixture.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::hudtest {

using testing::FakeEnemies;
using testing::FakePlayer;

// The game's templates with the run's components, a run controller on small tables of our own,
// and the game screen from its template.
class HudFixture : public screentest::ScreenFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    HudFixture() {
        RegisterRunComponents(registry);
        // The two 60s and the 300 are the booster prices the slot tests count with.
        Table(tables.definelist, "1,1\n2,60\n3,52\n4,1\n5,60\n6,54\n7,1\n8,300\n9,50\n");
        Table(tables.itemlist, "50,Item_Clock,6\n51,Item_CoinParty,7\n52,Item_Dash,1\n");
        battle = &BattleManager::Instance();
        battle->SetTables(&tables);
        battle->SetPlayer(&player);
        battle->SetEnemyManager(&enemies);
    }

    static void Table(BaseTableList& list, const std::string& text) {
        const TableResult r = list.SetRow(text);
        // ASSERT leaves only this function, so the constructor goes on after a bad row, with the
        // failure recorded.
        ASSERT_TRUE(r.IsOk()) << r.Error();
    }

    // The screen as the screen manager makes it: a copy from the pool.
    GameScreen& Screen() {
        // Later calls return the same screen, so a test can call this as often as it likes.
        if (screen) return *screen;
        engine::GameObject* object = InstanceManager::Instance().GetFromResources(GameScreen::kTemplatePath);
        EXPECT_NE(object, nullptr) << templates.lastError();
        // ASSERT needs a function returning void; this one returns a reference, so it throws to
        // end the test.
        if (!object) throw std::runtime_error("no game screen template");
        object->SetActive(true);
        screen = object->GetComponent<GameScreen>();
        battle->SetGameScreen(screen);
        Frame();
        return *screen;
    }

    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.7 seconds give 42 frames even if the float
        // division lands just under 42.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) Frame();
    }

    TableManager tables;
    FakePlayer player;
    FakeEnemies enemies;
    BattleManager* battle = nullptr;
    GameScreen* screen = nullptr;
};

}  // namespace zuli::hudtest
