#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace TavorneWebApi {

// A record field read from the wire with a wrong type or out of its type's range; what()
// names the field's path ("rescue[1].friend_id: expected an integer").
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One field of a record: its JSON name and its member. A record lists its fields, in wire
// order, through a WireFields(const Record*) function next to it.
template <class Record, class Member>
struct Field {
    const char* name;
    Member Record::*member;
};

template <class Record, class Member>
Field(const char*, Member Record::*) -> Field<Record, Member>;

template <class R>
concept WireRecord = requires { WireFields(static_cast<const R*>(nullptr)); };

namespace wire_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

[[noreturn]] inline void Fail(const std::string& path, const char* expected) {
    throw WireError(path + ": expected " + expected);
}

template <class J, class T>
void Read(const J& j, const std::string& path, T& out);

template <class J, class R>
void ReadRecord(const J& j, const std::string& path, R& out) {
    if (!j.is_object()) Fail(path.empty() ? std::string("body") : path, "an object");
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto it = j.find(field.name);
                    // A missing field, or a null one, keeps its default.
                    if (it == j.end() || it->is_null()) return;
                    Read(*it, path.empty() ? std::string(field.name) : path + "." + field.name,
                         out.*(field.member));
                }(),
                ...);
        },
        WireFields(static_cast<const R*>(nullptr)));
}

template <class J, class T>
void Read(const J& j, const std::string& path, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "true or false");
        out = j.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) Fail(path, "an integer");
        if (j.is_number_unsigned()) {
            auto v = j.template get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail(path, "a smaller integer");
            out = static_cast<T>(v);
        } else {
            auto v = j.template get<int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                Fail(path, "an integer in range");
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(path, "a string");
        out = j.template get<std::string>();
    } else if constexpr (nlohmann::detail::is_basic_json<T>::value) {
        out = T(j);  // free-form values, taken as they are
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(path, "a list");
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};  // not out[i]: a vector<bool> hands out proxies
            Read(j[i], path + "[" + std::to_string(i) + "]", item);
            out.push_back(std::move(item));
        }
    } else {
        static_assert(WireRecord<T>, "a wire field is a bool, an integer, a string, a list or a record");
        ReadRecord(j, path, out);
    }
}

}  // namespace wire_detail

// nlohmann-json conversions for every record, found by argument-dependent lookup. Writing keeps
// the listed order when the target is an ordered_json; reading is strict about types and
// ranges and leaves missing fields at their defaults.
template <class J, WireRecord R>
void to_json(J& j, const R& record) {
    j = J::object();
    std::apply([&](const auto&... field) { ((j[field.name] = record.*(field.member)), ...); },
               WireFields(static_cast<const R*>(nullptr)));
}

template <class J, WireRecord R>
void from_json(const J& j, R& record) {
    record = R{};
    wire_detail::ReadRecord(j, std::string(), record);
}

}  // namespace TavorneWebApi

namespace zuli::wire {

using Json = nlohmann::ordered_json;

// The record as the wire writes it, fields in their listed order.
template <TavorneWebApi::WireRecord R>
Json ToJson(const R& record) {
    Json j;
    TavorneWebApi::to_json(j, record);
    return j;
}

template <TavorneWebApi::WireRecord R>
std::string ToText(const R& record) {
    return ToJson(record).dump();
}

// Reads a record; throws TavorneWebApi::WireError naming the first bad field.
template <TavorneWebApi::WireRecord R, class J>
R FromJson(const J& j) {
    R record{};
    TavorneWebApi::from_json(j, record);
    return record;
}

}  // namespace zuli::wire
