#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsField.h"

namespace zuli::services {

// One queued analytics event, copied into storage made once: the texts back to back in one
// string, the fields by position. Recording an event of the usual size allocates nothing;
// a larger one grows the record, which keeps that size for later events.
class AnalyticsRecord {
public:
    AnalyticsRecord();

    void Set(std::string_view name, std::span<const AnalyticsField> fields);
    // {"name": ..., "params": {...}}, as the intake takes it.
    nlohmann::ordered_json ToJson() const;

    uint64_t sequence = 0;

private:
    struct Field {
        uint32_t nameAt, nameLength;
        uint32_t textAt, textLength;
        uint8_t kind;  // the index in AnalyticsField's value
        int64_t whole;
        double number;
    };
    std::string_view Text(uint32_t at, uint32_t length) const { return std::string_view(text_).substr(at, length); }
    uint32_t Append(std::string_view text);

    std::string text_;
    uint32_t nameLength_ = 0;
    std::vector<Field> fields_;
};

}  // namespace zuli::services
