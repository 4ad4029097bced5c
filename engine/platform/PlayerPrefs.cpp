/*
 * Keeps int, float and string settings in memory and stores them as one JSON file with a version
 * number. The constructor takes the folder lock and loads the file; getters and setters then work
 * on values_ alone, and Save writes the whole set through WriteFileAtomically. A setter that
 * really changes something marks the state dirty, and without that mark Save has nothing to do.
 * readOnly_ guards a file that must not be replaced, because another program holds the folder or
 * the content could not be read or set aside. Once set it stays set, and changes live in memory
 * only.
 */
#include "engine/platform/PlayerPrefs.h"

#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonInput.h"
#include "engine/platform/Logger.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/ShownText.h"

namespace engine {
namespace {

// Serialise writes this number and ParseAndTake accepts no other, so raising it alone would make
// existing files count as damaged and be set aside.
constexpr int kFileVersion = 1;
// The game's own file is a few hundred bytes; far more is not a file it wrote.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr int kMaxDepth = 8;
// Bounds SetAside's search for a free name.
constexpr int kMaxAsideCopies = 1000;

}  // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file, Logger& logger)
    : file_(std::move(file)), logger_(logger) {
    Load();
}

// A key holding another type gives the default, with no conversion: after SetFloat("x", 1),
// GetInt("x", 7) returns 7. The other getters follow the same rule.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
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

// Shared by the three setters. Storing an equal value of the same type changes nothing and causes
// no save; a value of another type replaces the old one along with its type.
template <class T>
void PlayerPrefs::Set(std::string_view key, T value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Value(std::move(value)));
    } else {
        const T* old = std::get_if<T>(&it->second);
        if (old && *old == value) return;
        it->second = Value(std::move(value));
    }
    MarkDirty();
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: the library would write null, which loading then skips as
    // unusable.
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
    // Deleting an absent key leaves the state clean, so no write follows.
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty();
}

void PlayerPrefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    MarkDirty();
}

// A new change also clears the failure mark, which lets SaveIfDirty try the disk again.
void PlayerPrefs::MarkDirty() {
    dirty_ = true;
    failedSinceChange_ = false;
}

bool PlayerPrefs::Save() {
    if (!dirty_) return true;
    // The lock is tried again at each save that needs it, until it is held or found to be another
    // program's.
    if (!readOnly_ && !lock_.Held()) {
        // The folder may not have been there at the start.
        std::error_code ec;
        if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
        lock_ = FolderLock::Take(file_.parent_path());
        // Only another holder blocks saving. If the lock file cannot be made or locked for some
        // other reason, the write goes ahead and reports its own error.
        if (lock_.TakenByAnother()) MakeReadOnly(lock_.Why());
    }
    if (readOnly_) {
        // dirty_ stays set, so the unsaved changes keep being reported as false rather than
        // passing for saved.
        failedSinceChange_ = true;
        if (!readOnlyWarned_)
            logger_.Warning("PlayerPrefs: changes are not saved to ", file_.string(), ": ", readOnlyReason_);
        readOnlyWarned_ = true;
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(file_, Serialise(), error)) {
        // Nothing is dropped: values_ and dirty_ stay, and a direct Save will attempt the write
        // again.
        failedSinceChange_ = true;
        logger_.Warning("PlayerPrefs: saving failed, changes kept in memory: ", error);
        return false;
    }
    dirty_ = false;
    failedSinceChange_ = false;
    return true;
}

// After a failed save this returns false without touching the disk until something changes, so
// repeated calls do not repeat the same failing write and its warning. Save itself has no such
// brake.
bool PlayerPrefs::SaveIfDirty() {
    if (failedSinceChange_) return false;
    return Save();
}

