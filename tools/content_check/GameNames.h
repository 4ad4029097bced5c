#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zuli::content {

// Course types of the pattern slots and the item and obstacle tables.
inline constexpr int32_t kFirstObstacle = 1, kLastObstacle = 13;
inline constexpr int32_t kFirstCoin = 40, kLastCoin = 43;
inline constexpr int32_t kCourseItems[] = {50, 51, 52, 53, 54, 55, 57};
inline constexpr int32_t kTriggers[] = {91, 92, 93};
inline constexpr int32_t kLastSkillType = 18;
inline constexpr int32_t kDefineKeyCount = 31;

constexpr bool IsObstacle(int32_t type) { return type >= kFirstObstacle && type <= kLastObstacle; }
constexpr bool IsCoin(int32_t type) { return type >= kFirstCoin && type <= kLastCoin; }
constexpr bool IsCourseItem(int32_t type) {
    for (int32_t item : kCourseItems) {
        if (item == type) return true;
    }
    return false;
}
constexpr bool IsTrigger(int32_t type) { return type >= kTriggers[0] && type <= kTriggers[2]; }

// A text key and the number of format arguments the game fills it with ({0} to {n-1}).
struct TextArguments {
    std::string_view key;
    int count;
};

// The text keys and sound names the code writes out where it shows or plays them. Names the
// templates, the tables and the code's own enums give are collected from there instead.
std::span<const std::string_view> CodeTextKeys();
std::span<const std::string_view> CodeSoundNames();
// Template resource paths without ".json", "Prefab/UI/HeadUp".
std::span<const std::string_view> CodeTemplatePaths();
// The keys that are format strings; every other key takes no arguments.
std::span<const TextArguments> FormatTextKeys();

}  // namespace zuli::content
