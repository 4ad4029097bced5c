/*
 * Turns a language number into its font code, name key and table column, and picks the starting
 * language from a saved number or from what the device reports. Code and name key come from two
 * arrays indexed by the enum's number, the column from a switch. Device codes are normalised, then
 * looked up in a match list.
 */
#include "game/frame/localisation/Language.h"

#include <cctype>
#include <string>

namespace zuli {

namespace {

// Indexed by the Language value, so the order must follow the enum: 5 is br, 12 is cn. A missing
// entry would still compile and leave an empty code at the end.
constexpr std::string_view kCodes[kLanguageCount] = {"en", "ko", "de", "hi", "ru", "br", "tw",
                                                     "it", "fr", "es", "jp", "tr", "cn"};
constexpr std::string_view kNameKeys[kLanguageCount] = {
    "text_language_english", "text_language_korean",   "text_language_german",  "text_language_india",
    "text_language_russian", "text_language_portuguese", "text_language_chinese", "text_language_italiano",
    "text_language_french",  "text_language_spanish",  "text_language_japanese", "text_language_turkish",
    "text_language_chinese_01"};

// The code must be written in lower case with hyphens, because it is compared exactly with the
// output of Lower.
struct SystemMatch {
    std::string_view code;
    Language language;
};

// ISO 639-1 codes as the device reports them; Chinese comes with its script.
constexpr SystemMatch kSystem[] = {
    {"ko", Language::ko},      {"ja", Language::jp},      {"de", Language::de},      {"hu", Language::de},
    {"ru", Language::ru},      {"be", Language::ru},      {"bg", Language::ru},      {"et", Language::ru},
    {"he", Language::ru},      {"iw", Language::ru},      {"lv", Language::ru},      {"lt", Language::ru},
    {"uk", Language::ru},      {"pt", Language::br},      {"zh", Language::cn},      {"zh-hans", Language::cn},
    {"zh-hant", Language::tw}, {"zh-tw", Language::tw}, {"zh-hk", Language::tw}, {"zh-mo", Language::tw}, {"it", Language::it},      {"fr", Language::fr},      {"ar", Language::fr},
    {"es", Language::es},      {"eu", Language::es},      {"ca", Language::es},      {"tr", Language::tr},
    {"el", Language::tr},
};

bool InRange(int lang) { return lang >= 0 && lang < kLanguageCount; }

// Gives "zh_Hant" and "zh-Hant" the same form, "zh-hant". The cast to unsigned char is needed
// because tolower is undefined for negative char values.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : out) if (c == '_') c = '-';
    return out;
}

}  // namespace

std::string_view LanguageCode(int lang) { return InRange(lang) ? kCodes[lang] : kCodes[0]; }

std::string_view LanguageNameKey(int lang) { return InRange(lang) ? kNameKeys[lang] : kNameKeys[0]; }

std::string_view LanguageColumn(const localstringRow& row, int lang) {
    // The enum has a fixed underlying type, so casting any int is well defined and strays reach
    // the default.
    switch (static_cast<Language>(lang)) {
        case Language::ko: return row.text_kr;
        case Language::de: return row.text_de;
        case Language::hi: return row.text_hi;
        case Language::ru: return row.text_ru;
        case Language::br: return row.text_br;
        case Language::tw: return row.text_tw;
        case Language::it: return row.text_it;
        case Language::fr: return row.text_fr;
        case Language::es: return row.text_es;
        case Language::jp: return row.text_jp;
        case Language::tr: return row.text_tr;
        case Language::cn: return row.text_cn;
        default: return row.text_en;
    }
}

Language LanguageFromPreference(int value) {
    return value >= 1 && value < kLanguageCount ? static_cast<Language>(value) : Language::en;
}

Language LanguageFromSystem(std::string_view systemLanguage, std::string_view culture) {
    const std::string code = Lower(systemLanguage);
    // The whole code goes first, so "zh-hant" gives tw before its base "zh" could give cn.
    for (const SystemMatch& m : kSystem) {
        if (code == m.code) return m.language;
    }
    // A code with a country ("pt-BR") counts by its language part.
    const size_t dash = code.find('-');
    if (dash != std::string::npos) {
        const std::string_view base = std::string_view(code).substr(0, dash);
        for (const SystemMatch& m : kSystem) {
            if (base == m.code) return m.language;
        }
    }
    // Reached only when neither lookup matched: "en" with culture "hi_IN" gives Hindi, while "ko"
    // with the same culture has already returned Korean.
    return Lower(culture) == "hi-in" ? Language::hi : Language::en;
}

}  // namespace zuli
