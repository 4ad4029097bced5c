/*
 * Splits a system locale string into language, script and country, and builds short language codes
 * from the parts. Parse walks the pieces from left to right and tells script from country by
 * length and by what is already filled. LanguageCode and Tag read only the parsed fields and fall
 * back to "en" when Parse found no language.
 */
#include "engine/platform/LocaleName.h"

#include <cctype>

namespace engine {
namespace {

// The cast is needed because std::isalpha is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Cased(std::string_view part, bool upperFirst, bool upperRest) {
    std::string out(part);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        bool upper = i == 0 ? upperFirst : upperRest;
        out[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

bool AllAlpha(std::string_view part) {
    for (char c : part)
        if (!IsAlpha(c)) return false;
    return !part.empty();
}

}  // namespace

LocaleName LocaleName::Parse(std::string_view text) {
    // Charset and modifier do not concern the language: "de_DE.UTF-8@euro".
    text = text.substr(0, text.find_first_of(".@"));
    LocaleName name;
    size_t index = 0;
    while (!text.empty()) {
        size_t end = text.find_first_of("_-");
        std::string_view part = text.substr(0, end);
        // npos + 1 wraps to 0, so without this test the last piece would be parsed again forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (index == 0) {
            // "C" and "POSIX" fail the length test here and come back with all fields empty.
            if (part.size() < 2 || part.size() > 3 || !AllAlpha(part)) return {};
            name.language = Cased(part, false, false);
        } else if (part.size() == 4 && AllAlpha(part) && name.script.empty() &&
                   name.country.empty()) {
            name.script = Cased(part, true, false);
        } else if (part.size() == 2 && AllAlpha(part) && name.country.empty()) {
            name.country = Cased(part, true, true);
        }
        ++index;
    }
    return name;
}

std::string LocaleName::LanguageCode() const {
    if (language.empty()) return "en";
    if (language != "zh") return language;
    if (script == "Hant") return "zh-Hant";
    if (script == "Hans") return "zh-Hans";
    if (country == "TW" || country == "HK" || country == "MO") return "zh-Hant";
    return "zh-Hans";
}

std::string LocaleName::Tag() const {
    std::string tag = language.empty() ? std::string("en") : language;
    if (!script.empty()) tag += "-" + script;
    if (!country.empty()) tag += "-" + country;
    return tag;
}

}  // namespace engine
