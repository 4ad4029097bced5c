#include "server/storage/SqliteDatabase.h"

#include <map>
#include <string>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>

namespace zuli::server {

struct SqliteDatabase::Connection {
    explicit Connection(const std::filesystem::path& file)
        : db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX) {
        db.setBusyTimeout(10000);
        db.exec("PRAGMA journal_mode=WAL");
        db.exec("PRAGMA synchronous=FULL");
        db.exec("PRAGMA foreign_keys=ON");
    }

    SQLite::Statement& Prepare(std::string_view sql) {
        auto it = statements.find(sql);
        if (it == statements.end())
            it = statements.emplace(std::string(sql), std::make_unique<SQLite::Statement>(db, std::string(sql))).first;
        SQLite::Statement& st = *it->second;
        // tryReset: reset() throws the error of the statement's last run, and a statement that
        // failed once (a constraint) must be usable again.
        st.tryReset();
        st.clearBindings();
        return st;
    }

    // A statement without parameters, through the cache (BEGIN, COMMIT, SAVEPOINT ...).
    void Run(std::string_view sql) {
        try {
            Prepare(sql).exec();
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    SQLite::Database db;
    // Looked up by the text as a string_view, so finding a statement allocates nothing.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>, TextHash, std::equal_to<>> statements;
};

struct SqliteDatabase::Writer {
    std::unique_ptr<Connection> connection;
    std::mutex mutex;
    std::condition_variable changed;
    bool busy = false;     // a call runs its statements, or the group commits
    int waiting = 0;       // calls waiting to start
    bool open = false;     // the group's transaction is open
    uint64_t group = 0;    // number of the open (or last) group
    uint64_t settled = 0;  // the last group committed or failed
    int members = 0;
    std::map<uint64_t, std::string> failures;  // recent groups whose commit failed
};

namespace {

void Bind(SQLite::Statement& st, const std::vector<DbValue>& params) {
    for (size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) st.bind(index);
                else st.bind(index, v);
            },
            params[i]);
    }
}

