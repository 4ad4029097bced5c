#include "engine/render/SvgSize.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute name in the tag's text (between "<svg" and ">"), quotes taken off.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name, not the tail of another (stroke-width).
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels ("48", "48px", " 12.5 "); null for any other unit.
std::optional<float> Pixels(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PixelSize> ReadSvgSize(std::string_view svg) {
    // The root is the first "<svg" tag; a prolog or comments may come before it.
    size_t open = svg.find("<svg");
    while (open != std::string_view::npos && open + 4 < svg.size() && !IsSpace(svg[open + 4]))
        open = svg.find("<svg", open + 1);
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open + 4, close - open - 4);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    if (!width || !height) return std::nullopt;
    const auto w = Pixels(*width), h = Pixels(*height);
    if (!w || !h || *w > 1e6f || *h > 1e6f) return std::nullopt;
    return PixelSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

}  // namespace engine
