// The figures of a run.
#include "bench/Timed.h"

#include <sstream>

namespace bench {

Run FromSample(const Sample& smp) {
    Run r;
    r.ok = smp.ok;
    if (!smp.ok) r.failure = FailureText(smp.status);
    r.values = {{"time", smp.seconds}, {"cpu", smp.cpuSeconds}, {"peak", static_cast<double>(smp.peakKb)}};
    return r;
}

Values ParseValues(const std::string& output) {
    Values v;
    std::istringstream in(output);
    std::string name;
    double value = 0;
    while (in >> name >> value) v[name] = value;
    return v;
}

}  // namespace bench
