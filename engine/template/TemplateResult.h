#pragma once

#include <string>
#include <utility>

namespace engine {

// A value, or the text of what went wrong. Errors name the template and the place in it.
template <class T>
class TemplateResult {
public:
    static TemplateResult Ok(T value) { return TemplateResult(std::move(value), {}); }
    static TemplateResult Fail(std::string error) { return TemplateResult(T{}, std::move(error)); }

    bool ok() const { return error_.empty(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return value_; }
    const std::string& error() const { return error_; }

private:
    TemplateResult(T value, std::string error) : value_(std::move(value)), error_(std::move(error)) {
        if (!ok()) value_ = T{};
    }

    T value_;
    std::string error_;
};

}  // namespace engine
