/*
 * Runs the storage interface on PostgreSQL through libpqxx, with connections shared in a pool.
 * Begin takes a connection and opens a transaction on it; statements are rewritten to numbered
 * placeholders, prepared once per connection and run with text parameters. The transaction's
 * destructor rolls back what was not committed and returns the connection, or drops it when it
 * broke. Library failures inside a transaction leave as StorageError.
 */
#include "server/storage/PostgresDatabase.h"

#include <string>
#include <unordered_map>

#include <pqxx/pqxx>

namespace zuli::server {

// Turns "a = ? AND b = '?'" into "a = $1 AND b = '?'": a question mark inside quotes is kept, each
// one outside them takes the next number. A doubled quote inside a literal closes and reopens it,
// which comes out right.
std::string NumberedPlaceholders(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    int number = 0;
    char quote = 0;
    for (char c : sql) {
        if (quote) {
            if (c == quote) quote = 0;
            out += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '?') {
            out += '$' + std::to_string(++number);
        } else {
            out += c;
        }
    }
    return out;
}

// Prepared statements belong to one server session, so their names are kept beside the connection
// and go away with it.
struct PostgresDatabase::Connection {
    explicit Connection(const std::string& uri) : db(uri) {}

    // The prepared statement of a text, prepared on first use on this connection.
    const std::string& Prepared(std::string_view sql) {
        auto it = statements.find(sql);
        if (it == statements.end()) {
            // Entries are not removed, so the size gives an unused name: s1, s2 and so on. The
            // entry is added after prepare succeeds, and a rollback does not undo a prepared
            // statement, so the map keeps matching the session.
            std::string name = "s" + std::to_string(statements.size() + 1);
            db.prepare(name, NumberedPlaceholders(sql));
            it = statements.emplace(std::string(sql), std::move(name)).first;
        }
        return it->second;
    }

    pqxx::connection db;
    struct TextHash {
        using is_transparent = void;
        // With is_transparent and equal_to<>, find takes the string_view as it is, without
        // building a string for each lookup.
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> statements;
};

namespace {

// Parameters travel as text (PostgreSQL types them from the statement), a null as a null.
struct TextParams {
    explicit TextParams(const std::vector<DbValue>& params) {
        texts.reserve(params.size());
        for (const auto& p : params) {
            if (auto* i = std::get_if<int64_t>(&p)) texts.push_back(std::to_string(*i));
            else if (auto* d = std::get_if<double>(&p)) texts.push_back(std::to_string(*d));
            else if (auto* s = std::get_if<std::string>(&p)) texts.push_back(*s);
            else texts.emplace_back();
        }
        // The pointers lead into texts and are taken once it is full, as growing it could move the
        // strings. This object must outlive the call that uses them.
        for (size_t i = 0; i < params.size(); ++i)
            pointers.push_back(std::holds_alternative<std::nullptr_t>(params[i]) ? nullptr : texts[i].c_str());
    }
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
};

// Types outside these two lists are read as text. That includes NUMERIC, which PostgreSQL gives
// for a SUM over BIGINT; cast such a sum to read it as an integer.
bool IsIntegerType(pqxx::oid type) { return type == 20 || type == 21 || type == 23; }  // int8, int2, int4
bool IsFloatType(pqxx::oid type) { return type == 700 || type == 701; }               // float4, float8

class PostgresTransaction final : public Transaction {
public:
    PostgresTransaction(PostgresDatabase& owner, std::unique_ptr<PostgresDatabase::Connection> c, TxKind kind)
        : owner_(owner), connection_(std::move(c)), kind_(kind) {}

    ~PostgresTransaction() override {
        // The work refers to the connection, so it has to end before the connection goes back to
        // the pool.
        work_.reset();  // rolls back when not committed
        owner_.Release(std::move(connection_), broken_);
    }

    // Kept out of the constructor: if opening the transaction throws, the object is complete, so
    // its destructor runs and gives the connection back. A throwing constructor would leave the
    // pool counting a connection that is gone.
    void Start() {
        Guard([&] { work_ = std::make_unique<pqxx::work>(connection_->db); });
    }

    TxKind Kind() const override { return kind_; }

    int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override {
        return Guard([&] { return static_cast<int64_t>(Run(sql, params).affected_rows()); });
    }

