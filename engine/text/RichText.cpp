/*
 * Cuts a label's text at its tags into spans that each carry one resolved style. A parser made for
 * a single run walks the text once: plain stretches are written under the style in force, and a
 * tag it understands changes that style instead of being written. Bold is a depth count while
 * colours and sizes are stacks, so each kind closes independently of the others and the base style
 * returns once nothing is open. The caller's vector is overwritten in place and cut to length
 * last.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <optional>

namespace engine {

namespace {

constexpr int kMaxTagSize = 1000;

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // A lone quote is its own front and back; the length check keeps it from passing for a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<TextColor> ParseHexColor(std::string_view v) {
    v = Unquote(v);
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : v) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    // Six digits move up to make room for an opaque alpha, so red is the top byte either way:
    // FF8000 becomes FF8000FF.
    if (v.size() == 6) value = (value << 8) | 0xFF;
    return TextColor{static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                     static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

std::optional<int> ParseSize(std::string_view v) {
    v = Unquote(v);
    // Four characters are enough for the limit and keep n far from overflow. Leading zeros count:
    // 0024 is 24, 00024 is refused.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n <= 0 || n > kMaxTagSize) return std::nullopt;
    return n;
}

class RichTextParser {
public:
    RichTextParser(const TextStyle& base, std::vector<TextSpan>& spans) : base_(base), spans_(spans) {}

    void Run(std::string_view text) {
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t lt = text.find('<', pos);
            if (lt == std::string_view::npos) {
                Emit(text.substr(pos));
                break;
            }
            Emit(text.substr(pos, lt - pos));
            const size_t gt = text.find('>', lt + 1);
            // A '<' opening another '<' before any '>' is plain text up to that next '<'.
            const size_t nextLt = text.find('<', lt + 1);
            if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
                Emit(text.substr(lt, 1));
                pos = lt + 1;
                continue;
            }
            const std::string_view tag = text.substr(lt + 1, gt - lt - 1);
            // A refused tag has changed no state, so it is written, brackets included, in the
            // style already in force.
            if (!Apply(tag)) Emit(text.substr(lt, gt - lt + 1));
            pos = gt + 1;
        }
        // Drops spans left from a longer earlier text; an empty text leaves none.
        spans_.resize(used_);
    }

private:
    TextStyle Current() const {
        TextStyle s = base_;
        // Tags can only add bold: a base style that is bold stays so whatever is closed.
        if (bold_ > 0) s.bold = true;
        if (!colors_.empty()) s.color = colors_.back();
        if (!sizes_.empty()) s.size = sizes_.back();
        return s;
    }

    void Emit(std::string_view part) {
        if (part.empty()) return;
        const TextStyle style = Current();
        // Pieces parted by a stray '<' or a refused tag rejoin here. Looking at used_, not the
        // vector's end, keeps an earlier text's spans out of the comparison.
        if (used_ > 0 && spans_[used_ - 1].style == style) {
            spans_[used_ - 1].text.append(part);
            return;
        }
        // Spans left from the last text keep their strings, so a changing label reuses them.
        if (used_ == spans_.size()) spans_.emplace_back();
        TextSpan& span = spans_[used_++];
        span.text.assign(part.data(), part.size());
        span.style = style;
    }

    // Returns false before touching any state. Names must match whole, apart from case, so a space
    // inside the brackets makes a tag plain text.
    bool Apply(std::string_view tag) {
        if (EqualsNoCase(tag, "b")) {
            ++bold_;
            return true;
        }
        if (EqualsNoCase(tag, "/b")) {
            if (bold_ == 0) return false;
            --bold_;
            return true;
        }
        if (EqualsNoCase(tag, "/color")) {
            if (colors_.empty()) return false;
            colors_.pop_back();
            return true;
        }
        if (EqualsNoCase(tag, "/size")) {
            if (sizes_.empty()) return false;
            sizes_.pop_back();
            return true;
        }
        const size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value = tag.substr(eq + 1);
        if (EqualsNoCase(name, "color")) {
            const auto c = ParseHexColor(value);
            if (!c) return false;
            colors_.push_back(*c);
            return true;
        }
        if (EqualsNoCase(name, "size")) {
            const auto s = ParseSize(value);
            if (!s) return false;
            sizes_.push_back(*s);
            return true;
        }
        return false;
    }

    TextStyle base_;
    int bold_ = 0;
    std::vector<TextColor> colors_;
    std::vector<int> sizes_;
    std::vector<TextSpan>& spans_;
    size_t used_ = 0;
};

}  // namespace

TextColor TextColor::From(Color c) {
    // Clamped first, since converting an out-of-range float to a byte is undefined; the added half
    // rounds to nearest, so 0.5 gives 128, not 127.
    const auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The text must not view a string inside out, as those are overwritten while it is still being
// read.
void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextSpan>& out) {
    RichTextParser(base, out).Run(text);
}

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<TextSpan> spans;
    ParseRichText(text, base, spans);
    return spans;
}

}  // namespace engine
