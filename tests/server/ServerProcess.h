#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zuli::servertest {

// The zuli-server program as a child process: started with arguments, its first standard
// output line read, ended with a signal.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args);
    ~ServerProcess();  // SIGKILL if still running

    const std::string& firstLine() const { return firstLine_; }
    int port() const;  // from the first line, 0 when it did not name one
    void Signal(int sig);
    // The exit code, or -signal when a signal ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    std::string firstLine_;
};

// The usual arguments: loopback on a free port, the data folder, the source tree's tables, and
// the storage when one is given.
std::vector<std::string> ServerArgs(const std::filesystem::path& data, const std::string& storage = "");

}  // namespace zuli::servertest
