#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuli {

// A season as the server writes it ("202143"); nothing for any other text.
std::optional<int> SeasonNumber(std::string_view text);
// "text_rank_weekinfo" filled with the year, month and day of the season's Monday and Sunday.
std::string WeekDatesText(int season);

}  // namespace zuli