    void ExecuteScript(std::string_view sql) override {
        // Sent unprepared and without parameters, because a script may hold several statements and
        // a prepared one may not. Question marks are not rewritten here.
        Guard([&] { work_->exec(std::string(sql)); });
    }

    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override {
        return Guard([&] {
            const pqxx::result r = Run(sql, params);
            std::vector<DbRow> rows;
            rows.reserve(r.size());
            const auto columns = r.columns();
            for (const auto& row : r) {
                std::vector<DbValue> values;
                values.reserve(columns);
                for (pqxx::row::size_type c = 0; c < columns; ++c) {
                    const pqxx::field f = row[c];
                    const pqxx::oid type = r.column_type(c);
                    // Null is tested first, since converting a null field to a number throws.
                    if (f.is_null()) values.emplace_back(nullptr);
                    else if (IsIntegerType(type)) values.emplace_back(f.as<int64_t>());
                    else if (IsFloatType(type)) values.emplace_back(f.as<double>());
                    else values.emplace_back(std::string(f.c_str(), f.size()));
                }
                rows.emplace_back(std::move(values));
            }
            return rows;
        });
    }

    void LockUser(const std::string& uid) override {
        // NO KEY UPDATE: the user's other calls wait, while rows that only refer to the user
        // (a season's results) can still be written beside it.
        Query("SELECT 1 FROM users WHERE uid = ? FOR NO KEY UPDATE", {uid});
    }

    void NeedNotLastACrash() override {
        // SET LOCAL ends with this transaction, so the next user of the pooled connection gets the
        // normal setting. A server crash may lose this commit, though it was reported as done.
        Guard([&] { work_->exec("SET LOCAL synchronous_commit = off"); });
    }

    void Commit() override {
        Guard([&] { work_->commit(); });
    }

private:
    // Throws libpqxx's own exceptions, so call it inside Guard.
    pqxx::result Run(std::string_view sql, const std::vector<DbValue>& params) {
        const std::string& name = connection_->Prepared(sql);
        TextParams text(params);
        return work_->exec_prepared(name, pqxx::prepare::make_dynamic_params(text.pointers));
    }

    // Every libpqxx failure as a StorageError; a lost connection is not handed back.
    template <typename F>
    auto Guard(F&& f) -> decltype(f()) {
        // The two specific errors come before std::exception, which would catch them too. An
        // ordinary SQL error leaves broken_ false, and the connection is reused after the
        // rollback.
        try {
            return f();
        } catch (const pqxx::broken_connection& e) {
            broken_ = true;
            throw StorageError(std::string("lost the database connection: ") + e.what());
        } catch (const pqxx::in_doubt_error& e) {
            // The connection was lost during the commit, so the changes may or may not be stored;
            // the caller cannot assume either.
            broken_ = true;
            throw StorageError(std::string("commit in doubt: ") + e.what());
        } catch (const std::exception& e) {
            throw StorageError(e.what());
        }
    }

    // Used in the destructor, so the database must outlive its transactions.
    PostgresDatabase& owner_;
    std::unique_ptr<PostgresDatabase::Connection> connection_;
    std::unique_ptr<pqxx::work> work_;
    TxKind kind_;
    bool broken_ = false;
};

}  // namespace

PostgresDatabase::PostgresDatabase(std::string uri, size_t maxConnections)
    : uri_(std::move(uri)),
      pool_(maxConnections,
            [this] {
                try {
                    return std::make_unique<Connection>(uri_);
                } catch (const std::exception& e) {
                    // libpq's text names the server, not a password the URI may hold.
                    throw StorageError(std::string("cannot connect to PostgreSQL: ") + e.what());
                }
            }) {
    Release(pool_.Acquire(), false);  // a wrong address fails the start, not the first call
}

PostgresDatabase::~PostgresDatabase() = default;

void PostgresDatabase::Release(std::unique_ptr<Connection> connection, bool broken) {
    // A null handed to the pool lowers its count of open connections, which lets a waiting or
    // later call open a new one.
    if (broken || !connection->db.is_open()) connection.reset();
    pool_.Release(std::move(connection));
}

std::unique_ptr<Transaction> PostgresDatabase::Begin(TxKind kind) {
    // Waits here while all connections are out, so a thread that holds one transaction and begins
    // another can block itself when the pool is small.
    auto tx = std::make_unique<PostgresTransaction>(*this, pool_.Acquire(), kind);
    tx->Start();
    return tx;
}

}  // namespace zuli::server