std::string PlayerPrefs::Serialise() const {
    // The section a key stands in records its type, so a number's spelling does not matter: a 3
    // under "float" loads as a float.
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

void PlayerPrefs::MakeReadOnly(std::string reason) {
    readOnly_ = true;
    readOnlyReason_ = std::move(reason);
}

// Ends in one of four states: values loaded; no file, so empty and free to save; file unreadable,
// so empty and read-only; or content damaged, so empty and free to save only once the old file has
// been moved aside.
void PlayerPrefs::Load() {
    const std::string where = file_.string();
    // Taken before reading, since the clean-up below and any later write depend on who holds the
    // folder.
    lock_ = FolderLock::Take(file_.parent_path());
    if (lock_.TakenByAnother()) {
        MakeReadOnly(lock_.Why());
        logger_.Warning("PlayerPrefs: ", lock_.Why(), "; preferences are read-only this time");
    } else if (lock_.Held()) {
        // Only the holder of the lock writes, so a temporary file now is a killed write's.
        for (const std::filesystem::path& stale : AtomicTempFiles(file_)) {
            // A leftover that cannot be removed is passed over; the next start that gets the lock
            // tries again.
            std::error_code ec;
            std::filesystem::remove(stale, ec);
        }
    }

    std::string error;
    FileProblem problem = FileProblem::None;
    const std::optional<std::string> text = ReadRegularFile(file_, kMaxFileBytes, error, &problem);
    // An absent file is the normal first run, so saving stays allowed and will create it.
    if (problem == FileProblem::Missing) {
        logger_.Info("PlayerPrefs: no file at ", where, ", starting empty");
        return;
    }
    if (problem == FileProblem::NotRegular || problem == FileProblem::Unreadable) {
        // Saving now would replace preferences that are there but unreadable for the moment.
        MakeReadOnly("the file could not be read (" + error + ")");
        logger_.Warning("PlayerPrefs: ", error, "; starting with defaults, the file is left as it is");
        return;
    }

    // From here the file counts as damaged, whether no text came back, with the cause in error, or
    // ParseAndTake refused the text.
    std::string reason;
    if (!text)
        reason = error;
    else if (ParseAndTake(*text, reason))
        return;
    values_.clear();
    std::string aside;
    // With the folder held by another program the file is not moved, as that program may be using
    // it.
    if (readOnly_) {
        logger_.Warning("PlayerPrefs: ", where, ": ", reason, "; starting empty");
    } else if (SetAside(aside, error)) {
        logger_.Warning("PlayerPrefs: ", where, ": ", reason, "; starting empty, old file kept as ", aside);
    } else {
        // The damaged file is still under its own name, and a save would replace the only copy, so
        // saving is turned off.
        MakeReadOnly("the damaged file could not be set aside (" + error + ")");
        logger_.Warning("PlayerPrefs: ", where, ": ", reason, "; starting with defaults, and the file is left as "
                        "it is since it could not be set aside (", error, ")");
    }
}

// Moves the damaged file to the first free name, so earlier copies are kept.
bool PlayerPrefs::SetAside(std::string& aside, std::string& error) {
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        std::filesystem::path candidate = file_;
        // For "prefs.json" the names tried are "prefs.json.corrupt", "prefs.json.corrupt.2" and so
        // on up to "prefs.json.corrupt.1000".
        candidate += n == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        // A hard link never replaces an existing copy, unlike a rename.
        if (::link(file_.c_str(), candidate.c_str()) == 0) {
            ::unlink(file_.c_str());
            aside = candidate.string();
            return true;
        }
        // errno still comes from link here, since unlink runs only after link succeeded. A taken
        // name moves on to the next number.
        if (errno == EEXIST) continue;
        // A file system without hard links: rename, but only to a free name.
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) continue;
        std::filesystem::rename(file_, candidate, ec);
        if (!ec) {
            aside = candidate.string();
            return true;
        }
        // Stops at the first name that is free but cannot be used, rather than trying the rest of
        // the numbers.
        error = "cannot rename it to " + candidate.string() + ": " + ec.message();
        return false;
    }
    error = std::to_string(kMaxAsideCopies) + " damaged copies are kept already";
    return false;
}

namespace {

// What a value is, for a warning: never the whole value, which may be nested without end.
std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "the text \"" + ShownText(value.get_ref<const std::string&>(), 40) + "\"";
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return value.dump();  // a number or true/false: short
    }
}

}  // namespace

// Returns false only for faults of the whole file, before any value is stored. A single bad entry
// is skipped with a warning and the result is still true; since Serialise writes values_ alone,
// the next save that writes drops that entry from the file.
bool PlayerPrefs::ParseAndTake(const std::string& text, std::string& problem) {
    // The file is three levels deep; anything deeper is refused while parsing.
    std::optional<nlohmann::json> parsed = ParseOutsideJson(text, kMaxDepth, problem);
    if (!parsed) return false;
    nlohmann::json& root = *parsed;
    // The order matters: indexing a value that is neither an object nor null with a key throws,
    // and indexing an object with an absent key would insert a null, so both are ruled out before
    // the version is read.
    if (!root.is_object())
        problem = "top level is not an object";
    else if (!root.contains("version") || !root["version"].is_number_integer())
        problem = "no version number";
    else if (root["version"].get<long long>() != kFileVersion)
        problem = "unknown version " + root["version"].dump();
    // Relies on problem being empty on entry, as Load passes it, and on ParseOutsideJson leaving
    // it alone on success.
    if (!problem.empty()) return false;

    const std::string where = file_.string();
    // An absent section counts as empty. A key present in several sections ends up with the last
    // one taken, string over float over int.
    auto section = [&](const char* name, auto&& take) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (!it->is_object()) {
            logger_.Warning("PlayerPrefs: ", where, ": \"", name, "\" is not an object, skipped");
            return;
        }
        for (const auto& [key, value] : it->items()) {
            if (take(key, value)) continue;
            logger_.Warning("PlayerPrefs: ", where, ": ", name, " key \"", ShownText(key, 40),
                            "\" has an unusable value, ", Describe(value), ", skipped");
        }
    };
    section("int", [&](const std::string& key, const nlohmann::json& value) {
        // A number written with a fraction is refused even when whole: 3.0 is a float to the
        // parser.
        if (!value.is_number_integer()) return false;
        // Has to come before the signed read: 18446744073709551615 would turn into -1 as a long
        // long and pass the range check below.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > INT_MAX) return false;
        long long v = value.get<long long>();
        if (v < INT_MIN || v > INT_MAX) return false;
        values_[key] = static_cast<int>(v);
        return true;
    });
    section("float", [&](const std::string& key, const nlohmann::json& value) {
        // Whole numbers are accepted here, so 3 becomes 3.0f.
        if (!value.is_number()) return false;
        double v = value.get<double>();
        // Refuses what a float cannot hold before the cast: 1e39 fits a double but exceeds the
        // float maximum of about 3.4e38. The negated comparison would refuse NaN as well.
        if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
        values_[key] = static_cast<float>(v);
        return true;
    });
    section("string", [&](const std::string& key, const nlohmann::json& value) {
        if (!value.is_string()) return false;
        values_[key] = value.get<std::string>();
        return true;
    });
    return true;
}

}  // namespace engine
