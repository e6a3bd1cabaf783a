// Shared by the fuzz targets: scratch files and the store's invariants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/JwwGaibu.h"

// Stops the run with a message: libFuzzer records the input as a crash.
[[noreturn]] void FuzzFail(const char* what);
#define FUZZ_CHECK(cond) ((cond) ? (void)0 : FuzzFail(#cond " at " __FILE__ ":" FUZZ_STR(__LINE__)))
#define FUZZ_STR(x) FUZZ_STR2(x)
#define FUZZ_STR2(x) #x

// A scratch file of this process (in /dev/shm where it exists).
std::u16string ScratchPath(const char* name);
void WriteScratch(const std::u16string& path, std::string_view bytes);
std::string ReadScratch(const std::u16string& path);

// Every count matches its array's length rule, every order entry points to an
// existing element of its kind and each element has exactly one entry, the
// fixed tables keep their lengths, and (when fromFile) layer groups and layers
// stay within 0..15.
void CheckStoreInvariants(const TJGdata& g, bool fromFile);

// The order list's kind codes, in order.
std::vector<int> KindSequence(const TJGdata& g);

// The entities in order: kind, layer group, layer, geometry and texts (not
// colours, fonts or sizes, which follow the drawing's current values).
std::string EntityDigest(const TJGdata& g);

// Writes every stored entity with the output commands (after S_Init) and
// returns the saved file's bytes.
std::string EmitAll(TJGdata& g, const std::u16string& path);
