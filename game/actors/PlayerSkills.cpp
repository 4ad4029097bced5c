// The player's items and skills: granting, their effects, the countdown and their end.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/PlayerRunLinks.h"
#include "game/data/TableManager.h"

namespace zuli {

namespace {

using DT = defineList::DefineType;

// The table number is cast unchecked; a type without a case falls to the default branch of the
// switches below and does nothing there.
SkillType TypeOf(const skillRow& skill) { return static_cast<SkillType>(skill.type); }

// Decimal text of an effect id without allocating (ids fit a short string's buffer).
std::string IdName(int id) { return std::to_string(id); }

}  // namespace

// Looks the item up and grants each of its skills in table order. An unknown id, or no tables, is
// logged and leaves score and skills untouched.
void PlayerObj::ItemAdd(int ItemIdx, engine::GameObject* itemObj) {
    const itemRow* item = tables_ ? tables_->itemlist.GetRow(ItemIdx) : nullptr;
    if (!item) {
        engine().log().Info("Player Get itemIdx Error !!   ======== ", ItemIdx);
        return;
    }
    // The score is a fixed amount per item, given even if SkillAdd then refuses all of its skills.
    if (!TutorialMode && links_) links_->UpdateItemScore(Define(DT::ScoreItem));
    for (int32_t id : item->skillList) {
        if (const skillRow* skill = tables_->skilllist.GetRow(id)) SkillAdd(*skill, ItemIdx, itemObj);
    }
    if (links_) links_->LogStagePlay("item_id", ItemIdx);
}

// Grants one skill. A positive time from AddTime makes it a timed skill that runs until SkillTime
// or a removal ends it; otherwise its value is applied once and nothing is remembered in
// SkillAbilityList.
void PlayerObj::SkillAdd(const skillRow& skill, int ItemIdx, engine::GameObject* itemObj) {
    if (!ability_) ability_ = &ownAbility_;
    const SkillType type = TypeOf(skill);
    // A plain dash is refused during either kind of dash. A fever dash isn't stopped here, so it
    // can begin while a plain dash runs.
    if (type == SkillType::Skill_Dash && (bDashOn_ || bFeverDashOn_)) return;
    // Picking up a running skill again neither restarts nor extends it: the remaining time stays
    // as it was. The check goes by id, so two rows of the same type can both be listed.
    for (const SkillAbility& a : SkillAbilityList) {
        if (a.SkillIdx == skill.id) {
            engine().log().Info(" Player Not Add Skill : ", skill.id);
            return;
        }
    }
    AddAbility& ab = *ability_;
    const float fTime = AddTime(ab, skill);
    if (fTime > 0) {
        // Item 56 gets no slot, but its skill runs like the others.
        if (ItemIdx != 56 && !TutorialMode && links_) links_->SetSkillSlot(ItemIdx, fTime);
        SetSkillAbilityEffect(skill, fTime);
        // The stored time already includes the bonuses from AddTime. The row itself is looked up
        // again by id whenever it is needed.
        SkillAbilityList.push_back({skill.id, fTime, skill.value});
        return;
    }
    const float v = skill.value;
    // These bonuses add up: two grants of 0.5 raise the field by 1.0. The duplicate check above
    // never sees them, since they aren't listed.
    switch (type) {
        case SkillType::Skill_PlayTimeAdd:
            if (links_) links_->UpdateDistanceTime(v);
            break;
        case SkillType::Skill_ObstacleTime: ab.fObstacleTime += v; break;
        case SkillType::Skill_GoalTimeAdd: ab.fAddGoalTime += v; break;
        case SkillType::Skill_DashTimeAdd: ab.fAddDashTime += v; break;
        case SkillType::Skill_GiantTimeAdd: ab.fAddGiantTime += v; break;
        case SkillType::Skill_MagnetTimeAdd: ab.fAddMagnetTime += v; break;
        case SkillType::Skill_ClockTimeAdd: ab.fAddClockItemTime += v; break;
        case SkillType::Skill_FeverChargingRate: ab.fFeverChargingRate += v; break;
        case SkillType::Skill_FeverTimeAdd: ab.fFeverAddTime += v; break;
        case SkillType::Skill_ScoreRate:
            ab.fAddScoreRate += v;
            if (links_) links_->UpdateScoreRate();
            break;
        case SkillType::Skill_ItemTimeAdd: ab.fAddGameItemTime += v; break;
        case SkillType::Skill_CoinParty:
            if (links_) links_->SetCoinParty(v);
            break;
        case SkillType::Skill_PlayTimeItem:
            // Both time bonuses extend the item's own value: 5 with bonuses of 1 and 0.5 gives 6.5
            // seconds.
            if (links_) links_->UpdateDistanceTime(v + ab.fAddClockItemTime + ab.fAddGameItemTime);
            if (itemObj && links_) links_->PlayEffectAt("Prefab/Effect/extraTime", itemObj->transform().position());
            break;
        case SkillType::Skill_Treasure:
            if (links_) links_->AddTreasure(static_cast<int>(v), itemObj);
            break;
        default: break;
    }
}

// Grants up to four costume skills through SkillAdd, with item index 0 and no item object. Ids of
// 0 or less are skipped, as are ids without a row.
void PlayerObj::SetcostumeSkill(const costumeRow& row) {
    if (!tables_) return;
    for (int32_t id : {row.skill_id_01, row.skill_id_02, row.skill_id_03, row.skill_id_04}) {
        if (id <= 0) continue;
        const skillRow* skill = tables_->skilllist.GetRow(id);
        if (!skill) continue;
        // The user save already counts these two.
        const SkillType type = TypeOf(*skill);
        // Granting them here too would count the play time and score rate twice.
        if (type == SkillType::Skill_PlayTimeAdd || type == SkillType::Skill_ScoreRate) continue;
        SkillAdd(*skill, 0, nullptr);
    }
}

void PlayerObj::DashStart() {
    PlaySound("Eff_Sound_Dash_Start");
    if (links_) links_->SetSpeedLineEffect();
}

// Starts the visible and audible side of a timed skill and sets its flag. DelSkillAbilityEffect is
// the counterpart, so whatever is switched on here needs its undo there.
void PlayerObj::SetSkillAbilityEffect(const skillRow& skill, float fTime) {
    switch (TypeOf(skill)) {
        case SkillType::Skill_Dash:
            if (bDashOn_) return;
            bDashOn_ = true;
            CreateSkillEffect(skill);
            if (links_) links_->SetObjectSpeed(skill.value);
            DashStart();
            break;
        case SkillType::Skill_Magnet:
            bMagnetOn_ = true;
            CreateSkillEffect(skill);
            // The old routine is stopped first, so that two magnets never pull coins in the same
            // frame and the handle refers to the running one.
            StopRoutine(coMagnetOn);
            coMagnetOn = StartRoutine(MagnetRoutine(fTime));
            PlaySound("Eff_Sound_Magnet_Start");
            break;
        case SkillType::Skill_Giant:
            GiantOn(skill);
            PlaySound("Eff_Sound_Giant_Start");
            break;
        case SkillType::Skill_FeverDash:
            if (bFeverDashOn_) return;
            if (links_) links_->InUseSkill(fTime);
            bFeverDashOn_ = true;
            CreateSkillEffect(skill);
            if (links_) {
                links_->SetObjectSpeed(skill.value);
                links_->LogStagePlay("fever", 1);
            }
            DashStart();
            break;
        default: break;
    }
}

// Asks for the coin pull once per frame until fTime has passed on the engine clock. It doesn't
// clear bMagnetOn_; the end of the skill does that and stops this routine if it is still running.
engine::Routine PlayerObj::MagnetRoutine(float fTime) {
    const float start = engine().time().time();
    while (engine().time().time() - start < fTime) {
        if (links_) links_->GetCoinMagnetMove();
        co_await engine::NextFrame();
    }
}

// Kills the running scale tween first, since growth and shrinking would otherwise both write the
// same scale. The callback runs when the new tween completes.
void PlayerObj::ScaleTo(float target, std::function<void()> done) {
    scaleTween_.Kill();
    scaleTween_ = engine().tweens().Scale(transform(), target, 3.0f).SetTarget(this).OnComplete(std::move(done));
}

// Multiplies the current scale by the skill value: from 1 with a value of 2 the target is 2. The
// flag is set at once, while the lasting effect waits until the growth is done.
void PlayerObj::GiantOn(const skillRow& skill) {
    bGiantOn_ = true;
    StopRoutine(coAddEffect);
    coAddEffect = StartRoutine(AddOneShotEffect("Mega"));
    // A value of 0 or less would shrink the character to nothing; it keeps its size instead.
    const float factor = skill.value > 0 ? skill.value : 1;
    // The row is found again when the growth ends: a small capture keeps the callback off the heap.
    const int id = skill.id;
    ScaleTo(transform().localScale().x * factor, [this, id] {
        if (const skillRow* row = tables_ ? tables_->skilllist.GetRow(id) : nullptr) CreateSkillEffect(*row);
    });
}

// Divides by the same factor that GiantOn multiplied with, so a full-grown 2 with a value of 2
// returns to 1. The factor must be chosen the same way in both methods.
void PlayerObj::GiantOff(const skillRow& skill) {
    StopRoutine(coAddEffect);
    coAddEffect = StartRoutine(AddOneShotEffect("Mini"));
    RemoveSkillEffect(skill.id);
    const float factor = skill.value > 0 ? skill.value : 1;
    // The objects are told to move only once the shrinking has finished, whereas the invincibility
    // below starts right away and bGiantOn_ drops before the tween ends.
    ScaleTo(transform().localScale().x / factor, [this] {
        if (links_) links_->AllObjectMove();
    });
    if (links_) links_->PlayerHitinvincibility(static_cast<float>(Define(DT::Skillinvincibility)));
    bGiantOn_ = false;
}

// The shared end of both dashes: drops the effect, resets the changed speed to 0, then sets the
// objects moving and asks for a spell of invincibility. The callers clear their own flag.
void PlayerObj::DashOff(const skillRow& skill) {
    RemoveSkillEffect(skill.id);
    if (links_) {
        links_->SetChangeSpeed(0);
        links_->AllObjectMove();
        links_->PlayerHitinvincibility(static_cast<float>(Define(DT::Skillinvincibility)));
    }
}

// Undoes SetSkillAbilityEffect for one skill. It leaves SkillAbilityList alone, which lets
// SkillRemoveAll call it while walking that list.
void PlayerObj::DelSkillAbilityEffect(const skillRow& skill) {
    switch (TypeOf(skill)) {
        case SkillType::Skill_Dash:
            DashOff(skill);
            bDashOn_ = false;
            // The flag is cleared before this exit, so a player without links can dash again.
            if (!links_) return;
            if (!TutorialMode && skill.id == 4) links_->Item1Translucency(0.4f);
            links_->CloseSpeedLineEffect();
            break;
        case SkillType::Skill_Magnet:
            RemoveSkillEffect(skill.id);
            StopRoutine(coMagnetOn);
            bMagnetOn_ = false;
            if (TutorialMode && links_) links_->TutorialAddMagnet();
            break;
        case SkillType::Skill_Giant: GiantOff(skill); break;
        case SkillType::Skill_FeverDash:
            DashOff(skill);
            bFeverDashOn_ = false;
            if (!links_) return;
            if (TutorialMode) links_->TutorialAddFever();
            links_->CloseSpeedLineEffect();
            break;
        default: break;
    }
}

// Counts the timed skills down by dt and ends those that reach 0. A skill of 3 seconds with steps
// of 0.5 ends on the sixth call. During the escape nothing counts down.
void PlayerObj::SkillTime(float dt) {
    if (State == PlayerState::Move_Escape) return;
    for (SkillAbility& a : SkillAbilityList) {
        const skillRow* skill = tables_ ? tables_->skilllist.GetRow(a.SkillIdx) : nullptr;
        if (!skill || skill->time <= 0) continue;
        a.SkillTime -= dt;
        // Only the id is noted here, because SkillRemove erases from the list this loop is walking
        // and would invalidate its iterators.
        if (a.SkillTime <= 0) SkillDelList.push_back(a.SkillIdx);
    }
    for (int id : SkillDelList) SkillRemove(id);
    SkillDelList.clear();
    if (links_) links_->HidePlayerHeadUp();
}

void PlayerObj::SkillRemove(int id) {
    auto it = std::find_if(SkillAbilityList.begin(), SkillAbilityList.end(),
                           [id](const SkillAbility& a) { return a.SkillIdx == id; });
    if (it == SkillAbilityList.end()) return;
    // The entry goes before the ending effects run, so code called from them no longer finds this
    // skill as active. An id that isn't listed has already returned, which makes a repeated
    // removal harmless.
    SkillAbilityList.erase(it);
    if (const skillRow* skill = tables_ ? tables_->skilllist.GetRow(id) : nullptr) DelSkillAbilityEffect(*skill);
}

// Ends the skills whose row has a positive time, then empties the list in one go instead of
// erasing entry by entry.
void PlayerObj::SkillRemoveAll() {
    for (const SkillAbility& a : SkillAbilityList) {
        const skillRow* skill = tables_ ? tables_->skilllist.GetRow(a.SkillIdx) : nullptr;
        if (skill && skill->time > 0) DelSkillAbilityEffect(*skill);
    }
    SkillAbilityList.clear();
}

// Reads the value from the table row, not the copy in the list. With several skills of one type
// the one added first wins, and they aren't summed.
float PlayerObj::GetSkillTypeValue(SkillType type) const {
    if (!tables_) return 0;
    for (const SkillAbility& a : SkillAbilityList) {
        const skillRow* skill = tables_->skilllist.GetRow(a.SkillIdx);
        if (skill && TypeOf(*skill) == type) return skill->value;
    }
    return 0;
}

std::string_view PlayerObj::EffectPath(std::string_view res) {
    effectPath_.assign("Prefab/Effect/");
    effectPath_.append(res);
    return effectPath_;
}

// Shows an effect on the player until its particles stop, then gives it back. The coroutine keeps
// just the pointer to the name, so the name must outlive the routine's start; the callers here
// pass string literals.
engine::Routine PlayerObj::AddOneShotEffect(const char* name) {
    // The path is used within this expression, before the shared buffer can be overwritten by
    // another EffectPath call.
    engine::GameObject* effect = links_ ? links_->TakeEffect(EffectPath(name)) : nullptr;
    if (!effect) co_return;
    effect->SetName(name);
    effect->transform().SetParent(&transform(), false);
    effect->transform().SetLocalPosition({0, 0, 0});
    auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    // Without a particle system the wait below is skipped and the effect is given back
    // immediately.
    if (particles) particles->Play();
    while (particles && particles->isPlaying()) co_await engine::NextFrame();
    // The links are tested again because they may have changed during the wait.
    if (links_) links_->ReleaseEffect(effect);
    else engine().Destroy(*effect);
}

// The effect's resource comes from the skill type's row, but it is filed under the skill's id, so
// two skills of one type each get their own.
void PlayerObj::CreateSkillEffect(const skillRow& skill) {
    if (!tables_) return;
    const skilltypeRow* type = tables_->skilltypelist.GetRow(skill.type);
    if (type && !type->res.empty()) AddEffect(type->res, skill.id);
}

// Takes a lasting effect and attaches it to the player. If one with this id is already listed,
// that one is kept and nothing new is taken.
void PlayerObj::AddEffect(std::string_view res, int id) {
    const std::string name = IdName(id);
    for (engine::GameObject* e : EffectList)
        if (e->name() == name) return;
    if (!links_) return;
    engine::GameObject* effect = links_->TakeEffect(EffectPath(res));
    if (!effect) return;
    effect->SetName(name);
    effect->transform().SetParent(&transform(), false);
    // Listed only after it was really taken, so EffectList holds no null from here.
    EffectList.push_back(effect);
}

void PlayerObj::RemoveSkillEffect(int id) {
    const std::string name = IdName(id);
    auto it = std::find_if(EffectList.begin(), EffectList.end(),
                           [&name](engine::GameObject* e) { return e->name() == name; });
    if (it == EffectList.end()) return;
    engine::GameObject* effect = *it;
    // Unlisted before it is given back, so the list never keeps a pointer to a pooled or destroyed
    // object. An id without an effect has returned above.
    EffectList.erase(it);
    if (links_) links_->ReleaseEffect(effect);
    else engine().Destroy(*effect);
}

}  // namespace zuli
