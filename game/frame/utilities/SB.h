#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/frame/localisation/CSharpFormat.h"

namespace engine {
class Logger;
}

namespace zuli {

// The text builder for everything shown on screen, counters above all: it writes into shared
// buffers that keep their capacity, so a steady frame allocates nothing.
//
// The result is a reference to one of kRing shared buffers: copy it (or assign it to a label's
// text) before it goes stale, which is after a few more SB calls (kRing - 1 when nothing is
// nested). Results passed as arguments are never overwritten by the call that reads them, so
// SB::Str(SB::NumberStr(a), " / ", SB::NumberStr(b)) is safe. Main thread only.
class SB {
public:
    static constexpr size_t kRing = 8;

    // The C# text forms of the parts, joined: SB::Str("x", 3, 0.5f) is "x30.5".
    template <class... Parts>
    static const std::string& Str(const Parts&... parts) {
        const std::array<FormatArg, sizeof...(Parts)> args{FormatArg(parts)...};
        return StrArgs(args);
    }

    // C# composite formatting: SB::FormatStr("{0} of {1:N0}", a, b). A malformed format gives
    // the format text with a "[format error: ...]" marker, and is logged as an error.
    template <class... Args>
    static const std::string& FormatStr(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatArgs(format, list);
    }

    // Counts and currencies: "{0:#,###;-#,##0;0}", so 12345 is "12,345", -1234 is "-1,234"
    // and 0 is "0".
    template <class T>
    static const std::string& NumberStr(const T& value) {
        return FormatStr(kNumberFormat, value);
    }

    static constexpr std::string_view kNumberFormat = "{0:#,###;-#,##0;0}";

    // Where malformed formats are reported; none by default. The logger must outlive its use.
    static void SetLogger(engine::Logger* logger);

    static const std::string& StrArgs(std::span<const FormatArg> args);
    static const std::string& FormatArgs(std::string_view format, std::span<const FormatArg> args);
};

}  // namespace zuli
