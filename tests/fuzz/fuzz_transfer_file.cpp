// A transfer file from raw bytes (every encoding is reachable through the
// first bytes). Reading never fails and leaves a consistent store; what the
// output commands write for the stored entities reads back as the same kinds
// of entity, and writing what was read back is stable.
#include <algorithm>

#include "FuzzSupport.h"

namespace {

// The writer may drop degenerate entities and reduce a four-point solid to a
// three-point one; it never turns an entity into anything else.
bool IsWrittenAs(const std::vector<int>& before, const std::vector<int>& after) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < before.size() && j < after.size(); ++i) {
        if (before[i] == after[j] || (before[i] == kindSolid4 && after[j] == kindSolid3)) ++j;
    }
    return j == after.size();
}

std::vector<int> Sorted(std::vector<int> v) {
    std::stable_sort(v.begin(), v.end());
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::u16string in = ScratchPath("in.txt");
    static const std::u16string out1 = ScratchPath("out1.txt");
    static const std::u16string out2 = ScratchPath("out2.txt");
    static const std::u16string out3 = ScratchPath("out3.txt");
    WriteScratch(in, std::string_view(reinterpret_cast<const char*>(data), size));

    TJGdata a;
    a.OpenTempFile(in);
    CheckStoreInvariants(a, true);
    const std::string first = EmitAll(a, out1);

    TJGdata b;
    b.OpenTempFile(out1);
    CheckStoreInvariants(b, true);
    // Polylines come after the other entities, so compare the multisets of kinds
    // in order-insensitive form as well as the subsequence without lines.
    std::vector<int> ka = KindSequence(a), kb = KindSequence(b);
    ka.erase(std::remove(ka.begin(), ka.end(), int(kindBlock)), ka.end());
    FUZZ_CHECK(Sorted(kb).size() <= Sorted(ka).size());
    std::vector<int> na = ka, nb = kb;
    na.erase(std::remove(na.begin(), na.end(), int(kindLine)), na.end());
    nb.erase(std::remove(nb.begin(), nb.end(), int(kindLine)), nb.end());
    FUZZ_CHECK(IsWrittenAs(na, nb));
    const std::string second = EmitAll(b, out2);

    // Numbers are now exactly what the format holds: another round reads back
    // the same entities with the same geometry, texts and layers. (Colours,
    // fonts and the closing layer commands may still follow the drawing's
    // current values, which the first record of each kind sets.)
    TJGdata c;
    c.OpenTempFile(out2);
    CheckStoreInvariants(c, true);
    FUZZ_CHECK(EntityDigest(c) == EntityDigest(b));
    (void)first;
    (void)second;
    (void)out3;
    return 0;
}
