// Runs a command and reports how it ended and how much memory it took at its
// peak, for the fault scripts (native, built by tools/faults):
//
//   run_measured REPORT PIDFILE COMMAND [ARGS...]
//
// Writes the command's process id to PIDFILE as soon as it runs, and when it
// has ended writes REPORT, one "key value" pair a line:
//   status  the exit code, or 128 + the signal number
//   peak_kb the peak resident size of the command's process (or of the
//           largest of its waited-for children), from wait4
//   seconds the wall-clock time from start to end
// Its own exit code is the command's status.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace {

bool WriteText(const char* path, const char* format, long a, long b = 0, double c = 0) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fprintf(f, format, a, b, c);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: run_measured REPORT PIDFILE COMMAND [ARGS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    WriteText(argv[2], "%ld\n", static_cast<long>(child));
    int raw = 0;
    rusage usage{};
    while (wait4(child, &raw, 0, &usage) < 0)
        if (errno != EINTR) return 2;
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    WriteText(argv[1], "status %ld\npeak_kb %ld\nseconds %.2f\n", status, usage.ru_maxrss, seconds);
    return status;
}
