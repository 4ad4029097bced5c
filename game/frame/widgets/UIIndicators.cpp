/*
 * Switches groups of objects on and off: one picture of a set, one dot at a time by the clock, or
 * all registered UIDisableUI objects together. StateToggle and UILoadingDot take their direct
 * children when their list is empty, and remap the list when cloned.
 */
#include "game/frame/widgets/UIIndicators.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"

namespace zuli {

namespace {

// A copied list still points at the original's objects; this swaps in their counterparts from the
// clone. Null entries stay null.
void MapAll(std::vector<engine::GameObject*>& objects, const engine::CloneMap& map) {
    for (engine::GameObject*& o : objects)
        if (o) o = map.Map(o);
}

void ChildrenIfNone(std::vector<engine::GameObject*>& objects, const engine::GameObject& parent) {
    if (!objects.empty()) return;
    for (const engine::Transform* child : parent.transform().children()) objects.push_back(&child->gameObject());
}

}  // namespace

void StateToggle::Awake() { ChildrenIfNone(pictures, gameObject()); }

void UILoadingDot::Awake() { ChildrenIfNone(dots, gameObject()); }

void StateToggle::OnCloned(const engine::CloneMap& map) { MapAll(pictures, map); }

// An index outside the list, such as -1, hides all the pictures and is still stored in Selected.
void StateToggle::Set(int index) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) pictures[i]->SetActive(static_cast<int>(i) == index);
    Selected = index;
}

void UILoadingDot::OnCloned(const engine::CloneMap& map) { MapAll(dots, map); }

void UILoadingDot::OnEnable() { LightNext(); }

void UILoadingDot::Update() {
    if (engine().time().time() >= nextAt_) LightNext();
}

// With three dots lit_ runs -1, 0, 1, 2, 0. The early return for an empty list also avoids a
// modulo by zero.
void UILoadingDot::LightNext() {
    if (dots.empty()) return;
    lit_ = (lit_ + 1) % static_cast<int>(dots.size());
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetActive(static_cast<int>(i) == lit_);
    nextAt_ = engine().time().time() + Interval;
}

std::vector<UIDisableUI*>& UIDisableUI::Registered() {
    static std::vector<UIDisableUI*> registered;
    return registered;
}

// Reaches hidden objects too, because they register in Awake and stay listed while inactive.
void UIDisableUI::OnDisableUI(bool show) {
    for (UIDisableUI* ui : Registered()) ui->gameObject().SetActive(show);
}

void UIDisableUI::Awake() {
    gameObject().SetActive(false);
    Registered().push_back(this);
}

// Called from both OnDestroy and the destructor, so no dangling pointer stays listed if OnDestroy
// never ran; a second call finds nothing to erase.
void UIDisableUI::Forget() { std::erase(Registered(), this); }
void UIDisableUI::OnDestroy() { Forget(); }
UIDisableUI::~UIDisableUI() { Forget(); }

}  // namespace zuli
