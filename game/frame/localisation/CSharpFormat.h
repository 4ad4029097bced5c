#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zuli {

// One value for CSharpFormat: an integer, a float or double, a bool, a character or a text.
// A text is held by view and must outlive the call that formats it.
class FormatArg {
public:
    enum class Kind : uint8_t { Int, UInt, Float, Double, Bool, Char, Text };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int;
            int_ = value;
        } else {
            kind_ = Kind::UInt;
            uint_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(char value) : kind_(Kind::Char), char_(value) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}

    Kind GetKind() const { return kind_; }
    bool IsNumber() const { return kind_ <= Kind::Double; }
    int64_t Int() const { return int_; }
    uint64_t UInt() const { return uint_; }
    float Float() const { return float_; }
    double Double() const { return double_; }
    bool Bool() const { return bool_; }
    char Char() const { return char_; }
    std::string_view Text() const { return text_; }

private:
    Kind kind_ = Kind::Int;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    float float_ = 0;
    double double_ = 0;
    bool bool_ = false;
    char char_ = 0;
    std::string_view text_;
};

// The text forms and format strings of C# (invariant culture), for the game's counters and
// messages. Fractions round half away from zero on their shortest round-trip decimal form, so
// 12.345 with "N2" gives "12.35" as it reads, not as its binary value would round. A zero
// result never carries a minus sign ("-0.001" with "N2" gives "0.00").
class CSharpFormat {
public:
    // Appends what C#'s ToString() gives: integers in full, floats and doubles in their
    // shortest round-trip form ("0.1", "1E+15", "1E-05"), "True"/"False", texts as they are.
    static void AppendDefault(std::string& out, const FormatArg& arg);

    // Appends `arg` formatted with a numeric format: the standard "N", "F", "D", "G" (any
    // case, optional precision) or a custom one ("#,##0.00", "0%", "#,###;-#,##0;0" with up to
    // three sections: positive, negative, zero). An empty format is AppendDefault. Texts,
    // bools and characters ignore the format, as in C#. The custom exponent "E0" is not
    // supported: "E" stands as a literal there. On a format the value cannot take, appends
    // nothing, sets `error` and returns false.
    static bool AppendFormatted(std::string& out, const FormatArg& arg, std::string_view format,
                                std::string& error);

    // Composite formatting: "{index[,alignment][:format]}" items replaced by the arguments,
    // "{{" and "}}" for braces. On a malformed format appends the format text itself followed
    // by kErrorMarker, the reason and "]", sets `error` (with the character position) and
    // returns false.
    static bool AppendComposite(std::string& out, std::string_view format,
                                std::span<const FormatArg> args, std::string& error);

    static constexpr std::string_view kErrorMarker = " [format error: ";
};

}  // namespace zuli
