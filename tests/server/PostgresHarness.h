#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <sys/types.h>

namespace zuli::servertest {

// A PostgreSQL server of the test program's own, from the installed binaries: initdb into a
// temporary folder, a free loopback port, its unix socket in that folder, stopped (and the
// folder removed) when the program ends. As root it runs as `nobody`, since PostgreSQL
// refuses to run as root.
class PostgresHarness {
public:
    // The program's one instance, started on first use; null (with `why`) when the binaries
    // are absent or it cannot start.
    static PostgresHarness* Shared(std::string& why);
    // An instance of its own; `durable` keeps fsync on (benchmarks), tests run without.
    static std::unique_ptr<PostgresHarness> Start(bool durable, std::string& why);
    ~PostgresHarness();

    // A new empty database; its URI.
    std::string FreshDatabase();
    int port() const { return port_; }

private:
    PostgresHarness() = default;
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
    int databases_ = 0;
};

// The backend the server tests run on: ZULI_TEST_STORAGE=postgres, or SQLite.
bool TestsOnPostgres();
// Whether the PostgreSQL server binaries are installed.
bool PostgresInstalled();

}  // namespace zuli::servertest
