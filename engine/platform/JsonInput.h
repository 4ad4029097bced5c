#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/ShownText.h"

namespace engine {

// Parses JSON that came from outside (a file, a bundle, a download) with its nesting capped:
// a value nested deeper than maxDepth is refused while parsing, so nothing later walks,
// prints or copies a tower of 40,000 arrays down the stack. Nothing with `problem` set (cut
// and escaped, as the parser's message quotes the input) when the text is not valid JSON or
// nests too deep.
template <class Json = nlohmann::json>
std::optional<Json> ParseOutsideJson(std::string_view text, int maxDepth, std::string& problem,
                                     bool ignoreComments = false) {
    bool tooDeep = false;
    const typename Json::parser_callback_t cap = [&tooDeep, maxDepth](int depth, typename Json::parse_event_t,
                                                                        Json&) {
        if (depth <= maxDepth) return true;
        tooDeep = true;
        return false;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), cap, true, ignoreComments);
        if (!tooDeep) return parsed;
    } catch (const typename Json::exception& e) {
        if (!tooDeep) {
            problem = "not valid JSON: " + ShownText(e.what(), 200);
            return std::nullopt;
        }
    }
    problem = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
}

}  // namespace engine
