// S_EntAllp against the straightforward polyline pass, which walks the whole
// order list once per curve number and searches forward from every member
// for the next one: both must write exactly the same lines and poll Escape
// exactly as often, on stores of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "reemit/Probe.h"
#include "util/MyFunc.h"

namespace {

// Reference version of S_EntAllp built on the same emitters, S_EntOrder and S_EntLineP, so a
// difference in the output points at the walk over the order list. It adds no state to Probe, so
// one object can run both methods over one store.
struct Naive : Probe {
    void NaiveEntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
        if (Zusun) SendMem(u"bz");
        int crv = 0;
        int maxCrv = 0;
        bool stopped = false;
        for (int i = 0; i < EntN; ++i) {
            // The modulo test comes first, so EscPressed runs only at positions 0, 100, 200 and so
            // on. Swapping the operands would poll at each entry and break the comparison of poll
            // counts.
            if (i % 100 == 0 && EscPressed()) {
                stopped = true;
                break;
            }
            const TJwwEntLine* line = OrderLine(i);
            if (line == nullptr)
                S_EntOrder(i, a1, a2, a3, a4, a5, a6, a7, a8);
            else if (line->CrvNo <= 0)
                S_EntLineP(EntNo[i].no, i, crv, a1, a2, a3, a4, a5);
            else
                maxCrv = std::max(maxCrv, line->CrvNo);
        }
        if (!stopped && maxCrv > 0) {
            for (int j = 1; j <= maxCrv && !stopped; ++j) {
                // One poll for each number up to maxCrv, with or without members: if 2 and 5 are
                // the only curve numbers in use, this loop polls five times.
                if (EscPressed()) {
                    stopped = true;
                    break;
                }
                crv = 0;
                for (int i = 0; i < EntN; ++i) {
                    const TJwwEntLine* line = OrderLine(i);
                    if (line == nullptr || line->CrvNo != j) continue;
                    int k = i + 1;
                    while (k < EntN && !(OrderLine(k) != nullptr && OrderLine(k)->CrvNo == j)) ++k;
                    // The second argument is one before the position of the next member, or EntN +
                    // 1 for the last member. With EntN = 5 and members at positions 0 and 3, the
                    // two calls pass 2 and then 6.
                    S_EntLineP(EntNo[i].no, k < EntN ? k - 1 : EntN + 1, crv, a1, a2, a3, a4, a5);
                }
            }
        }
        // The stop has to come before the two layer commands: it discards what was written so far,
        // and an aborted run still ends with the current layer group and layer.
        if (stopped) StopJwwGaibu();
        S_LGrp(CurLGrp);
        S_Lay(CurLay);
    }
};

// Random stores: every kind, lines of polylines interleaved with anything
// else, curve numbers with gaps, lines of curve number 0 or below, random
// attributes (some out of range), now and then an order entry that names no
// record.
class RandomStore {
public:
    explicit RandomStore(unsigned seed) : rng_(seed) {}

    // All draws come from rng_, so a seed gives the same store again in the same build. Another
    // standard library may map the generator to ranges differently, so replay a failing seed with
    // the build that reported it.
    void Fill(Naive& s) {
        s.WidF = Pick(0, 3) != 0;
        s.Zusun = Pick(0, 1) == 1;
        s.CurLGrp = Pick(0, 15);
        s.CurLay = Pick(0, 15);
        // About a quarter of the stores get at most 5 entries, to cover empty and tiny lists. The
        // others go up to 450, enough for polls at 0, 100, 200, 300 and 400.
        const int n = Pick(0, 3) == 0 ? Pick(0, 5) : Pick(0, 450);
        const int curves = Pick(1, 12);
        for (int i = 0; i < n; ++i) {
            if (Pick(0, 3) == 0) RandomAttributes(s);
            const int roll = Pick(0, 99);
            if (roll < 45)
                PolylineLine(s, curves);
            else if (roll < 55)
                Line(s, Pick(-2, 0));
            else if (roll < 58)
                Stray(s);
            else
                OtherKind(s);
        }
        s.S_Init();
    }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    double Coord() { return Pick(-20, 20) * 0.5; }

    void RandomAttributes(Naive& s) {
        s.A_LGrp(Pick(-1, 17));
        s.A_Lay(Pick(0, 3));
        s.A_Col(Pick(0, 10), 0);
        s.A_Ltp(Pick(1, 3), 0);
        s.A_Wid(Pick(-1, 3));
        s.A_Attr(Pick(0, 31));
        s.A_PCol(Pick(1, 3), 0);
        s.A_SCol(Pick(0, 2) * 1000);
        s.A_Mjs(Pick(-1, 3), Pick(1, 2), Pick(1, 2), 0, Pick(1, 3), 0);
        s.A_Mbs(Pick(0, 3));
        s.A_Font(Pick(0, 1) ? u"A" : u"B");
    }

    void Line(Naive& s, int crv) {
        s.A_Line(Coord(), Coord(), Coord() + 11, Coord());
        s.EntLine[static_cast<std::size_t>(s.EntLineN - 1)].CrvNo = crv;
    }

