#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"
#include "game/frame/screens/ScreenBase.h"

namespace engine {
class Button;
class CloneMap;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace zuli {

class BoosterSlot;
class PlayerObj;
class TableManager;
class UICoinCollect;
class UIEffectText_CoinCash;
class UIShopPage;
struct costumeRow;

// The hub between runs: the character in its costume over the scenery, the coin and diamond
// counters, the entry buttons, the booster panel and the start of a run; it also flies the
// icons of currency the server grants into the counters.
class LobbyScreen : public ScreenBase {
public:
    // What the lobby tutorial does in the lobby; the tutorial fills it in. While open is unset
    // no lobby step exists, so the lobby counts the tutorial as done.
    struct Tutorial {
        std::function<void()> open;     // start the step of the current progress
        std::function<void()> reset;    // show the current step again
        std::function<void()> close;    // hide the overlay
        std::function<bool()> isShown;  // the overlay is up
    };
    static inline Tutorial LobbyTutorial;
    // Boosters chosen by the session (--boosters) whenever the panel opens, as taps would.
    static inline std::vector<int> SessionBoosters;

    LobbyScreen() = default;
    LobbyScreen(const LobbyScreen& other);

    static LobbyScreen* Instance() { return instance_; }

    // Each does nothing without a lobby (the callers' callbacks still run).
    static void TopValueRefresh();
    static void ColliectCoin(engine::Transform* from, int64_t amount, std::function<void()> onCompleted);
    static void ColliectDiamond(engine::Transform* from, int64_t amount, std::function<void()> onCompleted);
    static void ColliectBox(engine::Transform* from, int amount, std::function<void()> onCompleted);

    engine::Text* PlayerGold = nullptr;
    engine::Text* PlayerDia = nullptr;
    engine::GameObject* BoosterObj = nullptr;
    engine::GameObject* BoosterKorText = nullptr;
    engine::GameObject* BoosterText = nullptr;
    engine::GameObject* BoosterJpText = nullptr;
    BoosterSlot* Slot1 = nullptr;
    BoosterSlot* Slot2 = nullptr;
    BoosterSlot* Slot3 = nullptr;
    engine::RectTransform* StartImg = nullptr;
    engine::GameObject* _wait = nullptr;
    // The shop is a panel of the lobby; its page type comes with the shop.
    engine::GameObject* _shopPage = nullptr;
    UICoinCollect* _coinCollect = nullptr;
    UICoinCollect* _diamondCollect = nullptr;
    UICoinCollect* _boxCollect = nullptr;
    UIEffectText_CoinCash* _coinEffect = nullptr;
    UIEffectText_CoinCash* _cashEffect = nullptr;
    engine::GameObject* _collectionAlarm = nullptr;
    engine::GameObject* _attendanceAlarm = nullptr;
    engine::GameObject* TutorialObject = nullptr;
    engine::RectTransform* Lobbycanvas = nullptr;
    int64_t _lastCoinValue = 0;
    int64_t _lastCashValue = 0;
    PlayerObj* player = nullptr;
    // The character's place and size in the world while the lobby shows it.
    engine::Vector3 CharacterPos{0, -2.2f, 0};
    float CharacterScale = 0.9f;
    bool isTutorialTry = false;

    // The template's buttons; each is bound to its handler when the lobby wakes.
    engine::Button* BtnShop = nullptr;
    engine::Button* BtnCollection = nullptr;
    engine::Button* BtnRanking = nullptr;
    engine::Button* BtnWeeklyPass = nullptr;
    engine::Button* BtnOption = nullptr;
    engine::Button* BtnAddGold = nullptr;
    engine::Button* BtnAddDia = nullptr;
    engine::Button* BtnBooster = nullptr;
    engine::Button* BtnGameStart = nullptr;
    engine::Button* BtnBoosterBack = nullptr;

    void UpdateGold();
    void UpdateDia();
    void CoinCashValueRefresh();
    void SetPlayerCostume(const costumeRow& row);
    void TutoralOpen();
    void TutoralClose();
    void ReSetLobbyTutorial();
    void CheckTutorialBackButton(engine::GameObject& root, bool force);
    // "Tutorial" past its last step, or no lobby tutorial to take.
    bool TutorialComplete() const;

    void BoosterModeOn();
    void BoosterModeBack();
    void GameStart();
    void Shop();
    void Collection();
    void Ranking();
    void WeeklyPass();
    void Option();
    void AddGold();
    void AddDia();

    bool BoosterPanelShown() const;
    bool ShopPageShown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine OnLoading() override;
    void OnEnter() override;
    void OnAndroidEscape() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    static inline LobbyScreen* instance_ = nullptr;

    const TableManager* tables() const;
    void ChooseCaption();
    // Nests the tutorial's step panel, fills LobbyTutorial and names the lobby's click targets.
    void WireTutorial();
    // The lobby's own click targets, registered while it shows and taken off when it goes.
    void TutorialTargets(bool registered);
    void PreparePlayer();
    void ShowAlarms();
    void OpenAttendance();
    // The shop page the lobby holds, made when first asked for.
    UIShopPage* ShopPage();
    UIShopPage* shopPage_ = nullptr;
    engine::Routine TapSessionBoosters();
    // The "+" buttons: the feature is coming.
    void ComingSoon();
    void Bind(engine::Button* button, void (LobbyScreen::*handler)());
    static void CollectInto(UICoinCollect* LobbyScreen::*which, engine::Transform* from, int64_t amount,
                            std::function<void()> onCompleted);
    void Collect(UICoinCollect* collect, engine::Transform* from, int amount, std::function<void()> onCompleted);
    engine::Vector2 FlightStart(const UICoinCollect& collect, engine::Transform* from) const;

    // Seconds a request is waited for before the waiting indicator shows.
    static constexpr float kWaitDelay = 0.3f;
    double waitSince_ = -1;  // when the request being waited for went out; -1 none
    engine::NotCopied<engine::TweenHandle> startBob_;
    float startBase_ = 0;
    bool startBased_ = false;
};

}  // namespace zuli
