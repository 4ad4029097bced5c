/*
 * Ties the course component types to the names and members they are registered under.
 */
#include "game/actors/RegisterCourseComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/actors/BossMove.h"
#include "game/actors/BossObj.h"
#include "game/actors/EnemyEffect.h"
#include "game/actors/MissileRail.h"
#include "game/actors/Rotate.h"

namespace zuli {

void RegisterCourseComponents(engine::ComponentRegistry& r) {
    // The names are separate string literals, so renaming a member in C++ doesn't rename its entry
    // here. Changing a literal changes the name under which templates must address it.
    r.Register<BossObj>("BossObj")
        .Field("BossStartPos", &BossObj::BossStartPos)
        .Field("BossEndPos", &BossObj::BossEndPos)
        .Field("BossAnimPos", &BossObj::BossAnimPos);
    r.Register<BossMove>("BossMove").Field("MoveSpeed", &BossMove::MoveSpeed).Field("MovePos", &BossMove::MovePos);
    r.Register<Rotate>("Rotate");
    // FlashObj and LineObj go through Object instead of Field, unlike the three flash settings.
    r.Register<MissileRail>("MissileRail")
        .Field("flashTime", &MissileRail::flashTime)
        .Field("flashBeforColor", &MissileRail::flashBeforColor)
        .Field("flashAfterColor", &MissileRail::flashAfterColor)
        .Object("FlashObj", &MissileRail::FlashObj)
        .Object("LineObj", &MissileRail::LineObj);
    r.Register<EnemyEffect>("EnemyEffect");
}

}  // namespace zuli
