#pragma once

#include <string>
#include <utility>

namespace zuli {

// Outcome of reading a table: success, or the text of the first error met.
class TableResult {
public:
    static TableResult Ok() { return TableResult(); }
    static TableResult Fail(std::string error) { return TableResult(std::move(error)); }

    bool IsOk() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& Error() const { return error_; }

private:
    TableResult() = default;
    explicit TableResult(std::string error) : ok_(false), error_(std::move(error)) {}

    bool ok_ = true;
    std::string error_;
};

}  // namespace zuli