// The statements of a transaction on one connection.
class ConnectionTransaction : public Transaction {
public:
    int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override {
        try {
            auto& st = connection().Prepare(sql);
            Bind(st, params);
            st.exec();
            return connection().db.getChanges();
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    void ExecuteScript(std::string_view sql) override {
        try {
            connection().db.exec(std::string(sql));
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override {
        try {
            auto& st = connection().Prepare(sql);
            Bind(st, params);
            std::vector<DbRow> rows;
            const int columns = st.getColumnCount();
            while (st.executeStep()) {
                std::vector<DbValue> values;
                values.reserve(columns);
                for (int c = 0; c < columns; ++c) {
                    SQLite::Column col = st.getColumn(c);
                    if (col.isInteger()) values.emplace_back(static_cast<int64_t>(col.getInt64()));
                    else if (col.isFloat()) values.emplace_back(col.getDouble());
                    else if (col.isNull()) values.emplace_back(nullptr);
                    else values.emplace_back(col.getString());
                }
                rows.emplace_back(std::move(values));
            }
            st.tryReset();
            return rows;
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

protected:
    virtual SqliteDatabase::Connection& connection() = 0;
};

class ReadTransaction final : public ConnectionTransaction {
public:
    ReadTransaction(SqliteDatabase& owner, std::unique_ptr<SqliteDatabase::Connection> c)
        : owner_(owner), connection_(std::move(c)) {}
    ~ReadTransaction() override {
        if (open_) {
            try {
                connection_->Run("ROLLBACK");
            } catch (const StorageError&) {
                // A failed statement may have ended the transaction already.
            }
        }
        owner_.Release(std::move(connection_));
    }
    // Not in the constructor: when BEGIN fails the destructor still hands the connection back.
    void Start() {
        connection_->Run("BEGIN");
        open_ = true;
    }
    TxKind Kind() const override { return TxKind::Read; }
    void Commit() override {
        connection_->Run("COMMIT");
        open_ = false;
    }

private:
    SqliteDatabase::Connection& connection() override { return *connection_; }
    SqliteDatabase& owner_;
    std::unique_ptr<SqliteDatabase::Connection> connection_;
    bool open_ = false;
};

// One call inside the writer's group: a savepoint of the group's transaction.
class WriteTransaction final : public ConnectionTransaction {
public:
    explicit WriteTransaction(SqliteDatabase::Writer& w) : w_(w) {}

    ~WriteTransaction() override {
        if (!started_ || finished_) return;
        try {
            w_.connection->Run("ROLLBACK TO call");
            w_.connection->Run("RELEASE call");
        } catch (const StorageError&) {
            // The group's transaction itself failed; its commit reports that to the others.
        }
        Finish(false);
    }

    // Waits for the writer, opens the group's transaction when none is open, and the call's
    // savepoint.
    void Start() {
        std::unique_lock lock(w_.mutex);
        ++w_.waiting;
        w_.changed.wait(lock, [&] { return !w_.busy; });
        --w_.waiting;
        w_.busy = true;
        if (!w_.open) {
            try {
                w_.connection->Run("BEGIN IMMEDIATE");
            } catch (const StorageError&) {
                w_.busy = false;
                w_.changed.notify_all();
                throw;
            }
            w_.open = true;
            ++w_.group;
            w_.members = 0;
        }
        group_ = w_.group;
        ++w_.members;
        lock.unlock();
        started_ = true;
        w_.connection->Run("SAVEPOINT call");
    }

    TxKind Kind() const override { return TxKind::Write; }

    void Commit() override {
        w_.connection->Run("RELEASE call");
        Finish(true);
    }

private:
    SqliteDatabase::Connection& connection() override { return *w_.connection; }

    // The call's statements are done: hand the writer to a waiting call, or commit the group
    // when none waits (or the group is full). A committed call returns only once its group's
    // commit is on disk, and throws when that commit failed.
    void Finish(bool committed) {
        finished_ = true;
        std::unique_lock lock(w_.mutex);
        if (w_.waiting > 0 && w_.members < SqliteDatabase::kMaxGroup) {
            w_.busy = false;
            w_.changed.notify_all();
            if (!committed) return;
            w_.changed.wait(lock, [&] { return w_.settled >= group_; });
        } else {
            lock.unlock();
            std::string error;
            try {
                w_.connection->Run("COMMIT");
            } catch (const StorageError& e) {
                error = e.what();
                try {
                    w_.connection->Run("ROLLBACK");
                } catch (const StorageError&) {
                }
            }
            lock.lock();
            w_.open = false;
            w_.settled = group_;
            if (!error.empty()) w_.failures[group_] = error;
            while (w_.failures.size() > 16) w_.failures.erase(w_.failures.begin());
            w_.busy = false;
            w_.changed.notify_all();
        }
        if (!committed) return;
        auto failed = w_.failures.find(group_);
        if (failed != w_.failures.end()) throw StorageError("commit failed: " + failed->second);
    }

    SqliteDatabase::Writer& w_;
    uint64_t group_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, size_t maxConnections)
    : file_(file),
      pool_(maxConnections,
            [this] {
                try {
                    return std::make_unique<Connection>(file_);
                } catch (const SQLite::Exception& e) {
                    throw StorageError(e.what());
                }
            }),
      writer_(std::make_unique<Writer>()) {
    try {
        writer_->connection = std::make_unique<Connection>(file_);
    } catch (const SQLite::Exception& e) {
        throw StorageError("cannot open the database " + file.string() + ": " + e.what());
    }
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::Release(std::unique_ptr<Connection> connection) { pool_.Release(std::move(connection)); }

std::unique_ptr<Transaction> SqliteDatabase::Begin(TxKind kind) {
    if (kind == TxKind::Write) {
        auto tx = std::make_unique<WriteTransaction>(*writer_);
        tx->Start();
        return tx;
    }
    auto tx = std::make_unique<ReadTransaction>(*this, pool_.Acquire());
    tx->Start();
    return tx;
}

}  // namespace zuli::server
