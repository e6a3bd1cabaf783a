// The circle collection: one entry per centre, the larger entity winning.
//
// Public API:
//   struct TCircField { double cx, cy, cr, ch, ka; };   // centre, radius along
//                                // the tilt, flatness (1 = circle), tilt (deg)
//   class TCircCollection {
//   public:
//       std::vector<TCircField> cir;   // storage; length grows by 100
//       int cirN = 0;                  // entries in use: cir[0 .. cirN-1]
//       void Add(double cx, double cy, double cr, double ch, double ka);
//       void Clear();                  // count 0, storage and index released
//       int FindCentre(double cx, double cy) const;  // first entry e in order
//                                      // with SamePoint(cx, cy, e.cx, e.cy), or -1
//   };
//   bool CircOutranks(const TCircField& f, const TCircField& e);  // f replaces e
//
// `cir` and `cirN` are public so that the form can carry them as its own
// fields (by deriving from TCircCollection); change them only through Add and
// Clear, which keep the centre index in step.
//
// Add: the first entry in order whose centre is the same point (SamePoint,
// tolerance 1e-10 per axis) decides. Without one, a new last entry is
// appended. With one, the new entity replaces it (all five fields, centre
// included, in its place) when its radius is larger by more than 1e-10, or,
// for radii within 1e-10, when its flatness is larger. On a full tie the entry
// already there stays.
//
// FindCentre gives exactly the answer of the straightforward scan from the
// first entry, in expected constant time: centres are hashed into square cells
// 2^-32 wide (wider than the tolerance), a query looks at the 3 x 3 cells
// around its own and takes the matching candidate of the smallest index.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct TCircField {
    double cx = 0.0;
    double cy = 0.0;
    double cr = 0.0;
    double ch = 0.0;
    double ka = 0.0;
};

class TCircCollection {
public:
    std::vector<TCircField> cir;
    int cirN = 0;

    void Add(double cx, double cy, double cr, double ch, double ka);
    void Clear();
    int FindCentre(double cx, double cy) const;

private:
    struct CellKey {
        std::int64_t x = 0;
        std::int64_t y = 0;
        bool operator==(const CellKey&) const = default;
    };
    struct CellKeyHash {
        std::size_t operator()(const CellKey& k) const;
    };
    using CellMap = std::unordered_map<CellKey, std::vector<int>, CellKeyHash>;

    static bool Indexable(double cx, double cy);
    static CellKey CellOf(double cx, double cy);
    static std::int64_t CellCoord(double v);

    void Append(const TCircField& f);
    void Replace(int i, const TCircField& f);
    void IndexInsert(int i);
    void IndexRemove(int i);

    CellMap cells_;
};

// True when the entity f should take the place of the collected entry e that
// has the same centre: the larger radius wins, and for equal radii (within
// 1e-10) the larger flatness; on a full tie e stays.
bool CircOutranks(const TCircField& f, const TCircField& e);
