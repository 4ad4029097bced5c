#include "tools/content_check/GameNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/GameComponents.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/ComponentRegistry.h"
#include "game/frame/localisation/Language.h"

namespace zuli::content {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    return fs::path(source ? source : ".");
}

std::string ReadAll(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The first cell of every line of a shipped table: its keys.
std::set<std::string> TableKeys(const std::string& table) {
    std::set<std::string> keys;
    std::istringstream lines(ReadAll(SourceDir() / "content" / "Tables" / table));
    for (std::string line; std::getline(lines, line);) keys.insert(line.substr(0, line.find(',')));
    return keys;
}

// Every string literal written in the game's and the program's sources. The data layer is
// left out: its literals are column names, not content.
std::set<std::string> SourceLiterals() {
    std::set<std::string> literals;
    const std::regex literal("\"([^\"\\\\\\n]*)\"");
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            if (path.parent_path().filename() == "data") continue;
            const std::string text = ReadAll(path);
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                literals.insert((*it)[1].str());
            }
        }
    }
    return literals;
}

std::set<std::string> Names(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

// The names of every enum field that names content of the given kind.
std::set<std::string> EnumNames(engine::ContentName kind) {
    engine::AnimatorControllerLoader controllers(nullptr);
    engine::ComponentRegistry registry;
    app::RegisterAllComponents(registry, controllers);
    std::set<std::string> names;
    for (std::string_view type : registry.Names()) {
        for (const auto& field : registry.Find(type)->fields) {
            if (field->names != kind) continue;
            for (const auto& [name, value] : field->enumNames) names.insert(name);
        }
    }
    return names;
}

// The check's lists of names the code writes out must match the code: every literal that names
// a text, a sound or a shipped template is listed (or in one of the code's own enums), and
// every listed name is still written somewhere.
TEST(CodeNamesTest, TheCheckKnowsEveryNameTheCodeWritesOut) {
    const std::set<std::string> literals = SourceLiterals();
    ASSERT_GT(literals.size(), 100u) << "no sources below " << SourceDir();

    std::set<std::string> texts = Names(CodeTextKeys());
    for (int lang = 0; lang < kLanguageCount; ++lang) texts.insert(std::string(LanguageNameKey(lang)));
    texts.merge(EnumNames(engine::ContentName::TextKey));
    std::set<std::string> sounds = Names(CodeSoundNames());
    sounds.merge(EnumNames(engine::ContentName::SoundName));
    const std::set<std::string> templates = Names(CodeTemplatePaths());

    const std::set<std::string> textKeys = TableKeys("localstring.txt");
    const std::set<std::string> soundKeys = TableKeys("sound.txt");
    for (const std::string& literal : literals) {
        if (textKeys.count(literal)) EXPECT_TRUE(texts.count(literal)) << "text key \"" << literal << "\"";
        if (soundKeys.count(literal)) EXPECT_TRUE(sounds.count(literal)) << "sound \"" << literal << "\"";
        if (literal.starts_with("Prefab/") && fs::exists(SourceDir() / "content" / (literal + ".json"))) {
            EXPECT_TRUE(templates.count(literal)) << "template \"" << literal << "\"";
        }
    }
    for (const auto& list : {Names(CodeTextKeys()), Names(CodeSoundNames()), templates}) {
        for (const std::string& name : list) {
            EXPECT_TRUE(literals.count(name)) << "\"" << name << "\" is no longer used";
        }
    }
}

}  // namespace
}  // namespace zuli::content
