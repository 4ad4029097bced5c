/*
 * Checks that the game's texts are complete and usable in every language column, and that table
 * cells name texts that exist. CheckTextKeys runs CheckStringTable over the string table first,
 * then looks up the keys named by costumes, treasures and friends. English is the yardstick: its
 * format arguments are held against what FormatTextKeys lists, and the other languages are held
 * against English. A text then passes tests for blanks, arguments, plain copies and script, where
 * a blank or a copy ends the tests for that column.
 */
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"
#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/ContentChecks.h"
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

enum class Script { Latin, Hangul, Kana, Han, Cyrillic, Devanagari, Other };

// The member pointer lets one loop read any language column of a row. A language that needs more
// than two scripts besides Latin needs a larger array.
struct Language {
    std::string_view column;
    std::string_view localstringRow::*text;
    bool latinScript;  // written in Latin letters, so short shared words are fine
    // Scripts that may appear besides Latin letters; Latin fills the unused places.
    Script scripts[2] = {Script::Latin, Script::Latin};
};

const Language kLanguages[] = {
    {"text_kr", &localstringRow::text_kr, false, {Script::Hangul, Script::Han}},
    {"text_en", &localstringRow::text_en, true},
    {"text_de", &localstringRow::text_de, true},
    {"text_hi", &localstringRow::text_hi, false, {Script::Devanagari}},
    {"text_ru", &localstringRow::text_ru, false, {Script::Cyrillic}},
    {"text_br", &localstringRow::text_br, true},
    {"text_tw", &localstringRow::text_tw, false, {Script::Han}},
    {"text_it", &localstringRow::text_it, true},
    {"text_fr", &localstringRow::text_fr, true},
    {"text_es", &localstringRow::text_es, true},
    {"text_jp", &localstringRow::text_jp, false, {Script::Kana, Script::Han}},
    {"text_tr", &localstringRow::text_tr, true},
    {"text_cn", &localstringRow::text_cn, false, {Script::Han}},
};

Script ScriptOf(char32_t cp) {
    // Below 0x80 the value fits what isalpha accepts. Digits, spaces and ASCII punctuation become
    // Other, which CheckScript lets pass in every language.
    if (cp < 0x80) return std::isalpha(static_cast<int>(cp)) ? Script::Latin : Script::Other;
    if (cp >= 0x00C0 && cp <= 0x024F) return Script::Latin;
    if (cp >= 0x0400 && cp <= 0x04FF) return Script::Cyrillic;
    if (cp >= 0x0900 && cp <= 0x097F) return Script::Devanagari;
    // Three separate blocks: the joining letters, the standalone letters and the finished
    // syllables.
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF)) {
        return Script::Hangul;
    }
    // Hiragana and katakana lie next to each other, so one range covers both. The East Asian full
    // stop and comma come just before it and count as Other, so Chinese may use them too.
    if (cp >= 0x3040 && cp <= 0x30FF) return Script::Kana;
    if (cp >= 0x4E00 && cp <= 0x9FFF) return Script::Han;
    return Script::Other;
}

// Words of three or more Latin letters: what an untranslated text is made of.
int LatinWords(std::string_view text) {
    // Works on bytes, and in the default C locale the bytes of an accented letter are not
    // alphabetic, so they end a run. "OK, play now" counts 2, as OK is too short, and "für" counts
    // 0.
    int words = 0;
    int run = 0;
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++run;
        } else {
            words += run >= 3;
            run = 0;
        }
    }
    // A word that ends the text has no separator after it to trigger the count in the loop.
    return words + (run >= 3);
}

// The argument numbers of the C#-style format items, such as {0} or {1:N0}; doubled braces
// are literal.
std::set<int> FormatArguments(std::string_view text) {
    std::set<int> arguments;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        // Steps over the second brace as well, so "{{0}}" yields no argument.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        int number = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) number = number * 10 + (text[j++] - '0');
        // At least one digit and a proper end are required: "{name}" and an unclosed "{0" are
        // ignored. Since the result is a set, using {0} twice counts once.
        if (j > i + 1 && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ',')) arguments.insert(number);
    }
    return arguments;
}

std::string ArgumentList(const std::set<int>& arguments) {
    if (arguments.empty()) return "none";
    std::string list;
    for (int a : arguments) list += (list.empty() ? "{" : ", {") + std::to_string(a) + "}";
    return list;
}

int ExpectedArguments(std::string_view key) {
    for (const TextArguments& entry : FormatTextKeys()) {
        if (entry.key == key) return entry.count;
    }
    // A key that is not listed is filled with nothing, so its English text must not contain any
    // arguments.
    return 0;
}

