/*
 * Controls the player character from loading through hits and rescues to the end of a run.
 * SetState is the hub: it fires the animation trigger and starts the routines that wait for the
 * hit and escape clips. A death runs from PlayerDie through Move_Escape and EscapeWatcher to
 * SetDestory, which either offers a continue or ends the stage. Effects on the surrounding run go
 * through links_, which may be null, and tuning values come from the tables through Define. SetRun
 * or LoadActor must run before hits or coins are handled, because they set ability_.
 */
#include "game/actors/PlayerObj.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/PlayerEffect.h"
#include "game/actors/PlayerMove.h"
#include "game/actors/PlayerRunLinks.h"
#include "game/data/TableManager.h"

namespace zuli {

namespace {

// Receives PlayerHit's calls when there is no run, which spares that method a null test before
// each one.
PlayerRunLinks& NoLinks() {
    static PlayerRunLinks none;
    return none;
}

using DT = defineList::DefineType;

}  // namespace

PlayerObj::PlayerObj()
    : _MoveDown(engine::Animator::StringToHash("Move_Down")),
      _MoveEscape(engine::Animator::StringToHash("Move_Escape")),
      _MoveHit(engine::Animator::StringToHash("Move_Hit")),
      _MoveNormal(engine::Animator::StringToHash("Move_Normal")),
      _MoveUp(engine::Animator::StringToHash("Move_Up")) {
    // Reserved once so that a run's skills and companions never allocate.
    SkillAbilityList.reserve(16);
    SkillDelList.reserve(16);
    EffectList.reserve(16);
    _ListFriend.reserve(64);
}

void PlayerObj::SetRun(const TableManager* tables, AddAbility* ability, PlayerRunLinks* links) {
    tables_ = tables;
    // A caller without bonuses gets the player's own default set, so later code can read ability_
    // without a test.
    ability_ = ability ? ability : &ownAbility_;
    links_ = links;
}

int PlayerObj::Define(defineList::DefineType type) const {
    // Without tables every value reads as 0, so times and charges computed from it become 0 as
    // well.
    return tables_ ? tables_->definelist.GetValue(type) : 0;
}

void PlayerObj::PlaySound(std::string_view name) {
    if (links_) links_->PlaySound(name);
}

void PlayerObj::LoadActor() {
    if (!ability_) ability_ = &ownAbility_;
    animators_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    transform().SetLocalScale({0.35f, 0.35f, 1});
    movement_ = gameObject().GetComponent<PlayerMove>();
    if (!movement_) movement_ = &gameObject().AddComponent<PlayerMove>();
    movement_->SetActor(this);
    // The bars are added only once; loading the same object again finds the pointer set and does
    // not stack further colliders.
    if (!m_MoveTop) {
        // Solid bars at head and belly height, so the roof and floor stop the character.
        m_MoveTop = &gameObject().AddComponent<engine::BoxCollider2D>();
        m_MoveTop->SetSize({3, 0.1f});
        m_MoveTop->SetOffset({0, 4.94f});
        m_MoveButton = &gameObject().AddComponent<engine::BoxCollider2D>();
        m_MoveButton->SetSize({3, 0.1f});
        m_MoveButton->SetOffset({0, 0.6f});
    }
    if (!PlayerEffect_) {
        engine::GameObject& effectPos = engine().CreateGameObject("EffectPos", &gameObject());
        // On the body, where the look draws it: the effects ride there rather than at the feet.
        effectPos.transform().SetLocalPosition({0, 2.77f, 0});
        PlayerEffect_ = &effectPos.AddComponent<PlayerEffect>();
    }
    LoadEffects();
    auto* material = gameObject().GetComponent<engine::Material>();
    if (!material) material = &gameObject().AddComponent<engine::Material>();
    material->black = engine::Color::Black();
}

void PlayerObj::LoadEffects() {
    // links_ is read afresh on each call, so a run set after LoadActor is used when StartSkills
    // loads the effects again.
    if (PlayerEffect_) PlayerEffect_->LoadEffect(PlayerEffect_->transform(), links_);
}

void PlayerObj::ChangeColor(float r, float g, float b, float a) {
    auto* material = gameObject().GetComponent<engine::Material>();
    if (!material) material = &gameObject().AddComponent<engine::Material>();
    // Tints through color, while the hit flash uses black, so neither overwrites the other.
    material->color = engine::Color{r, g, b, a};
}

void PlayerObj::SetGravity(bool on) {
    // Switches the simulation of the whole body, not just a gravity factor.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetSimulated(on);
}

void PlayerObj::StartSkills(bool tutorial, float scale) {
    bMagnetOn_ = bGiantOn_ = bDashOn_ = bFeverDashOn_ = false;
    TutorialMode = tutorial;
    // The factor multiplies the current scale, so LoadActor must have set it first: 0.35 becomes
    // 0.175 in a game (0.5) and 0.525 in the tutorial (1.5). A second call without a reset would
    // scale again.
    transform().SetLocalScale(transform().localScale() * scale);
    SetGravity(true);
    LoadEffects();
    if (links_) links_->FeverInitialize();
    FeverCoinCnt = 0;
    SkillAbilityList.clear();
}

void PlayerObj::SetGamePlayer() { StartSkills(false, 0.5f); }
void PlayerObj::SetTutorialPlayer() { StartSkills(true, 1.5f); }

void PlayerObj::SetLobbyPlayer() {
    TutorialMode = false;
    SetGravity(false);
    transform().SetLocalScale({1.05f, 1.05f, 1});
    transform().SetPosition({0, 2, 0});
}

void PlayerObj::RankRender(float x, float y, float z) {
    SetGravity(false);
    transform().SetLocalScale(transform().localScale() * 2.5f);
    transform().SetPosition({x, y, z});
    gameObject().SetLayer(10);
}

void PlayerObj::ClearTutorialPlayer() { transform().SetPosition({0, -100, 0}); }

void PlayerObj::SetStartPos() {
    const engine::Vector3 p = transform().position();
    transform().SetPosition({PlayerStartPos.x, PlayerStartPos.y, p.z});
    // Any speed left from before would carry the character away from the start position.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
}

bool PlayerObj::SetSkinCostume(int index) {
    if (!tables_) return false;
    const costumeRow* row = tables_->costumelist.GetRow(index == 0 ? 1 : index);
    if (!row) return false;
    SkinChangeCostume(*row);
    return true;
}

void PlayerObj::SkinChangeCostume(const costumeRow& row) {
    if (!animators_) return;
    animators_->SetSkin(row.skin_res);
    // Show the new skin's frame at once rather than at the next clip frame.
    animators_->Advance(0);
}

void PlayerObj::SetState(PlayerState s) {
    // Setting the current state again does nothing, so triggers, sounds and watchers start only on
    // a real change; repeated presses while rising do not restart the clip.
    if (s == State) return;
    State = s;
    auto trigger = [this](int32_t id) {
        if (animators_) animators_->SetTrigger(id);
    };
    switch (s) {
        case PlayerState::Move_Escape:
            trigger(_MoveEscape);
            // An earlier watcher is stopped first, so that two of them cannot both reach
            // SetDestory.
            StopRoutine(coAnimationDie);
            if (links_) {
                links_->EndMsgStage();
                links_->PlayerDieState();
            }
            coAnimationDie = StartRoutine(EscapeWatcher());
            PlaySound("UI_Menu_Gameover");
            break;
        case PlayerState::Move_Hit:
            trigger(_MoveHit);
            StopRoutine(coAnimationHit);
            coAnimationHit = StartRoutine(HitWatcher());
            break;
        case PlayerState::Move_Down: trigger(_MoveDown); break;
        case PlayerState::Move_Normal: trigger(_MoveNormal); break;
        case PlayerState::Move_Up: trigger(_MoveUp); break;
        default: engine().log().Info(" Animation Error = ", static_cast<int>(s)); break;
    }
}

// Without an animator (or its state) the animation counts as played, so a run never hangs.
static bool Played(engine::Animator* animator, std::string_view state) {
    if (!animator || !animator->controller()) return true;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    // The name is tested as well as the time because, shortly after the trigger, the animator may
    // still report the previous state.
    return info.IsName(state) && info.normalizedTime >= 0.99f;
}

// Checks every 0.1 s whether the hit clip is over, then returns the character to rest.
engine::Routine PlayerObj::HitWatcher() {
    for (;;) {
        co_await engine::WaitSeconds(0.1f);
        if (Played(animators_, "Move_Hit")) {
            SetState(PlayerState::Move_Normal);
            co_return;
        }
    }
}

// Holds back the continue offer or the result until the escape clip has played.
engine::Routine PlayerObj::EscapeWatcher() {
    for (;;) {
        co_await engine::WaitSeconds(0.1f);
        if (Played(animators_, "Move_Escape")) {
            SetDestory();
            co_return;
        }
    }
}

void PlayerObj::InputDown() {
    if (movement_) movement_->InputMoveDown();
}

void PlayerObj::InputUp() {
    if (movement_) movement_->InputMoveUp();
}

void PlayerObj::SetVariableMoveDownSpeed(float speed) {
    if (movement_) movement_->SetVariableMoveDownSpeed(speed);
}

void PlayerObj::PlayerHit(int damagedType) {
    if (Hitinvincibility) {
        engine().log().Info(" Player Hit  False ");
        return;
    }
    if (tables_) {
        for (const SkillAbility& a : SkillAbilityList) {
            const skillRow* skill = tables_->skilllist.GetRow(a.SkillIdx);
            if (!skill) continue;
            const skilltypeRow* type = tables_->skilltypelist.GetRow(skill->type);
            // One active skill whose type has hit 0 absorbs the whole hit: no time loss, flash or
            // sound. Skills missing from the tables are passed over.
            if (type && type->hit == 0) return;
        }
    }
    PlayerRunLinks& run = links_ ? *links_ : NoLinks();
    run.PlayerHitinvincibility(static_cast<float>(Define(DT::Obstacleinvincibility)));
    // The bonus shortens the loss: an ObstacleTime of 5 with a bonus of 2 changes the time by -3.
    run.UpdateDistanceTime(-(static_cast<float>(Define(DT::ObstacleTime)) - ability_->fObstacleTime));
    run.ScreenEffect(0.5f);
    if (IsMissile(damagedType))
        PlaySound("Eff_Sound_Missile01_Hit");
    else if (IsObstacle(damagedType))
        PlaySound("Eff_Sound_Obstacle_Hit");

    auto* material = gameObject().GetComponent<engine::Material>();
    if (!material) material = &gameObject().AddComponent<engine::Material>();
    // A flash still running would go on writing black, so it is ended before the new one starts at
    // white, fades to red in 0.2 s and drops back to black.
    seqDamaged.Kill();
    material->black = engine::Color::White();
    seqDamaged = engine().tweens()
                     .To([material] { return material->black; },
                         [material](engine::Color c) { material->black = c; }, engine::Color{1, 0, 0, 1}, 0.2f)
                     .SetTarget(material)
                     .OnComplete([material] { material->black = engine::Color::Black(); });
    run.ShakeCamera(0.3f, 0.5f, 1000, 90);
    run.AddAnalyticsHit();
}

void PlayerObj::AddCoinFever() {
    if (bFeverDashOn_) return;
    FeverCoinCnt += 1;
    // With a threshold of 10, the tenth coin resets the count and charges the fever; a rate of 1.5
    // and a FeverCoinAdd of 4 give 6. Coins taken during a fever dash are not counted.
    if (FeverCoinCnt >= Define(DT::FeverCoinCnt)) {
        FeverCoinCnt = 0;
        if (links_)
            links_->FeverAdd(ability_->fFeverChargingRate *
                             static_cast<float>(Define(DT::FeverCoinAdd)));
    }
}

void PlayerObj::SetFriendObj(int friendIndex) {
    if (bFeverDashOn_) return;
    // The index is kept even without a run and is not checked for duplicates; FriendDelete later
    // goes through this list.
    _ListFriend.push_back(friendIndex);
    if (!links_) return;
    if (TutorialMode)
        links_->TutorialAddFriend();
    else
        links_->FeverAdd(ability_->fFeverChargingRate *
                         static_cast<float>(Define(DT::FeverFriendAdd)));
}

void PlayerObj::FriendDelete() {
    if (!links_) return;
    for (int index : _ListFriend) links_->FriendRunDestroy(index);
}

// Unlike the end of a stage, this also empties the list, so the same companions are not destroyed
// again later.
void PlayerObj::TutoralFriendDelete() {
    FriendDelete();
    _ListFriend.clear();
}

void PlayerObj::PlayerDie() {
    // Skills and effects are ended before the state changes, so they are already gone when the
    // escape animation starts.
    SkillRemoveAll();
    if (PlayerEffect_) PlayerEffect_->StopEffect();
    if (links_) links_->HidePlayerHeadUp();
    SetState(PlayerState::Move_Escape);
}

void PlayerObj::SetDestory() {
    StopRoutine(coAnimationHit);
    StopRoutine(coAnimationDie);
    // With no continues left, or no run to show the offer, the stage ends right away.
    if (PlayerReviveCnt_ <= 0 || !links_) {
        EndStage();
        return;
    }
    PlayerRunLinks::PlayOnHandlers handlers;
    handlers.pay = [this] {
        const int64_t price = Define(DT::ReviveValue);
        // Coins already used in this run count against the balance: with 500 owned, 200 used and a
        // price of 300 the continue is just affordable. If it is not, or ReviveType is not 1, the
        // stage ends.
        if (Define(DT::ReviveType) == 1 && links_->UserCoin() >= links_->iUseCoin() + price) {
            PlayerReStart();
            links_->AddUseCoin(price);
        } else {
            EndStage();
        }
    };
    handlers.advertisement = [] {};
    handlers.close = [this] { EndStage(); };
    if (!links_->ShowPlayOn(std::move(handlers))) {
        EndStage();
        return;
    }
    // The continue is used up as soon as the offer is shown, whatever the user then chooses; an
    // offer that could not be shown costs nothing.
    PlayerReviveCnt_ -= 1;
}

void PlayerObj::PlayerReStart() {
    if (links_) links_->UpdateDistanceTime(static_cast<float>(Define(DT::ReviveGoldTime)));
    PlayerRestartData();
}

void PlayerObj::PlayerAdReStart() {
    if (links_) links_->UpdateDistanceTime(static_cast<float>(Define(DT::ReviveAdTime)));
    PlayerRestartData();
}

void PlayerObj::PlayerRestartData() {
    SetStartPos();
    // Leaving Move_Escape makes the player available again and lets PlayerMove react to presses
    // and contacts.
    SetState(PlayerState::Move_Normal);
    if (links_) {
        links_->PlayerHitinvincibility(static_cast<float>(Define(DT::Skillinvincibility)));
        links_->SetChangeSpeed(0);
    }
    if (PlayerEffect_) PlayerEffect_->ShowEffect();
}

void PlayerObj::EndStage() {
    if (links_) links_->BattleResultPopup();
    // The result reads the list, so it stays.
    FriendDelete();
}

void PlayerObj::Release() {
    // Tweens are ended first; one still running could overwrite the colour or scale reset below.
    seqDamaged.Kill();
    if (auto* material = gameObject().GetComponent<engine::Material>()) material->black = engine::Color::Black();
    scaleTween_.Kill();
    // The effect objects in this list are destroyed here, and the list is cleared at once so that
    // it holds no dangling pointers.
    for (engine::GameObject* effect : EffectList) engine().Destroy(*effect);
    EffectList.clear();
    SkillAbilityList.clear();
    SkillDelList.clear();
    if (PlayerEffect_) PlayerEffect_->Release();
    gameObject().SetLayer(0);
    transform().SetPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalEulerAngles({0, 0, 0});
    BaseObj::Release();
}

void PlayerObj::OnDestroy() {
    // The flash callbacks hold a raw material pointer, so they must not outlive this object.
    seqDamaged.Kill();
    scaleTween_.Kill();
}

}  // namespace zuli
