#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CloneMap;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

class BattleManager;
class DistanceSystem;
class IRunPlayer;

// The fever gauge on the heads-up display: coins and rescues fill it, a full gauge offers the
// fever button, and during the fever dash the gauge drains back to empty.
class FeverSystem : public engine::Component {
public:
    // Set up by the screen; each may be missing (headless use).
    engine::Image* FeverImg = nullptr;
    engine::GameObject* FeverOn = nullptr;
    engine::GameObject* FeverOff = nullptr;
    engine::Text* FeverRateText = nullptr;
    engine::GameObject* FeverArrowObj = nullptr;
    engine::GameObject* FeverText = nullptr;
    engine::Button* FeverButton = nullptr;
    BattleManager* Battle = nullptr;
    DistanceSystem* Distance = nullptr;
    // The user-interface vertical scale factor where there is no interface root.
    float fUiScaleY = 1;

    void Initialize(IRunPlayer* obj);
    void FeverAdd(float Value);
    void FeverSkill();
    void InUseSkill(float fTime);
    void RefreshFeverBar(float Value);
    void FeverOnOff(bool bOn);
    void FeverArrowOn();
    void FeverArrowOff() { FeverOnOff(false); }
    void TutoralFull();

    float FeverMax = 0;
    float FeverCurrent = 0;
    engine::Vector3 ArrowPos{0, 0, 0};
    engine::Vector3 FeverScale{1, 1, 1};
    IRunPlayer* PlayerObj_ = nullptr;
    engine::NotCopied<engine::RoutineHandle> coDown;
    engine::NotCopied<engine::Tween> seqArrow, seqScale;

    // What the elements show, kept whether or not they exist.
    float fill = 0;
    bool feverOnShown = false;
    bool buttonEnabled = false;
    std::string rateText;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    engine::Routine coDownProcess(float fTime);
    float UiScaleY() const;
    int feverListener_ = -1;
};

}  // namespace zuli
