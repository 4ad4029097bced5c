/*
 * Runs the server program as a child process and reads the first line of its output through a
 * pipe, which port() later parses. The constructor blocks until that line is complete or the
 * output ends. Wait reaps the child and clears pid_, after which Signal and the destructor do
 * nothing.
 */
#include "tests/server/ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/server/ServerFixture.h"

namespace zuli::servertest {

ServerProcess::ServerProcess(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) return;
    const std::string program = ServerProgram().string();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // If the parent kept its write end open, the read below would never see the end of the output
    // of a child that died.
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') firstLine_.push_back(c);
    close(out[0]);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
}

int ServerProcess::port() const {
    const auto colon = firstLine_.rfind(':');
    if (firstLine_.rfind("listening on http://", 0) != 0 || colon == std::string::npos) return 0;
    return std::atoi(firstLine_.c_str() + colon + 1);
}

void ServerProcess::Signal(int sig) {
    if (pid_ > 0) kill(pid_, sig);
}

int ServerProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A normal exit gives its code, a signal its negated number, so SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::vector<std::string> ServerArgs(const std::filesystem::path& data, const std::string& storage) {
    // Port 0 lets the kernel choose; port() learns the choice from the first line.
    std::vector<std::string> args{"--listen", "127.0.0.1:0", "--data", data.string(), "--content",
                                  SourceContent().string()};
    if (!storage.empty()) args.insert(args.end(), {"--storage", storage});
    return args;
}

}  // namespace zuli::servertest
