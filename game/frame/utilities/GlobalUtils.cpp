/*
 * Static helpers that attach objects under a parent, tween a value over frames, project world
 * points onto an interface layer and build localised texts for languages and ranking seasons. The
 * season texts take a season number apart through SeasonCalendar and put the parts into a
 * localised pattern.
 */
#include "game/frame/utilities/GlobalUtils.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/localisation/Language.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/RealTime.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

void GlobalUtils::SetParent(engine::GameObject& child, engine::GameObject& parent) {
    SetParent(child.transform(), parent.transform());
}

void GlobalUtils::SetParent(engine::Transform& child, engine::Transform& parent) {
    child.SetParent(&parent, false);
    // Local values are relative to the parent, so resetting them after the attach puts the child
    // exactly on its parent, wherever it stood before.
    child.SetLocalPosition(engine::Vector3::Zero());
    child.SetLocalEulerAngles(engine::Vector3::Zero());
    child.SetLocalScale(engine::Vector3::One());
}

engine::Routine GlobalUtils::CustomTweenValue(std::function<void(float)> action, float duration, float from,
                                              float to) {
    action(from);
    float t = 0;
    for (;;) {
        t += RealTime::deltaTime();
        // Tested before the division below, so a duration of zero goes straight to action(to). It
        // also makes the last value exactly to, with no overshoot from a long frame.
        if (t >= duration) {
            action(to);
            co_return;
        }
        // From 10 to 20 over 2 seconds, half a second in: 10 + 10 * 0.5 / 2 = 12.5.
        action(from + (to - from) * t / duration);
        co_await engine::NextFrame();
    }
}

engine::Vector3 GlobalUtils::WorldToUIPosition(engine::Vector3 worldPosition) {
    engine::Engine* e = engine::Engine::Current();
    const UIMainRoot* root = UIMainRoot::Instance();
    engine::GameObject* layer = root ? root->GetUIRoot(UIRootType::BG_Front) : nullptr;
    const auto* rect = layer ? layer->GetComponent<engine::RectTransform>() : nullptr;
    if (!e || !e->render() || !rect) return worldPosition;
    const engine::Vector3 v = e->render()->camera().WorldToViewportPoint(worldPosition);
    const engine::Vector2 at = rect->anchoredPosition();
    const engine::Vector2 size = rect->sizeDelta();
    // Viewport 0.5 lands on the layer's anchored position: with at.x 0 and a width of 1000, v.x
    // 0.75 gives 750 - 500 = 250. Depth is dropped.
    return {at.x + v.x * size.x - size.x / 2, at.y + v.y * size.y - size.y / 2, 0};
}

std::string GlobalUtils::GetLanguage(int lang) { return LocalString::Get(LanguageNameKey(lang)); }

std::string GlobalUtils::GetYearWeek(int season) {
    // Season 202101 fills in 2021 and 1.
    return SB::FormatStr(LocalString::Get("text_ranking_week"), SeasonCalendar::SeasonYear(season),
                         SeasonCalendar::SeasonWeek(season));
}

CivilDate GlobalUtils::GetFirstDateOfWeek(int year, int week) {
    return SeasonCalendar::GetFirstDateOfWeek(year, week);
}

// The year is the first date's, not the season's: week 1 of 2021 starts in December 2020 and
// reads "5th week of 12/2020", where the season's year would name a December still to come.
std::string GlobalUtils::GetYearWeekInfo(int season) {
    const CivilDate first =
        GetFirstDateOfWeek(SeasonCalendar::SeasonYear(season), SeasonCalendar::SeasonWeek(season));
    return SB::FormatStr(LocalString::Get("text_ranking_WeekData"), first.year, first.month, GetWeekOfMonth(first));
}

int GlobalUtils::GetWeekOfMonth(CivilDate date) { return SeasonCalendar::GetWeekOfMonth(date); }

}  // namespace zuli
