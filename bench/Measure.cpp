// Measuring in fresh processes.
#include "bench/Measure.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

namespace bench {

namespace {

double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A field of /proc/self/status in kB ("VmHWM:", "VmRSS:"), 0 when missing.
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t len = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, len, field) == 0) return std::strtol(line.c_str() + len, nullptr, 10);
    return 0;
}

// Makes the peak resident size start again from the current one.
void ResetPeak() {
    const int fd = open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0 || write(fd, "5", 1) != 1) std::abort();  // Linux 4.0 and later have it
    close(fd);
}

double CpuSeconds(const rusage& ru) {
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
}

double ProcessCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return CpuSeconds(ru);
}


constexpr unsigned kChildTimeoutSeconds = 900;

// Busy work for a moment, so that the processor's clock has come up when
// the timing starts: short runs would otherwise be timed at a lower clock
// than long ones, which bends the comparison between sizes. It comes right
// before the stopwatch, after the stage's preparation (reading a file,
// loading a store), which takes longer for the larger files and would
// otherwise leave the processor in a different state for each size.
void WarmUp() {
    constexpr double kSeconds = 0.02;
    const double until = Now() + kSeconds;
    volatile unsigned long spin = 0;
    while (Now() < until)
        for (int k = 0; k < 1000; ++k) spin = spin + 1;
}

}  // namespace

void Stopwatch::Start() {
    WarmUp();
    ResetPeak();
    cpu0_ = ProcessCpuSeconds();
    t0_ = Now();
}

void Stopwatch::Stop() {
    t1_ = Now();
    cpu1_ = ProcessCpuSeconds();
    peakKb_ = StatusKb("VmHWM:");
}

std::string FailureText(int status) {
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        return sig == SIGALRM ? "timed out" : std::string("killed by ") + strsignal(sig);
    }
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    return "failed";
}

Sample RunInChild(const std::function<long long(Stopwatch&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        alarm(kChildTimeoutSeconds);
        Stopwatch sw;
        Sample s;
        s.check = body(sw);
        s.seconds = sw.Seconds();
        s.cpuSeconds = sw.CpuSeconds();
        s.peakKb = sw.PeakKb();
        s.ok = true;
        const ssize_t w = write(fds[1], &s, sizeof s);
        _exit(w == static_cast<ssize_t>(sizeof s) ? 0 : 1);
    }
    close(fds[1]);
    Sample s;
    std::size_t got = 0;
    auto* p = reinterpret_cast<char*>(&s);
    while (got < sizeof s) {
        const ssize_t r = read(fds[0], p + got, sizeof s - got);
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof s || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Sample failed;
        failed.status = status;
        return failed;
    }
    return s;
}

Sample RunProgram(const std::vector<std::string>& args, std::string* output) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(stdout);
    WarmUp();
    const double t0 = Now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        dup2(output ? fds[1] : open("/dev/null", O_WRONLY), STDOUT_FILENO);
        close(fds[1]);
        alarm(kChildTimeoutSeconds);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    char buf[4096];
    for (ssize_t r; (r = read(fds[0], buf, sizeof buf)) > 0;)
        if (output) output->append(buf, static_cast<std::size_t>(r));
    close(fds[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Sample s;
    s.seconds = Now() - t0;
    s.cpuSeconds = CpuSeconds(ru);
    s.peakKb = ru.ru_maxrss;
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    s.status = status;
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