void CheckScript(ContentReport& report, const std::string& table, const std::string& key, const Language& language,
                 std::string_view text) {
    bool foreignScript = false;
    bool malformed = false;
    // Starts true for languages in Latin letters, which therefore never reach the "not translated"
    // finding; for them only the comparison with English can show a missing translation.
    bool ownLetters = language.latinScript;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = engine::utf8::Next(text, pos);
        // A replacement character written in the text itself is reported the same way as broken
        // bytes.
        if (cp == 0xFFFD) malformed = true;
        const Script script = ScriptOf(cp);
        // Latin letters are accepted in every language, for example in names, but do not count as
        // the language's own letters.
        if (script == Script::Latin || script == Script::Other) continue;
        bool allowed = false;
        for (Script s : language.scripts) allowed = allowed || s == script;
        foreignScript = foreignScript || !allowed;
        ownLetters = ownLetters || allowed;
    }
    if (malformed) report.Error(table, key, language.column, "not valid UTF-8");
    if (foreignScript) {
        report.Error(table, key, language.column, Quoted(text) + " is written in another language's script");
    } else if (!ownLetters && LatinWords(text) > 0) {
        report.Error(table, key, language.column, Quoted(text) + " is not translated");
    }
}

}  // namespace

void CheckStringTable(const localstringList& strings, ContentReport& report) {
    const std::string& table = strings.TableName();
    for (const auto& [key, row] : strings.Data) {
        const std::string_view& english = row.text_en;
        const std::set<int> englishArguments = FormatArguments(english);
        const int expected = ExpectedArguments(key);
        std::set<int> wanted;
        // Arguments must be numbered from 0 without gaps. For 2 the text needs {0} and {1}; {0}
        // with {2} is reported.
        for (int i = 0; i < expected; ++i) wanted.insert(i);
        if (englishArguments != wanted) {
            report.Error(table, key, "text_en",
                         "uses " + ArgumentList(englishArguments) + ", the game fills " + ArgumentList(wanted));
        }
        for (const Language& language : kLanguages) {
            const std::string_view& text = row.*language.text;
            if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
                report.Error(table, key, language.column, "no text");
                continue;
            }
            // Compares addresses, not contents, to recognise the English column itself. It has had
            // the blank test by now, and comparing it with itself would report it as a copy.
            if (&text == &english) continue;
            const std::set<int> arguments = FormatArguments(text);
            // Sets are compared, so a translation may change the order of the arguments or repeat
            // one.
            if (arguments != englishArguments) {
                report.Error(table, key, language.column,
                             "uses " + ArgumentList(arguments) + " where English uses " + ArgumentList(englishArguments));
            }
            const int words = LatinWords(text);
            // Languages in Latin letters may share a single word, so "Start" passes in German
            // while "Start game" is reported. For the others one word is enough.
            if (text == english && (language.latinScript ? words >= 2 : words >= 1)) {
                report.Error(table, key, language.column, "a copy of the English text " + Quoted(english));
                // Going on to CheckScript would report the same text a second time as not
                // translated.
                continue;
            }
            CheckScript(report, table, key, language, text);
        }
    }
}

void CheckTextKeys(const TableManager& t, ContentReport& report) {
    const localstringList& strings = t.localstringList;
    CheckStringTable(strings, report);

    // Keys named in table cells must have a row too.
    auto cell = [&](const std::string& table, const std::string& row, std::string_view column, const std::string& key,
                    bool mayBeEmpty) {
        // An empty key is never looked up: it either passes as optional or gets its own message.
        if (key.empty()) {
            if (!mayBeEmpty) report.Error(table, row, column, "empty text key");
        } else if (!strings.GetRow(key)) {
            report.Error(table, row, column, "text key " + Quoted(key) + " is not in " + strings.TableName());
        }
    };
    for (const auto& [id, row] : t.costumelist.Data) {
        const std::string& table = t.costumelist.TableName();
        const std::string name = std::to_string(id);
        // A costume must have a name, while its four descriptions may be left empty. Treasures
        // below may leave out both cells.
        cell(table, name, "name_string", row.name_string, false);
        cell(table, name, "skill_desc_01", row.skill_desc_01, true);
        cell(table, name, "skill_desc_02", row.skill_desc_02, true);
        cell(table, name, "skill_desc_03", row.skill_desc_03, true);
        cell(table, name, "skill_desc_04", row.skill_desc_04, true);
    }
    for (const auto& [id, row] : t.treasurelist.Data) {
        const std::string& table = t.treasurelist.TableName();
        cell(table, std::to_string(id), "name_string", row.name_string, true);
        cell(table, std::to_string(id), "skill_desc", row.skill_desc, true);
    }
    for (const auto& [id, row] : t.friendlist.Data) {
        cell(t.friendlist.TableName(), std::to_string(id), "name_string", row.name_string, false);
    }
}

}  // namespace zuli::content
