#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace zuli {

// A lobby control the tutorial's click steps point at, registered under its target when it is
// made (or from code). One registry for the program.
class ClickObject : public engine::Component {
public:
    enum class eClickObject : int32_t {
        None = -1,
        Btn_Shop = 0,
        Btn_Shop_SubMarineMenu = 1,
        Btn_Shop_SubMarine = 2,
        Btn_Shop_SubMarine_Buy = 3,
        Btn_Shop_SubMarine_Buy_Ok = 4,
        Btn_Shop_Exit = 5,
        Btn_Collection = 6,
        Btn_Collection_NewSubMarine = 7,
        Btn_Collection_NewSubMarine_Ok = 8,
        Btn_Collection_Exit = 9,
        Btn_Start_Ready = 10,
        Btn_Start_Booster = 11,
        Btn_Start = 12,
    };
    enum class eClickComponent : int32_t { None = -1, Btn = 0, Toggle = 1, SelectButtonObject = 2, SelectToggleObject = 3 };
    struct ClickObj {
        eClickComponent Com = eClickComponent::None;
        engine::GameObject* View = nullptr;   // what the mask shows
        engine::GameObject* Click = nullptr;  // whose button or toggle is pressed
    };

    ClickObject() = default;
    ClickObject(const ClickObject& other)
        : Component(other), m_ClickObject(other.m_ClickObject), m_ClickComponent(other.m_ClickComponent),
          m_ClickTarget(other.m_ClickTarget) {}

    eClickObject m_ClickObject = eClickObject::None;
    eClickComponent m_ClickComponent = eClickComponent::None;
    engine::GameObject* m_ClickTarget = nullptr;

    // Registers from code unless the target is registered already.
    static void SetClickObject(eClickObject target, eClickComponent kind, engine::GameObject* view,
                               engine::GameObject* click);
    // Takes the entry off when it is still view's: a control that is put away points at nothing.
    static void ReleaseClickObject(eClickObject target, const engine::GameObject* view) { Forget(target, view); }
    // The entry, or none.
    static const ClickObj* GetClickObject(eClickObject target);
    static const std::map<eClickObject, ClickObj>& dicObject() { return Registry(); }

    void Awake() override;
    // A control that goes takes its entry with it, so no step points at a destroyed object.
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    static std::map<eClickObject, ClickObj>& Registry();
    static void Forget(eClickObject target, const engine::GameObject* view);
    friend class ClickObjectRelease;

    bool registered_ = false;
};

// Put by SetClickObject on the view it registers: the entry goes when the view goes.
class ClickObjectRelease : public engine::Component {
public:
    ClickObject::eClickObject target = ClickObject::eClickObject::None;
    void OnDestroy() override;
};

}  // namespace zuli
