/*
 * Plays lobby tutorial steps by finding the world point where the current step wants a press and
 * clicking there with synthetic input. Ready runs session frames and polls TapPoint until the
 * point rests; Tap then turns such a point into one click, or up to two for a talk. TapPoint gets
 * the panel from Panel and the step from BattleManager, and it gives a point only when Reaches
 * confirms that a raycast there lands on the intended object. The lookups return nothing when a
 * piece is absent, so they can be polled while the lobby is still building up.
 */
#include "app/LobbyTutorialPlayer.h"

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/BattleManager.h"
#include "game/run/tutorial/ButtonClickMask.h"
#include "game/run/tutorial/ClickObject.h"
#include "game/run/tutorial/LobbyTutorial.h"
#include "game/run/tutorial/Step_Click.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/TutorialObject.h"

namespace zuli::app {

namespace {
// Frames a tap point must hold still: the panels' pop-ins and slides have ended.
constexpr int kStillFrames = 10;
}  // namespace

// The LobbyTutorial component is looked up on the lobby screen's own game object. No lobby, no
// component or a hidden panel all give null, so callers need a single check.
TutorialObject* LobbyTutorialPlayer::Panel() const {
    LobbyScreen* lobby = LobbyScreen::Instance();
    auto* steps = lobby ? lobby->gameObject().GetComponent<LobbyTutorial>() : nullptr;
    return steps && steps->IsPanelShown() ? steps->panel : nullptr;
}

bool LobbyTutorialPlayer::Reaches(engine::Vector2 world, const engine::GameObject& object) const {
    // World y grows upwards and screen y downwards, so y is flipped: on a screen 720 high, world y
    // 700 becomes screen y 20.
    const engine::Vector2 screen{world.x, static_cast<float>(session_.loop.engine().screen().height) - world.y};
    const engine::GameObject* hit = session_.loop.eventSystem().Raycast(screen).object;
    // A hit on a descendant counts too, so a label or icon lying over the control does not make it
    // look blocked.
    return hit && hit->transform().IsChildOf(object.transform());
}

std::optional<engine::Vector2> LobbyTutorialPlayer::TapPoint() const {
    TutorialObject* panel = Panel();
    // DelayTutorial holds the point back while the panel is still delaying its step. The step data
    // lives in BattleManager, so its existence is tested before Instance() is used.
    if (!panel || panel->DelayTutorial() || !BattleManager::IsInstanceExists()) return std::nullopt;
    const TutorialData& step = BattleManager::Instance().TutorialData;
    if (step.Type == eTutorialType::LobbyTalk) {
        if (!panel->TalkObject) return std::nullopt;
        const engine::GameObject& talk = panel->TalkObject->gameObject();
        const auto* rect = talk.GetComponent<engine::RectTransform>();
        if (!talk.activeInHierarchy() || !rect) return std::nullopt;
        const engine::RectF r = rect->worldRect();
        const engine::Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
        // The centre counts only if the talk itself receives the press; anything lying over it
        // makes the step not ready yet.
        if (!Reaches(centre, talk)) return std::nullopt;
        return centre;
    }
    const Step_Click* click = panel->ClickObject_;
    if (step.Type != eTutorialType::LobbyClick || !click || !click->gameObject().activeInHierarchy() || !click->mask)
        return std::nullopt;
    const auto* overlay = click->mask->gameObject().GetComponent<engine::HoleOverlay>();
    const auto& targets = ClickObject::dicObject();
    // The highlighted control is found by the click step's target in the shared ClickObject table.
    // An entry may be absent or have no Click object, and both mean that there is nothing to press
    // yet.
    const auto entry = targets.find(click->target());
    if (!overlay || overlay->hole().shape == engine::UiHole::Shape::None || entry == targets.end() ||
        !entry->second.Click)
        return std::nullopt;
    // The hole's centre is in the overlay's local space and must become a world point before
    // Reaches or Tap can use it.
    const engine::Vector2 centre = overlay->rectTransform().LocalToWorld(overlay->hole().centre);
    if (!Reaches(centre, *entry->second.Click)) return std::nullopt;
    return centre;
}

// Works from the step's value and the registered View, not from the mask's hole, and does no
// raycast. It can therefore give a point while TapPoint still gives none, and the two can be
// compared to see whether the hole sits on its control.
std::optional<engine::Vector2> LobbyTutorialPlayer::TargetCentre() const {
    if (!BattleManager::IsInstanceExists()) return std::nullopt;
    const TutorialData& step = BattleManager::Instance().TutorialData;
    if (step.Type != eTutorialType::LobbyClick) return std::nullopt;
    const auto& targets = ClickObject::dicObject();
    const auto entry = targets.find(static_cast<ClickObject::eClickObject>(static_cast<int>(step.Value)));
    const auto* view = entry != targets.end() && entry->second.View
                           ? entry->second.View->GetComponent<engine::RectTransform>()
                           : nullptr;
    if (!view) return std::nullopt;
    const engine::RectF r = view->worldRect();
    return engine::Vector2{r.x + r.w / 2, r.y + r.h / 2};
}

// Gives the point only after kStillFrames repeats in a row. The first sighting has nothing to
// compare with and counts as zero, so at least eleven frames are run; a limit of ten or less can
// never succeed.
std::optional<engine::Vector2> LobbyTutorialPlayer::Ready(int limit) {
    std::optional<engine::Vector2> last;
    int still = 0;
    for (int i = 0; i < limit && still < kStillFrames; ++i) {
        session_.Frame(GameLoop::kFixedFrameTime);
        const auto now = TapPoint();
        // The comparison is exact, so any movement, or a frame without a point, starts the count
        // again from zero.
        still = now && last && now->x == last->x && now->y == last->y ? still + 1 : 0;
        last = now;
    }
    // Tests the count and not the loop index, so a point that settles on the very last allowed
    // frame is still returned.
    if (still < kStillFrames) return std::nullopt;
    return last;
}

void LobbyTutorialPlayer::Tap(engine::Vector2 point) {
    // A reference, so the check after the first click sees the live step; the slot and index below
    // are copied beforehand to compare with it.
    const BattleManager& battle = BattleManager::Instance();
    const bool talk = battle.TutorialData.Type == eTutorialType::LobbyTalk;
    const int slot = battle.TutorialSlot, idx = battle.TutorialIdx;
    const int x = static_cast<int>(point.x);
    // The same flip as in Reaches, in whole pixels: on a screen 720 high, y 100.6 is cut to 100
    // and becomes 620.
    const int y = session_.loop.engine().screen().height - static_cast<int>(point.y);
    auto click = [&] {
        // The click is fed in through the frame's input callback, so each click also advances the
        // session by one frame.
        session_.Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& input) { engine::SyntheticInput(input).Click(x, y); });
    };
    click();
    // A talk still on show after its first tap was being revealed: the second goes on.
    if (talk && battle.TutorialSlot == slot && battle.TutorialIdx == idx) click();
}

std::string LobbyTutorialPlayer::Describe() const {
    if (!BattleManager::IsInstanceExists()) return "no run controller";
    const BattleManager& battle = BattleManager::Instance();
    const TutorialData& step = battle.TutorialData;
    // Every step type other than a talk is worded as a click with its numeric value.
    return "slot " + std::to_string(battle.TutorialSlot) + " step " + std::to_string(battle.TutorialIdx) +
           (step.Type == eTutorialType::LobbyTalk ? " talk " + step.StrKey.talkText
                                                  : " click " + std::to_string(static_cast<int>(step.Value)));
}

}  // namespace zuli::app
