// Measuring in fresh processes: the benchmark's stages run in a forked child
// each (so that every peak memory figure belongs to one stage), other
// programs through fork and exec.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// The timed part of a stage, inside the child.
class Stopwatch {
public:
    // Start keeps the processor busy for 20 ms, then resets the process's
    // peak resident size to the current one and starts the clocks.
    void Start();
    void Stop();
    double Seconds() const { return t1_ - t0_; }
    double CpuSeconds() const { return cpu1_ - cpu0_; }
    long PeakKb() const { return peakKb_; }

private:
    double t0_ = 0, t1_ = 0, cpu0_ = 0, cpu1_ = 0;
    long peakKb_ = 0;
};

struct Sample {
    double seconds = 0;
    double cpuSeconds = 0;  // user + system time
    long peakKb = 0;
    long long check = 0;  // a count the stage produced (entities, lines, bytes)
    bool ok = false;
    int status = 0;       // the child's wait status when it failed
};

std::string FailureText(int status);

// Runs body in a fresh child; body times its stage with the stopwatch and
// returns the stage's check value.
Sample RunInChild(const std::function<long long(Stopwatch&)>& body);

// Runs a program, its standard output kept in *output when given (else
// thrown away); peak from wait4.
Sample RunProgram(const std::vector<std::string>& args, std::string* output = nullptr);

double Median(std::vector<double> v);

}  // namespace bench
