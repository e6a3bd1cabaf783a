// The stages of our own code that the benchmark times: decoding, parsing,
// reading the file, collecting the centres, writing the commands, saving,
// and the whole run through the headless form.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/Cases.h"
#include "bench/Measure.h"

namespace bench {

// The stages. Each gets the case and a work folder for files it writes.
struct StageEnv {
    const Case& c;
    std::string work;
};

using StageBody = std::function<long long(const StageEnv&, Stopwatch&)>;

struct Stage {
    std::string name;
    StageBody body;
};

// The stage that reads the transfer file into the store.
inline constexpr const char* kReadStage = "read file into the store (OpenTempFile)";

// Our own code, stage by stage, in the order of a run.
std::vector<Stage> ProjectStages();

}  // namespace bench
