/*
 * Packs an event's name, field names and text values into one string and keeps offsets into it,
 * which ToJson later turns back into text. Set replaces the whole previous event, so one record
 * can be used again and again.
 */
#include "services/analytics/AnalyticsRecord.h"

#include <string>
#include <variant>

namespace zuli::services {

namespace {

// Room for the longest event the game logs today (the run's result with the user's id).
constexpr size_t kTextBytes = 192;
constexpr size_t kFields = 8;

}  // namespace

AnalyticsRecord::AnalyticsRecord() {
    text_.reserve(kTextBytes);
    fields_.reserve(kFields);
}

// Returns an offset rather than a view, because a growing string may move its characters.
uint32_t AnalyticsRecord::Append(std::string_view text) {
    const auto at = static_cast<uint32_t>(text_.size());
    text_.append(text);
    return at;
}

void AnalyticsRecord::Set(std::string_view name, std::span<const AnalyticsField> fields) {
    // Clearing keeps the capacity, which lets later events reuse the storage.
    text_.clear();
    fields_.clear();
    // The name goes first, so ToJson finds it at 0. Event "run" with field "coins" gives
    // "runcoins", with nameAt 3 and nameLength 5.
    Append(name);
    nameLength_ = static_cast<uint32_t>(name.size());
    for (const AnalyticsField& f : fields) {
        Field out{};
        out.nameAt = Append(f.name);
        out.nameLength = static_cast<uint32_t>(f.name.size());
        out.kind = static_cast<uint8_t>(f.value.index());
        if (const auto* text = std::get_if<std::string_view>(&f.value)) {
            out.textAt = Append(*text);
            out.textLength = static_cast<uint32_t>(text->size());
        } else if (const auto* whole = std::get_if<int64_t>(&f.value)) {
            out.whole = *whole;
        } else {
            out.number = std::get<double>(f.value);
        }
        fields_.push_back(out);
    }
}

nlohmann::ordered_json AnalyticsRecord::ToJson() const {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Field& f : fields_) {
        const std::string key(Text(f.nameAt, f.nameLength));
        // A field name given twice keeps the later value.
        if (f.kind == 0) params[key] = std::string(Text(f.textAt, f.textLength));
        else if (f.kind == 1) params[key] = f.whole;
        else params[key] = f.number;
    }
    return {{"name", std::string(Text(0, nameLength_))}, {"params", std::move(params)}};
}

}  // namespace zuli::services
