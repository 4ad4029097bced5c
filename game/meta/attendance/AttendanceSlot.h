#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace zuli {

struct attendanceRow;
class StateToggle;
class TableManager;
class UIButton_RewarderAD;

// One day of the attendance calendar: its day's reward above, the advertisement reward below
// with the rewarded-advertisement button that takes it on the day itself.
class AttendanceSlot : public engine::Component {
public:
    enum class State : int32_t { ready = 0, past = 1, future = 2, complete = 3 };

    AttendanceSlot() = default;
    AttendanceSlot(const AttendanceSlot& other);
    void OnCloned(const engine::CloneMap& map) override;

    engine::GameObject* normalBGObj = nullptr;
    engine::GameObject* selectedBGObj = nullptr;
    engine::Text* titleText = nullptr;
    StateToggle* upperItem = nullptr;
    StateToggle* bottomItem = nullptr;
    engine::Text* upperCount = nullptr;
    engine::Text* bottomCount = nullptr;
    engine::GameObject* upperCheckMarkObj = nullptr;
    engine::GameObject* bottomCheckMarkObj = nullptr;
    engine::GameObject* disableAdButtonObj = nullptr;
    engine::Text* disableAdButtonText = nullptr;  // the disabled button's label
    engine::GameObject* enableAdButtonObj = nullptr;
    UIButton_RewarderAD* rewardAdButton = nullptr;
    engine::Button* disableAdButton = nullptr;  // wired to OnDisableAdButton

    State adRewardState = State::future;
    std::function<void()> callbackAdReward;
    const attendanceRow* Data = nullptr;

    // The item pictures and counts come from the tables' item_define rows.
    void Set(const attendanceRow& data, bool selected, std::function<void()> callback, const TableManager& tables);
    void SetAdButton(State state);
    // type 0: the day's reward mark, 1: the advertisement reward mark.
    void SetCheckMark(int type, bool isAnimation);
    engine::Transform* GetCoinPosition(int type) const;
    void OnDisableAdButton();
    bool isAvailableAdReward() const { return adRewardState == State::ready; }
    std::string_view GetRewardButtonStringKey() const;
    // The advertisement reward was earned: claims it from the server.
    void OnAdRewardEarned();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RewriteTitle();
    int disableListener_ = -1;
    // Answers that come after the slot is gone find it expired.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zuli
