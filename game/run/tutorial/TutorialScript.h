#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/run/tutorial/TutorialData.h"

namespace zuli {

// The tutorial script: its steps grouped in numbered slots, in order.
class TutorialScript {
public:
    using Steps = std::vector<TutorialData>;

    // Builds the nine slots of the script (only when empty).
    void InitTutoriaTable();
    // Appends one step to its slot's list, creating the list for a new slot.
    void SetTutorialData(int Slot, eTutorialType eType, float fValue, TutorialData::TalkData strText,
                         TutorialData::TalkData strAfterText = {}, float fDis = 0, bool circle = true);
    // The slot's steps, or none.
    const Steps* GetTutorialSlot(int slot) const;
    bool empty() const { return DicData.empty(); }

    std::map<int, Steps> DicData;
};

}  // namespace zuli
