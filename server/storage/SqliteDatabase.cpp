#include "server/storage/SqliteDatabase.h"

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
        auto it = statements.find(std::string(sql));
        if (it == statements.end())
            it = statements.emplace(std::string(sql), std::make_unique<SQLite::Statement>(db, std::string(sql))).first;
        SQLite::Statement& st = *it->second;
        st.reset();
        st.clearBindings();
        return st;
    }

    SQLite::Database db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements;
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

class SqliteTransaction final : public Transaction {
public:
    SqliteTransaction(SqliteDatabase& owner, std::unique_ptr<SqliteDatabase::Connection> connection, TxKind kind,
                      std::unique_lock<std::mutex> writer)
        : owner_(owner), connection_(std::move(connection)), kind_(kind), writer_(std::move(writer)) {}

    // Not in the constructor: when BEGIN fails the destructor still hands the connection back.
    void Start() {
        try {
            connection_->db.exec(kind_ == TxKind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
            open_ = true;
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    ~SqliteTransaction() override {
        if (open_) {
            try {
                connection_->db.exec("ROLLBACK");
            } catch (const std::exception&) {
                // A failed statement may have ended the transaction already.
            }
        }
        owner_.Release(std::move(connection_));
    }

    TxKind Kind() const override { return kind_; }

    int64_t Execute(std::string_view sql, const std::vector<DbValue>& params) override {
        try {
            auto& st = connection_->Prepare(sql);
            Bind(st, params);
            st.exec();
            return connection_->db.getChanges();
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    void ExecuteScript(std::string_view sql) override {
        try {
            connection_->db.exec(std::string(sql));
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override {
        try {
            auto& st = connection_->Prepare(sql);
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
            st.reset();
            return rows;
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

    void Commit() override {
        try {
            connection_->db.exec("COMMIT");
            open_ = false;
        } catch (const SQLite::Exception& e) {
            throw StorageError(e.what());
        }
    }

private:
    SqliteDatabase& owner_;
    std::unique_ptr<SqliteDatabase::Connection> connection_;
    TxKind kind_;
    std::unique_lock<std::mutex> writer_;
    bool open_ = false;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, size_t maxConnections)
    : file_(file), maxConnections_(maxConnections < 1 ? 1 : maxConnections) {
    try {
        free_.push_back(std::make_unique<Connection>(file_));
        opened_ = 1;
    } catch (const SQLite::Exception& e) {
        throw StorageError("cannot open the database " + file.string() + ": " + e.what());
    }
}

SqliteDatabase::~SqliteDatabase() = default;

std::unique_ptr<SqliteDatabase::Connection> SqliteDatabase::Acquire() {
    std::unique_lock lock(poolMutex_);
    for (;;) {
        if (!free_.empty()) {
            auto c = std::move(free_.back());
            free_.pop_back();
            return c;
        }
        if (opened_ < maxConnections_) {
            ++opened_;
            lock.unlock();
            try {
                return std::make_unique<Connection>(file_);
            } catch (const SQLite::Exception& e) {
                std::lock_guard again(poolMutex_);
                --opened_;
                throw StorageError(e.what());
            }
        }
        poolFree_.wait(lock);
    }
}

void SqliteDatabase::Release(std::unique_ptr<Connection> connection) {
    {
        std::lock_guard lock(poolMutex_);
        free_.push_back(std::move(connection));
    }
    poolFree_.notify_one();
}

std::unique_ptr<Transaction> SqliteDatabase::Begin(TxKind kind) {
    std::unique_lock<std::mutex> writer;
    if (kind == TxKind::Write) writer = std::unique_lock(writerMutex_);
    auto tx = std::make_unique<SqliteTransaction>(*this, Acquire(), kind, std::move(writer));
    tx->Start();
    return tx;
}

}  // namespace zuli::server
