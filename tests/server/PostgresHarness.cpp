/*
 * Runs a private PostgreSQL server for the tests. Start finds the binaries, makes a temporary
 * folder, runs initdb there and launches postgres, then polls until a connection succeeds. Both
 * programs go through Spawn, which drops root if needed and sends their output to one log that
 * error messages quote. The object owns both folder and process, so an early return from Start
 * cleans up through the destructor. Shared keeps one instance for the program, and FreshDatabase
 * gives each caller a database of its own in it.
 */
#include "tests/server/PostgresHarness.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pqxx/pqxx>

namespace zuli::servertest {

namespace {

// Debian keeps the server binaries out of PATH, under /usr/lib/postgresql/<version>/bin.
std::filesystem::path FindBinaries() {
    if (const char* dir = std::getenv("ZULI_PG_BIN")) return dir;
    std::filesystem::path best;
    std::error_code ec;
    // With ec given, a missing folder yields an empty loop instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        if (std::filesystem::exists(e.path() / "bin" / "postgres") && e.path() > best.parent_path())
            best = e.path() / "bin";
    }
    if (!best.empty()) return best;
    for (const char* dir : {"/usr/bin", "/usr/local/bin"})
        if (std::filesystem::exists(std::filesystem::path(dir) / "postgres")) return dir;
    return {};
}

// Binding to port 0 lets the kernel pick a port, which getsockname then reads. It is free again
// once the socket closes, so the caller must expect to lose it.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// The user PostgreSQL runs as: ourselves, or `nobody` when we are root.
struct RunAs {
    bool drop = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

RunAs UserToRunAs() {
    RunAs as;
    if (::geteuid() != 0) return as;
    if (const passwd* pw = ::getpwnam("nobody")) {
        as.drop = true;
        as.uid = pw->pw_uid;
        as.gid = pw->pw_gid;
    }
    return as;
}

// Starts a program as `as`, its output into `log`; it gets SIGINT (a fast shutdown) should
// the test program die first.
pid_t Spawn(const std::vector<std::string>& args, const RunAs& as, const std::filesystem::path& log) {
    // Built before the fork, since in a child of a threaded program allocating memory could hang
    // on a lock. The pointers reach into args, which must stay alive until the exec.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // Appending keeps the output of initdb and of each start attempt in one log.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
    }
    // setuid comes last because it gives up the right to make the other two changes. The death
    // signal is set after it, since Linux clears that setting when the credentials change.
    if (as.drop && (::setgroups(0, nullptr) != 0 || ::setgid(as.gid) != 0 || ::setuid(as.uid) != 0)) ::_exit(126);
    ::prctl(PR_SET_PDEATHSIG, SIGINT);
    // If the parent died before prctl took effect, no signal would come; a changed parent pid
    // reveals this.
    if (::getppid() != parent) ::_exit(1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal gives -1, so callers can treat nonzero as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Tail(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

std::string AdminUri(int port, const std::string& db) {
    return "postgresql://zuli@127.0.0.1:" + std::to_string(port) + "/" + db;
}

}  // namespace

bool PostgresInstalled() { return !FindBinaries().empty(); }

bool TestsOnPostgres() {
    const char* s = std::getenv("ZULI_TEST_STORAGE");
    return s && std::string(s) == "postgres";
}

std::unique_ptr<PostgresHarness> PostgresHarness::Start(bool durable, std::string& why) {
    const auto bin = FindBinaries();
    if (bin.empty()) {
        why = "PostgreSQL is not installed (no postgres binary under /usr/lib/postgresql/*/bin; scripts/setup "
              "installs postgresql-15)";
        return nullptr;
    }
    char tmpl[] = "/tmp/zuli-pg-XXXXXX";  // short: a unix socket path has a small limit
    if (!::mkdtemp(tmpl)) {
        why = std::string("cannot make a temporary folder: ") + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<PostgresHarness> pg(new PostgresHarness);
    pg->folder_ = tmpl;
    const RunAs as = UserToRunAs();
    // mkdtemp opens the folder to its owner alone, so the user `nobody` could not enter it while
    // root owns it.
    if (as.drop && ::chown(tmpl, as.uid, as.gid) != 0) {
        why = std::string("cannot hand the folder to nobody: ") + std::strerror(errno);
        return nullptr;
    }
    const auto data = pg->folder_ / "data";
    const auto log = pg->folder_ / "log.txt";
    const pid_t init = Spawn({(bin / "initdb").string(), "-D", data.string(), "-U", "zuli", "--auth=trust",
                              "-E", "UTF8", "--locale=C", "--no-sync"},
                             as, log);
    if (WaitFor(init) != 0) {
        why = "initdb failed: " + Tail(log);
        return nullptr;
    }
    // Another program may take the free port first: then postgres stops, and a new port is tried.
    for (int attempt = 1;; ++attempt) {
        pg->port_ = FreePort();
        std::vector<std::string> args{(bin / "postgres").string(),
                                      "-D", data.string(),
                                      "-p", std::to_string(pg->port_),
                                      "-k", pg->folder_.string(),
                                      "-c", "listen_addresses=127.0.0.1",
                                      "-c", "max_connections=400",
                                      "-c", "dynamic_shared_memory_type=mmap"};
        // These settings give up surviving a crash for speed, which costs nothing where the data
        // is thrown away.
        if (!durable)
            for (const char* s : {"fsync=off", "synchronous_commit=off", "full_page_writes=off"}) {
                args.push_back("-c");
                args.push_back(s);
            }
        pg->pid_ = Spawn(args, as, log);
        // Ready when it takes a connection on its own socket (so never another program's
        // server on the same port); the server's own start, not game time.
        const std::string probeUri = "host=" + pg->folder_.string() + " port=" + std::to_string(pg->port_) +
                                     " user=zuli dbname=postgres";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            try {
                pqxx::connection probe(probeUri);
                return pg;
            } catch (const std::exception&) {
            }
            int status = 0;
            // With WNOHANG the call returns 0 while postgres still runs. Once it returns the pid,
            // the child is reaped, and -1 keeps the destructor from signalling a pid that may by
            // then belong to another process.
            if (::waitpid(pg->pid_, &status, WNOHANG) == pg->pid_) {
                pg->pid_ = -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                why = "postgres did not take connections within a minute: " + Tail(log);
                return nullptr;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // An early exit for whatever reason counts as an attempt, so a lasting fault ends after
        // three starts.
        if (attempt == 3) {
            why = "postgres stopped at start: " + Tail(log);
            return nullptr;
        }
    }
}

PostgresHarness* PostgresHarness::Shared(std::string& why) {
    static std::once_flag once;
    static std::unique_ptr<PostgresHarness> shared;
    static std::string failure;
    // Runs once even if it fails: later callers get the same null and the stored reason, without
    // another wait.
    std::call_once(once, [] { shared = Start(false, failure); });
    why = failure;
    return shared.get();
}

PostgresHarness::~PostgresHarness() {
    if (pid_ > 0) {
        ::kill(pid_, SIGINT);
        // The folder may go only after the server has stopped writing to it.
        WaitFor(pid_);
    }
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

std::string PostgresHarness::FreshDatabase() {
    const std::string name = "zuli_test_" + std::to_string(++databases_);
    pqxx::connection admin(AdminUri(port_, "postgres"));
    // CREATE DATABASE cannot run inside a transaction block, hence nontransaction.
    pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
    return AdminUri(port_, name);
}

}  // namespace zuli::servertest
