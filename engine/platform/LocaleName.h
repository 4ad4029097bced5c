#pragma once

#include <string>
#include <string_view>

namespace engine {

// A locale as systems spell it ("ko_KR.UTF-8", "en-US", "zh_Hant_TW", "sr@latin", "C"),
// split into its parts; `language` is lower case, `country` upper case, `script` title case.
struct LocaleName {
    std::string language;
    std::string script;
    std::string country;

    // Empty `language` for "C", "POSIX" or anything that has no language in it.
    static LocaleName Parse(std::string_view text);

    // "en", "ko", "ja", and for Chinese "zh-Hans" or "zh-Hant", from the script when given,
    // else from the country (TW, HK and MO write traditional characters). "en" when empty.
    std::string LanguageCode() const;
    // "hi-IN", "en-US", or the language code alone when no country is known.
    std::string Tag() const;
};

}  // namespace engine
