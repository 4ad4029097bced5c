/*
 * Runs the blinking warning ahead of a missile, then tells an owner where to launch it.
 * SetMissileFix and SetMissileAuto both end in SetData, which finds the parts, tints them,
 * stretches the line and restarts the timers; Update counts down from there until it calls the
 * owner back. The owner pointer doubles as the on switch: while it is null, Update does nothing.
 * Course has to be set before a warning starts for the line to be fitted to the screen.
 */
#include "game/actors/MissileRail.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

namespace {
// Searches depth-first, each child before its own descendants, and the first match wins; the
// starting transform itself is not tested.
engine::GameObject* FindBelow(const engine::Transform& t, std::string_view name) {
    for (engine::Transform* child : t.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

engine::Material* MaterialOf(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* m = object->GetComponent<engine::Material>()) return m;
    return &object->AddComponent<engine::Material>();
}
}  // namespace

// Materials, timers, target and owner keep their defaults, so a copy looks up its own materials at
// its first warning and stays idle until then.
MissileRail::MissileRail(const MissileRail& other)
    : engine::Component(other),
      flashBeforTime(other.flashBeforTime),
      flashAfterTime(other.flashAfterTime),
      flashTime(other.flashTime),
      flashBeforColor(other.flashBeforColor),
      flashAfterColor(other.flashAfterColor),
      FlashObj(other.FlashObj),
      LineObj(other.LineObj) {}

// The copied part pointers still lead to the source's objects; mapping them makes the clone tint
// and hide its own marker and line.
void MissileRail::OnCloned(const engine::CloneMap& map) {
    if (FlashObj) FlashObj = map.Map(FlashObj);
    if (LineObj) LineObj = map.Map(LineObj);
}

void MissileRail::FindParts() {
    if (!FlashObj) FlashObj = FindBelow(transform(), "FlashObj");
    if (!LineObj) LineObj = FindBelow(transform(), "LineObj");
    SpriteRender = FlashObj ? FlashObj->GetComponent<engine::SpriteRenderer>() : nullptr;
    LineSpriteRender = LineObj ? LineObj->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!flashMaterial_) flashMaterial_ = MaterialOf(FlashObj);
    if (!lineMaterial_) lineMaterial_ = MaterialOf(LineObj);
}

void MissileRail::SetColor(engine::Color color) {
    if (flashMaterial_) flashMaterial_->color = color;
    if (lineMaterial_) lineMaterial_->color = color;
}

void MissileRail::InitSize() {
    if (!LineObj || !LineSpriteRender || !Course) return;
    engine::Transform& t = LineObj->transform();
    const engine::Vector3 scale = t.localScale();
    const float width = LineSpriteRender->size.x;
    if (width <= 0) return;
    // At every warning, as the screen's edges follow the window: the line runs from the
    // screen's left edge to the marker.
    const float span = std::fabs(Course->WidthLeft()) + std::fabs(Course->WidthRight());
    // With screen edges at -10 and 10 the span is 20, so a sprite 4 wide gets an x scale of 5.
    // With a pivot of 0.5 the line then moves to x = -10 and covers -20 to 0.
    t.SetLocalScale({span / width, scale.y, scale.z});
    const engine::Vector3 at = t.localPosition();
    // Its right end on the marker, wherever the sprite's pivot is.
    t.SetLocalPosition({-(1 - LineSpriteRender->pivot.x) * span, at.y, at.z});
}

void MissileRail::EndBlink() {
    blinking_ = false;
    if (FlashObj) FlashObj->SetActive(true);
    SetColor(flashAfterColor);
}

void MissileRail::SetMissileFix(engine::Transform* target, engine::Vector3 pos, int triggerIdx,
                                IMissileRailOwner* cb) {
    TriggerIdx = triggerIdx;
    transform().SetPosition(pos);
    MissileType = BaseObj::ObjEnemyType::MissileFix;
    cbDelete = cb;
    TargetObj = target;
    SetData();
}

void MissileRail::SetMissileAuto(engine::Transform* target, int triggerIdx, IMissileRailOwner* cb) {
    TriggerIdx = triggerIdx;
    const float right = Course ? Course->WidthRight() : 0;
    const float y = target ? target->position().y + 0.8f : 0;
    transform().SetPosition({right, y, transform().position().z});
    MissileType = BaseObj::ObjEnemyType::MissileAuto;
    cbDelete = cb;
    TargetObj = target;
    SetData();
}

void MissileRail::SetData() {
    FindParts();
    SetColor(flashBeforColor);
    InitSize();
    beforeLeft_ = flashBeforTime;
    afterLeft_ = flashAfterTime;
    // A rail cancelled mid-blink may have its marker hidden; each warning starts shown.
    if (FlashObj) FlashObj->SetActive(true);
    FlashShow = false;
    blinkTimer_ = 0;
    blinking_ = true;
    if (Course) Course->PlaySound("Eff_Sound_Missile_Alert");
}

void MissileRail::Update() {
    if (!cbDelete) return;
    // A run that stops playing hands over at once; the owner then launches nothing.
    const bool playing = !Course || Course->IsGamePlaying();
    const float dt = engine().time().deltaTime();
    if (playing) {
        beforeLeft_ -= dt;
        afterLeft_ -= dt;
        if (blinking_ && afterLeft_ > 0) {
            blinkTimer_ += dt;
            // FlashShow starts false, so the first toggle hides the marker. Leftover time is
            // dropped: at 0.02 s per frame and a flashTime of 0.05, a toggle comes on every third
            // frame, at 0.06 s.
            if (blinkTimer_ > flashTime) {
                blinkTimer_ = 0;
                if (FlashObj) FlashObj->SetActive(FlashShow);
                FlashShow = !FlashShow;
            }
            if (MissileType == BaseObj::ObjEnemyType::MissileAuto && TargetObj) {
                engine::Vector3 p = transform().position();
                p.y = TargetObj->position().y + 0.8f;
                transform().SetPosition(p);
            }
        } else if (blinking_) {
            EndBlink();
        }
        if (beforeLeft_ > 0) return;
    }
    // The blink can still be on here when the run has stopped or flashBeforTime is shorter than
    // flashAfterTime; the marker must end up shown and in the final colour either way.
    if (blinking_) EndBlink();
    FlashShow = false;
    IMissileRailOwner* owner = cbDelete;
    // Cleared before the call so that the hand-over happens once, and so that a new warning
    // started on this rail from inside the call keeps its owner.
    cbDelete = nullptr;
    owner->SetMissileDeleteObj(*this, MissileType, transform().position(), TriggerIdx);
}

}  // namespace zuli
