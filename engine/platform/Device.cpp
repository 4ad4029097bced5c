/*
 * Decides whether an address may be opened, by its scheme, the start of its host and a scan for
 * blanks and control characters.
 */
#include "engine/platform/Device.h"

#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i) {
        // Only text is lowered, so the prefix must already be lower-case. The cast matters because
        // tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsOpenableURL(std::string_view url) {
    size_t hostStart;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() == hostStart || url[hostStart] == '/') return false;
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
