/*
 * Reads season numbers from text and writes out the dates of a season's week.
 */
#include "game/meta/ranking/SeasonText.h"

#include <charconv>

#include "game/data/SeasonCalendar.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/utilities/SB.h"

namespace zuli {

std::optional<int> SeasonNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and an
    // empty text give nothing.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::string WeekDatesText(int season) {
    const CivilDate first =
        GlobalUtils::GetFirstDateOfWeek(SeasonCalendar::SeasonYear(season), SeasonCalendar::SeasonWeek(season));
    // Six days on, since both ends count: a week from the 3rd ends on the 9th.
    const CivilDate last = SeasonCalendar::AddDays(first, 6);
    return SB::FormatStr(LocalString::Get("text_rank_weekinfo"), first.year, first.month, first.day, last.year,
                         last.month, last.day);
}

}  // namespace zuli
