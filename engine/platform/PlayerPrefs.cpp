/*
 * Keeps typed preferences in a map and mirrors them to a JSON file. The constructor loads the file
 * once; after that the getters and setters touch only memory. Each real change goes through
 * MarkDirty, and Save writes the whole map again when the dirty flag is set. A second flag
 * remembers a failed write, so that SaveIfDirty stays quiet until something changes or Save is
 * called directly. Loading skips single bad values but rejects the whole file when its outer
 * structure or version is wrong.
 */
#include "engine/platform/PlayerPrefs.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Logger.h"

namespace engine {
namespace {

constexpr int kFileVersion = 1;

}  // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file, Logger& logger)
    : file_(std::move(file)), logger_(logger) {
    // Load fills the map without calling MarkDirty, so a freshly loaded store is not dirty and
    // Save has nothing to write.
    Load();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type, so a type mismatch ends in the default
    // instead of an exception.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

// The setters share this path. A key takes the type of its latest value: storing the int 1 over
// the float 1.0 replaces the entry and counts as a change.
template <class T>
void PlayerPrefs::Set(std::string_view key, T value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Value(std::move(value)));
    } else {
        const T* old = std::get_if<T>(&it->second);
        // Storing the same value again leaves the store clean, so a setter called every frame does
        // not cause a write every frame.
        if (old && *old == value) return;
        it->second = Value(std::move(value));
    }
    MarkDirty();
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        logger_.Warning("PlayerPrefs: refused non-finite value for \"", key, "\"");
        return;
    }
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key changes nothing, so it must not trigger a write.
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty();
}

void PlayerPrefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    MarkDirty();
}

void PlayerPrefs::MarkDirty() {
    dirty_ = true;
    // New data earns a new attempt: clearing this lets SaveIfDirty write again after an earlier
    // failure.
    failedSinceChange_ = false;
}

bool PlayerPrefs::Save() {
    if (!dirty_) return true;
    std::string error;
    if (!WriteFileAtomically(file_, Serialise(), error)) {
        // dirty_ stays true here, which keeps the changes pending for the next attempt.
        failedSinceChange_ = true;
        logger_.Warning("PlayerPrefs: saving failed, changes kept in memory: ", error);
        return false;
    }
    dirty_ = false;
    failedSinceChange_ = false;
    return true;
}

bool PlayerPrefs::SaveIfDirty() {
    // Returns without touching the disk. Only MarkDirty or a successful Save clears the flag.
    if (failedSinceChange_) return false;
    return Save();
}

// Sorts the values into one JSON object per type, so the section a key sits in tells Load which
// type to restore.
std::string PlayerPrefs::Serialise() const {
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            floats[key] = *f;
        else
            strings[key] = std::get<std::string>(value);
    }
    nlohmann::json root = {
        {"version", kFileVersion}, {"int", ints}, {"float", floats}, {"string", strings}};
    // Texts may hold any bytes; replace invalid UTF-8 instead of failing the whole save.
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

void PlayerPrefs::Load() {
    const std::string where = file_.string();
    std::error_code ec;
    // The error_code overload reports a failed query through the status instead of throwing, so
    // the constructor survives an unreadable path.
    auto status = std::filesystem::status(file_, ec);
    if (!std::filesystem::exists(status)) {
        logger_.Info("PlayerPrefs: no file at ", where, ", starting empty");
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        logger_.Warning("PlayerPrefs: ", where, " is not a regular file, starting empty");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes this test, because the failed insertion marks only the output stream;
    // the parser then rejects it as invalid JSON.
    if (!in || in.bad()) {
        logger_.Warning("PlayerPrefs: cannot read ", where, ", starting empty");
        return;
    }

    // With exceptions turned off, a syntax error gives a discarded value, which the first test
    // below picks up.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    std::string problem;
    // The order of these tests matters: each one relies on those before it. Reading "version" from
    // something other than an object, or as a number when it is text, would throw.
    if (root.is_discarded())
        problem = "not valid JSON (torn or corrupt)";
    else if (!root.is_object())
        problem = "top level is not an object";
    else if (!root.contains("version") || !root["version"].is_number_integer())
        problem = "no version number";
    else if (root["version"].get<long long>() != kFileVersion)
        problem = "unknown version " + root["version"].dump();
    if (!problem.empty()) {
        // Kept aside rather than overwritten by the next save, so nothing is lost for good.
        std::filesystem::path aside = file_;
        aside += ".corrupt";
        std::filesystem::rename(file_, aside, ec);
        if (ec)
            logger_.Warning("PlayerPrefs: ", where, ": ", problem, "; starting empty");
        else
            logger_.Warning("PlayerPrefs: ", where, ": ", problem,
                            "; starting empty, old file kept as ", aside.string());
        return;
    }

    // Runs take on each entry of one section. An absent section is skipped silently, and an entry
    // for which take returns false is logged and left out while the rest still load.
    auto section = [&](const char* name, auto&& take) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (!it->is_object()) {
            logger_.Warning("PlayerPrefs: ", where, ": \"", name, "\" is not an object, skipped");
            return;
        }
        for (const auto& [key, value] : it->items()) {
            if (take(key, value)) continue;
            std::string shown = value.dump();
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            logger_.Warning("PlayerPrefs: ", where, ": ", name, " key \"", key,
                            "\" has an unusable value ", shown, ", skipped");
        }
    };
    section("int", [&](const std::string& key, const nlohmann::json& value) {
        if (!value.is_number_integer()) return false;
        // Must come before the signed conversion: 18446744073709551615 would turn into -1 there
        // and pass the range check below.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > INT_MAX) return false;
        long long v = value.get<long long>();
        if (v < INT_MIN || v > INT_MAX) return false;
        values_[key] = static_cast<int>(v);
        return true;
    });
    section("float", [&](const std::string& key, const nlohmann::json& value) {
        if (!value.is_number()) return false;
        double v = value.get<double>();
        // Catches doubles beyond the float range, such as 1e300, before the narrowing cast. The
        // negated form also rejects NaN, for which every comparison is false.
        if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
        values_[key] = static_cast<float>(v);
        return true;
    });
    // Sections load in the order int, float, string, so a key that appears in more than one keeps
    // the value from the last.
    section("string", [&](const std::string& key, const nlohmann::json& value) {
        if (!value.is_string()) return false;
        values_[key] = value.get<std::string>();
        return true;
    });
}

}  // namespace engine
