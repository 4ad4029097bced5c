#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The kinds of value a template field can hold.
enum class FieldKind : uint8_t {
    Float,
    Int,
    Bool,
    String,
    Vector2,
    Vector3,
    Color,
    Range,         // a number, or [min, max] for a value picked between them
    Enum,          // a name from the field's list, stored as its value
    ObjectRef,     // a path inside the template to an object
    ComponentRef,  // a path inside the template to an object holding the component
};

// What the error text says was expected ("expected a colour").
std::string_view ExpectedText(FieldKind kind);

struct FloatRange {
    float min = 0, max = 0;
};

// One field value as parsed from a template, already checked against its field's kind.
// References keep their path; they are resolved when a copy of the tree exists.
struct FieldValue {
    FieldKind kind = FieldKind::Float;
    bool boolean = false;
    bool isNull = false;  // a reference given as null: the field is set to nothing
    int64_t integer = 0;  // Int and Enum
    float number[4] = {0, 0, 0, 0};  // Float, Vector2, Vector3, Color (r, g, b, a), Range
    std::string text;  // String, or the path of a reference

    float AsFloat() const { return number[0]; }
    int AsInt() const { return static_cast<int>(integer); }
    Vector2 AsVector2() const { return {number[0], number[1]}; }
    Vector3 AsVector3() const { return {number[0], number[1], number[2]}; }
    Color AsColor() const { return {number[0], number[1], number[2], number[3]}; }
    FloatRange AsRange() const { return {number[0], number[1]}; }
};

}  // namespace engine
