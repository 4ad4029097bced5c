#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/ProgressionRows.h"

namespace zuli {

// The game's languages; the numbers are the ones saved in the "Language" preference.
enum class Language : int32_t { en = 0, ko, de, hi, ru, br, tw, it, fr, es, jp, tr, cn };
inline constexpr int kLanguageCount = 13;

// The font chain code of a language ("en", "ko", ...); "en" for a number out of range.
std::string_view LanguageCode(int lang);
// The text key of a language's own name; the English one for a number out of range.
std::string_view LanguageNameKey(int lang);
// The column of the language's text in a localstring row; text_en for a number out of range.
std::string_view LanguageColumn(const localstringRow& row, int lang);
// The saved choice: 1 to 12 select that language, everything else English.
Language LanguageFromPreference(int value);
// The language for a device without a saved choice, from its system language code
// ("ko", "zh-Hans", "ca", ...) and its culture name ("hi-IN").
Language LanguageFromSystem(std::string_view systemLanguage, std::string_view culture);

}  // namespace zuli
