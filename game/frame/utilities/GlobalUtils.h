#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/data/SeasonCalendar.h"
#include "game/frame/utilities/MonoSingleton.h"

namespace zuli {

class GlobalUtils : public MonoSingletonDontDestroyed<GlobalUtils> {
public:
    // Attaches child under parent with local position zero, no rotation and scale one.
    static void SetParent(engine::GameObject& child, engine::GameObject& parent);
    static void SetParent(engine::Transform& child, engine::Transform& parent);

    // A routine: action(from) at once, then each frame the value after the unscaled time so
    // far, ending with action(to) once duration has passed.
    static engine::Routine CustomTweenValue(std::function<void(float)> action, float duration, float from,
                                            float to);

    // Where a world point shows on the interface's BG_Front layer, in that layer's units, so a
    // label can follow a world object. The point itself without a camera or an interface root.
    static engine::Vector3 WorldToUIPosition(engine::Vector3 worldPosition);

    // The localised name of a language; a number outside 0 to 12 gives English's name.
    static std::string GetLanguage(int lang);

    // Ranking seasons (year x 100 + week), with the server's own calendar of game/data.
    // "text_ranking_week" filled with the season's year and week.
    static std::string GetYearWeek(int season);
    // The Monday that starts the week.
    static CivilDate GetFirstDateOfWeek(int year, int week);
    // "text_ranking_WeekData" filled with the year and month of the season's first date and
    // that date's week of the month.
    static std::string GetYearWeekInfo(int season);
    static int GetWeekOfMonth(CivilDate date);
};

}  // namespace zuli
