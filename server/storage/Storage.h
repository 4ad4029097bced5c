#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zuli::server {

// A value in or out of the database. SQL behind this seam is portable: `?` placeholders,
// INTEGER/BIGINT/TEXT columns, INSERT ... ON CONFLICT, RETURNING, no backend-only functions; so a
// PostgreSQL backend can run the same statements.
using DbValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

class DbRow {
public:
    explicit DbRow(std::vector<DbValue> values) : values_(std::move(values)) {}
    int64_t Int(size_t column) const;  // 0 for a null
    std::string Text(size_t column) const;  // empty for a null
    bool IsNull(size_t column) const;
    size_t Size() const { return values_.size(); }

private:
    std::vector<DbValue> values_;
};

enum class TxKind { Read, Write };

// One call's transaction: everything a request changes commits together or not at all.
// Destroying it without Commit rolls back.
class Transaction {
public:
    virtual ~Transaction() = default;
    virtual TxKind Kind() const = 0;
    // Runs a statement; the number of rows it changed.
    virtual int64_t Execute(std::string_view sql, const std::vector<DbValue>& params = {}) = 0;
    // Runs several statements separated by semicolons (the migrations).
    virtual void ExecuteScript(std::string_view sql) = 0;
    virtual std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params = {}) = 0;
    std::optional<DbRow> QueryOne(std::string_view sql, const std::vector<DbValue>& params = {});
    // Makes the user's other write calls wait until this transaction ends, on every server
    // node, so a rule that reads before it writes sees the user's state settled. Nothing to do
    // where one writer holds the whole database (SQLite).
    virtual void LockUser(const std::string& /*uid*/) {}
    // This transaction's commit need not wait for the disk (a rate-limit bucket: lost in a
    // crash, it is full again). Nothing to do where the backend has no such choice.
    virtual void NeedNotLastACrash() {}
    virtual void Commit() = 0;
};

// Storage failures (a broken file, a full disk, a constraint) travel as this exception up to
// the HTTP layer, which answers 500 and rolls the transaction back.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database {
public:
    virtual ~Database() = default;
    // Write transactions of one process run one at a time; reads run side by side.
    virtual std::unique_ptr<Transaction> Begin(TxKind kind) = 0;
};

}  // namespace zuli::server
