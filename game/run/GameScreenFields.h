/*
 * Binds the names used in a screen template to the members of GameScreen, in one function that
 * screens derived from it can share. A caller passes in the builder for its own type and gets it
 * back with these fields added, ready for more.
 */
#pragma once

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameScreen.h"
#include "game/run/GoalRock.h"
#include "game/run/HeadUp.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/SkillSlot.h"
#include "game/run/UICoinCollect.h"

namespace zuli {

// The game screen's template fields, for the game screen and the screens built on it.
template <class Screen>
engine::ComponentTypeBuilder<Screen> GameScreenFields(engine::ComponentTypeBuilder<Screen> b) {
    // Reference binds a pointer to a component, Object a pointer to a game object, and Field a
    // plain value. A new pointer member needs an entry here and a line in GameScreen::OnCloned, or
    // a cloned screen would keep pointing into its source. Plain values need only the entry, since
    // the copy constructor carries them over.
    b.template Reference<engine::Text>("CoinText", &GameScreen::CoinText)
        .template Reference<engine::Text>("ScoreRateText", &GameScreen::ScoreRateText)
        .template Reference<engine::Text>("ScoreText", &GameScreen::ScoreText)
        .template Reference<engine::Text>("TreasureText", &GameScreen::TreasureText)
        .template Reference<engine::Text>("labelMsg", &GameScreen::labelMsg)
        .Object("MoveRect", &GameScreen::MoveRect)
        .template Reference<FeverSystem>("FeverSystem_", &GameScreen::FeverSystem_)
        .template Reference<InGameBoosterSlot>("BoosterSlot_", &GameScreen::BoosterSlot_)
        .template Reference<DistanceSystem>("DistanceSystem_", &GameScreen::DistanceSystem_)
        .template Reference<engine::RectTransform>("GameScreenCanvas", &GameScreen::GameScreenCanvas)
        .Object("HeadUpList", &GameScreen::HeadUpList)
        .template Reference<HeadUp>("PlayerHeadUp", &GameScreen::PlayerHeadUp)
        .template Reference<SkillSlot>("SkillSlot_", &GameScreen::SkillSlot_)
        .template Reference<GoalRock>("GoalRock_", &GameScreen::GoalRock_)
        .Object("TreasureReward_", &GameScreen::TreasureReward_)
        .Object("SpeedLine", &GameScreen::SpeedLine)
        .Object("Celebration", &GameScreen::Celebration)
        .Object("feverChargeEffect", &GameScreen::feverChargeEffect)
        .template Reference<UICoinCollect>("treasureCollect", &GameScreen::treasureCollect)
        .template Reference<UICoinCollect>("skillItemCollect", &GameScreen::skillItemCollect)
        .Field("MissilePattern", &GameScreen::MissilePattern)
        .Field("ObstaclePattern", &GameScreen::ObstaclePattern)
        .Field("FriendPattern", &GameScreen::FriendPattern)
        .Field("MissilePatternLine", &GameScreen::MissilePatternLine)
        .Field("ObstaclePatternLine", &GameScreen::ObstaclePatternLine)
        .Field("MagnetLen", &GameScreen::MagnetLen)
        .Field("MoveDestory", &GameScreen::MoveDestory)
        .Field("MoveDestoryRate", &GameScreen::MoveDestoryRate);
    // The result of the chain is dropped and b itself is returned, so this relies on each call
    // changing the builder in place.
    return b;
}

}  // namespace zuli