    // Curve numbers 1 to curves, every third one never used.
    void PolylineLine(Naive& s, int curves) {
        int crv = Pick(1, curves);
        // With curves = 12, a pick of 3 becomes 4 and a pick of 12 becomes 13, so the highest
        // number can be one above curves.
        if (crv % 3 == 0) crv += 1;
        Line(s, crv);
    }

    void Stray(Naive& s) {
        switch (Pick(0, 3)) {
        case 0: s.AppendEntity(kindBlock, s.EntBlk, s.EntBlkN); break;
        case 1: s.SetEntNo(Pick(16, 20), 0); break;
        // The index is at or past the end only at this moment. Lines appended later can fill it,
        // and then two order entries name the same line record.
        case 2: s.SetEntNo(kindLine, s.EntLineN + Pick(0, 3)); break;
        default: s.SetEntNo(Pick(1, 15), -1); break;
        }
    }

    void OtherKind(Naive& s) {
        const double x = Coord(), y = Coord();
        switch (Pick(0, 12)) {
        case 0: s.A_Circle(x, y, Pick(1, 3)); break;
        case 1: s.A_Arc(x, y, 2, 0, 90, 0.5, 0); break;
        case 2: s.A_Text(Pick(0, 9), x, y, 1, 0, u"t"); break;
        case 3: s.A_Ten(x, y); break;
        case 4: s.A_Mark(x, y, 1, 0, 2); break;
        case 5: s.A_Dim(x, y, x + 3, y + 4, 0, 0, 1, 0, u""); break;
        case 6: s.A_Solid2(x, y, x + 1, y); break;
        case 7: s.A_Solid3(x, y, x + 1, y, x, y + 1); break;
        case 8: s.A_Solid4(x, y, x + 1, y, x + 1, y + 1, x, y + 1); break;
        case 9: s.A_SolidC(x, y, 1, 1, 0, 0, 0, 0); break;
        case 10: s.A_SolidD(x, y, 1, 1, 0, 0, 0, 100); break;
        case 11: s.A_SolidO(x, y, 2, 1, 0, 0, 0, 1); break;
        default: s.A_SolidG(x, y, 2, 1, 0, 0, 0, 1); break;
        }
    }

    std::mt19937 rng_;
};

TEST(PolylinePass, MatchesTheStraightforwardPassOnRandomStores) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        RandomStore gen(seed);
        Naive s;
        gen.Fill(s);
        int a[8];
        // -1 keeps the entity's own value, so about two thirds of the arguments override nothing.
        // Colour 10 is forced more often below because the solid colour in a[7] counts only
        // together with it.
        for (int& v : a) v = gen.Pick(0, 2) == 0 ? gen.Pick(0, 10) : -1;
        if (gen.Pick(0, 3) == 0) a[2] = 10;
        // Escape never, or down from a random poll on.
        const long long downFrom = gen.Pick(0, 2) == 0 ? gen.Pick(1, 12) : 0;

        std::vector<std::u16string> fast, naive;
        long long fastPolls, naivePolls;
        {
            s.S_Comment(u"kept unless Escape");
            // The block scope matters: the destructor removes this query before the second run
            // installs its own, whose count starts again at 0.
            EscapeKey esc(downFrom);
            s.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            fast = s.Out();
            fastPolls = esc.polls();
        }
        // Without this the second run would append to the first one's lines and leave out
        // attribute commands that are already in effect.
        s.ResetOutput();
        {
            s.S_Comment(u"kept unless Escape");
            EscapeKey esc(downFrom);
            s.NaiveEntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            naive = s.Out();
            naivePolls = esc.polls();
        }
        ASSERT_EQ(fast, naive) << "seed " << seed;
        ASSERT_EQ(fastPolls, naivePolls) << "seed " << seed;
    }
}

TEST(PolylinePass, EveryBlockIsBalancedAndHoldsOnlyItsCurve) {
    for (unsigned seed = 1000; seed < 1100; ++seed) {
        RandomStore gen(seed);
        Naive s;
        gen.Fill(s);
        s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        int open = 0, blocks = 0;
        for (const auto& l : s.Out()) {
            if (l == u"pl") {
                // A second "pl" before the "#" would mean nested blocks, and a "#" with nothing
                // open would mean a stray end.
                ASSERT_EQ(open, 0) << "seed " << seed;
                open = 1;
                ++blocks;
            } else if (l == u"#") {
                ASSERT_EQ(open, 1) << "seed " << seed;
                open = 0;
            }
        }
        EXPECT_EQ(open, 0) << "seed " << seed;
        // One block per curve number that has members.
        std::vector<int> crvs;
        for (int i = 0; i < s.EntN; ++i)
            if (const TJwwEntLine* l = s.OrderLine(i); l != nullptr && l->CrvNo > 0)
                crvs.push_back(l->CrvNo);
        std::sort(crvs.begin(), crvs.end());
        // unique drops only neighbouring duplicates, hence the sort before it. Curve numbers 4, 2,
        // 4 become 2, 4 and call for two blocks.
        crvs.erase(std::unique(crvs.begin(), crvs.end()), crvs.end());
        EXPECT_EQ(blocks, static_cast<int>(crvs.size())) << "seed " << seed;
    }
}

}  // namespace
