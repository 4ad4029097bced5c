#pragma once

#include <memory>
#include <vector>

#include "game/frame/popups/UIPopupScale.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zuli {

class AttendanceSlot;

// The attendance calendar: one slot a day of the attendance table's cycle. Filling it claims
// today's reward from the server when it is still open.
class Popup_Attendance : public UIPopupScale {
public:
    Popup_Attendance() = default;
    Popup_Attendance(const Popup_Attendance& other);
    void OnCloned(const engine::CloneMap& map) override;

    std::vector<AttendanceSlot*> slotData;  // calendar order
    engine::GameObject* TitleKor = nullptr;
    engine::GameObject* TitleEng = nullptr;
    engine::GameObject* TitleJp = nullptr;
    engine::Button* btnOption = nullptr;

    void Set();
    void ClickOption();
    void OnClose();
    // Today's advertisement reward was granted.
    void OnAdReward();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    AttendanceSlot* Today() const;
    int optionListener_ = -1;
    // Answers that come after the popup is gone find it expired.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zuli
