#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"
#include "game/frame/localisation/CSharpFormat.h"

namespace engine {
class CloneMap;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

class BattleManager;

// The run clock on the heads-up display: counts down every played frame, warns as it runs low,
// slows the course to a stop over two seconds when it runs out and then ends the player's run.
// It also draws the level progress bar.
class DistanceSystem : public engine::Component {
public:
    // Set up by the screen; the labels and images may be missing (headless use).
    engine::Text* TimeText = nullptr;
    engine::Image* FeverBar = nullptr;
    engine::GameObject* LightObj = nullptr;
    engine::GameObject* EndObj = nullptr;
    BattleManager* Battle = nullptr;
    // The user's extra play time from owned costumes and treasures.
    float fCostumeAddTime = 0;

    void InitSet();
    void ReSet();
    void UpdateMove(float fDis, float fDeltaTime);
    bool IsTimeout();
    void AddLifeTime(float fTime);
    void SetTime(float fTime);
    void SetMove(float fStartDis, float fEndDis);
    void RefreshFeverBar(float Value);
    void ResetRemainingList();
    float LifeTime() const { return fLifeTime; }
    float StartingClock() const;

    // Clock state.
    float fLifeTime = 0;
    float FlashTime = 0.2f;
    float CurrentTime = 0;
    bool bShow = true;
    float MoveMaxDis = 0;
    float StartDis = 0;
    float LineWidth = 0;
    engine::Vector2 LineBasePos{0, 0};
    engine::NotCopied<engine::Tween> extraMoveSeq;
    bool extraTimeOut_Complete = false;
    bool extraTimeOut_Ing = false;
    // Alerts still to show, highest first; a fixed store so the run never allocates for it.
    std::array<int32_t, 7> remainAlertList{};
    int remainAlertCount = 0;

    // What the display shows, kept whether or not the labels exist.
    std::string timeTextValue;
    bool timeTextRed = false;
    bool timeTextShown = true;
    float barFill = 0;
    bool lightShown = false;
    engine::Vector2 lightPos{0, 0};

    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void SetRed(bool red);
    void ShowValue(const FormatArg& value, bool twoDecimals);
    void SetTimeShown(bool shown);
    void KillSlowDown();
    void ShowLight();

    std::string scratch_;
    std::string error_;
};

}  // namespace zuli
