// The entity appenders: what they store, what they reject, and the second
// form with explicit attributes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "reemit/Probe.h"
#include "util/MyFunc.h"

namespace {

// A store whose working attributes are all distinct and not the defaults.
struct Store : Probe {
    Store() {
        w_IPNo = 7;
        A_LGrp(2);
        A_Lay(3);
        A_Col(4, 0);
        A_Ltp(5, 0);
        w_Wid = 6;
        A_Attr(2);
        A_PCol(8, 0);
        A_SCol(12345);
        A_Mbs(3);
        A_Font(u"Font A");
        Mojisyu[3] = TJwwMojisyu{3.5, 4.5, 0.25, 6};
    }
};

void ExpectWorkingAttr(const TJwwEntAttr& a, int col) {
    EXPECT_EQ(a.IPNo, 7);
    EXPECT_EQ(a.LGrp, 2);
    EXPECT_EQ(a.Lay, 3);
    EXPECT_EQ(a.Col, col);
    EXPECT_EQ(a.Ltp, 5);
    EXPECT_EQ(a.Wid, 6);
    EXPECT_EQ(a.Attr, 2);
}

void ExpectAttr(const TJwwEntAttr& a, const TJwwEntAttr& b) {
    EXPECT_EQ(a.IPNo, b.IPNo);
    EXPECT_EQ(a.LGrp, b.LGrp);
    EXPECT_EQ(a.Lay, b.Lay);
    EXPECT_EQ(a.Col, b.Col);
    EXPECT_EQ(a.Ltp, b.Ltp);
    EXPECT_EQ(a.Wid, b.Wid);
    EXPECT_EQ(a.Attr, b.Attr);
}

TEST(AppendEntities, EveryKindLandsInItsArrayAndTheOrderList) {
    Store s;
    s.A_Mjs(3, 0, 0, 0, 0, 0);
    s.A_Line(0, 0, 10, 0);
    s.A_Circle(1, 2, 3);
    s.A_Arc(1, 2, 3, 10, 20, 0.5, 30);
    s.A_Text(3, 1, 2, 1, 0, u"abc");
    s.A_Ten(4, 5);
    s.A_Mark(4, 5, 2, 45, 3);
    s.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"x");
    s.A_Solid2(0, 0, 1, 1);
    s.A_Solid3(0, 0, 1, 0, 0, 1);
    s.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
    s.A_SolidC(0, 0, 1, 1, 0, 0, 0, 5);
    s.A_SolidD(0, 0, 1, 1, 0, 0, 0, 100);
    s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 1);
    s.A_SolidG(0, 0, 2, 1, 0, 0, 0, 1);
    s.A_Circle(5, 5, 1);

    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 2};
    ASSERT_EQ(s.EntN, 15);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(s.EntNo[k].yn, kinds[k]) << k;
        EXPECT_EQ(s.EntNo[k].no, k == 14 ? 1 : 0) << k;
    }
    EXPECT_EQ(s.EntCircN, 2);
    EXPECT_EQ(s.EntBlkN, 0);

    const TJwwEntLine& l = s.EntLine[0];
    ExpectWorkingAttr(l.att, 4);
    EXPECT_EQ(l.CrvNo, 0);
    EXPECT_EQ(l.x2, 10.0);
    ExpectWorkingAttr(s.EntCirc[0].att, 4);
    EXPECT_EQ(s.EntCirc[0].cr, 3.0);
    const TJwwEntArc& a = s.EntArc[0];
    EXPECT_EQ(a.sa, 10.0);
    EXPECT_EQ(a.ea, 20.0);
    EXPECT_EQ(a.he, 0.5);
    EXPECT_EQ(a.ka, 30.0);
    ExpectWorkingAttr(s.EntPnt[0].att, 8);  // the point colour
    EXPECT_EQ(s.EntPnt[0].py, 5.0);
    const TJwwEntMark& m = s.EntMark[0];
    ExpectWorkingAttr(m.att, 8);
    EXPECT_EQ(m.bai, 2.0);
    EXPECT_EQ(m.ang, 45.0);
    EXPECT_EQ(m.cod, 3);
    const TJwwEntText& t = s.EntText[0];
    ExpectWorkingAttr(t.att, 6);  // the colour of text kind 3
    EXPECT_EQ(t.no, 3);
    EXPECT_EQ(t.cc, 3);
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.mw, 3.5);
    EXPECT_EQ(t.mh, 4.5);
    EXPECT_EQ(t.md, 0.25);
    EXPECT_EQ(t.fo, u"Font A");
    EXPECT_EQ(t.st, u"abc");
    for (int c : {s.EntSld2[0].Color, s.EntSld3[0].Color, s.EntSld4[0].Color, s.EntSldC[0].Color,
                  s.EntSldE[0].Color, s.EntSldO[0].Color, s.EntSldG[0].Color})
        EXPECT_EQ(c, 12345);
    ExpectWorkingAttr(s.EntSld4[0].att, 4);
    EXPECT_EQ(s.EntSld4[0].y3, 1.0);
    EXPECT_EQ(s.EntSld4[0].x4, 0.0);
    const TJwwEntSldC& c = s.EntSldE[0];
    EXPECT_EQ(c.cr, 1.0);
    EXPECT_EQ(c.fl, 100);
    EXPECT_EQ(s.EntSldG[0].ri, 1.0);
    EXPECT_EQ(s.t_MemN, 0);  // appending writes no command
}

TEST(AppendEntities, CircularSolidFieldsFollowTheArgumentOrder) {
    Probe s;
    s.A_SolidC(1, 2, 3, 0.5, 0.25, 10, 20, -1);
    s.A_SolidO(1, 2, 3, 0.5, 0.25, 10, 20, 1.5);
    const TJwwEntSldC& c = s.EntSldC[0];
    EXPECT_EQ(c.cx, 1.0);
    EXPECT_EQ(c.cy, 2.0);
    EXPECT_EQ(c.cr, 3.0);
    EXPECT_EQ(c.he, 0.5);
    EXPECT_EQ(c.ka, 0.25);
    EXPECT_EQ(c.sa, 10.0);
    EXPECT_EQ(c.da, 20.0);
    EXPECT_EQ(c.fl, -1);
    const TJwwEntSldD& o = s.EntSldO[0];
    EXPECT_EQ(o.he, 0.5);
    EXPECT_EQ(o.da, 20.0);
    EXPECT_EQ(o.ri, 1.5);
}

// Degenerate input is dropped without a trace; input just past each limit
// is stored. (At the tolerance itself see AgreesWithTheOutputCommands.)
TEST(AppendEntities, DegenerateInputIsRejectedAtTheExactLimits) {
    const double below = 0.99e-10;  // coincides: strictly below 1e-10
    const struct {
        const char* what;
        std::function<void(Probe&)> call;
        bool stored;
    } cases[] = {
        {"line 5e-11", [](Probe& s) { s.A_Line(0, 0, 5e-11, 0); }, false},
        {"line 1e-10", [](Probe& s) { s.A_Line(0, 0, 1e-10, 0); }, true},
        {"line y 1e-10", [](Probe& s) { s.A_Line(0, 0, 0, 1e-10); }, true},
        {"line both below", [=](Probe& s) { s.A_Line(1, 1, 1 + below, 1 - below); }, false},
        {"circle r 0", [](Probe& s) { s.A_Circle(0, 0, 0); }, false},
        {"circle r -1", [](Probe& s) { s.A_Circle(0, 0, -1); }, false},
        {"circle r 0.99e-10", [](Probe& s) { s.A_Circle(0, 0, 0.99e-10); }, false},
        {"circle r 2e-10", [](Probe& s) { s.A_Circle(0, 0, 2e-10); }, true},
        {"arc r 0.99e-10", [](Probe& s) { s.A_Arc(0, 0, 0.99e-10, 0, 90, 1, 0); }, false},
        {"arc r 1", [](Probe& s) { s.A_Arc(0, 0, 1, 0, 90, 0, 0); }, true},
        {"point anywhere", [](Probe& s) { s.A_Ten(0, 0); }, true},
        {"mark code 99", [](Probe& s) { s.A_Mark(0, 0, 0, 0, 99); }, true},
        {"text zero vector", [](Probe& s) { s.A_Text(0, 0, 0, 0.99e-10, -0.99e-10, u"a"); }, false},
        {"text vector 2e-10", [](Probe& s) { s.A_Text(0, 0, 0, 0, 2e-10, u"a"); }, true},
        {"text blanks", [](Probe& s) { s.A_Text(0, 0, 0, 1, 0, u" \u3000 \t\r\n"); }, false},
        {"text empty", [](Probe& s) { s.A_Text(0, 0, 0, 1, 0, u""); }, false},
        {"text nbsp", [](Probe& s) { s.A_Text(0, 0, 0, 1, 0, u"\u00a0"); }, true},
        {"dim line coincides", [=](Probe& s) { s.A_Dim(0, 0, below, 0, 0, 0, 1, 0, u""); }, false},
        {"dim text vector zero", [](Probe& s) { s.A_Dim(0, 0, 3, 4, 5, 5, 0, 0, u"a"); }, false},
        {"dim", [](Probe& s) { s.A_Dim(0, 0, 1e-10, 0, 0, 0, 1, 0, u"a"); }, true},
        {"solid2 coincides", [=](Probe& s) { s.A_Solid2(0, 0, below, below); }, false},
        {"solid2", [](Probe& s) { s.A_Solid2(0, 0, 1e-10, 0); }, true},
        {"solid3 p1=p2", [](Probe& s) { s.A_Solid3(0, 0, 0, 0, 1, 1); }, false},
        {"solid3 p2=p3", [](Probe& s) { s.A_Solid3(0, 0, 1, 1, 1, 1); }, false},
        {"solid3 p3=p1", [](Probe& s) { s.A_Solid3(0, 0, 1, 1, 0, 0); }, false},
        {"solid3", [](Probe& s) { s.A_Solid3(0, 0, 1, 1, 2, 0); }, true},
        {"solidC code -1", [](Probe& s) { s.A_SolidC(0, 0, 1, 1, 0, 0, 0, -1); }, true},
        {"solidC code 0", [](Probe& s) { s.A_SolidC(0, 0, 1, 1, 0, 0, 0, 0); }, true},
        {"solidC code 5", [](Probe& s) { s.A_SolidC(0, 0, 1, 1, 0, 0, 0, 5); }, true},
        {"solidC code 100", [](Probe& s) { s.A_SolidC(0, 0, 1, 1, 0, 0, 0, 100); }, true},
        {"solidC code 1", [](Probe& s) { s.A_SolidC(0, 0, 1, 1, 0, 0, 0, 1); }, false},
        {"solidC flat", [](Probe& s) { s.A_SolidC(0, 0, 1, -0.99e-10, 0, 0, 0, 0); }, false},
        {"solidC r", [](Probe& s) { s.A_SolidC(0, 0, 0.99e-10, 1, 0, 0, 0, 0); }, false},
        {"solidD code 0", [](Probe& s) { s.A_SolidD(0, 0, 1, 1, 0, 0, 0, 0); }, true},
        {"solidD code 100", [](Probe& s) { s.A_SolidD(0, 0, 1, -1, 0, 0, 0, 100); }, true},
        {"solidD code 5", [](Probe& s) { s.A_SolidD(0, 0, 1, 1, 0, 0, 0, 5); }, false},
        {"solidD code -1", [](Probe& s) { s.A_SolidD(0, 0, 1, 1, 0, 0, 0, -1); }, false},
        {"solidD flat", [](Probe& s) { s.A_SolidD(0, 0, 1, 0, 0, 0, 0, 0); }, false},
        {"solidO ri = r", [](Probe& s) { s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 2); }, false},
        {"solidO ri just below r", [](Probe& s) { s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 2 - 0.5e-10); }, false},
        {"solidO ri well below r", [](Probe& s) { s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 2 - 1e-9); }, true},
        {"solidO ri 0.99e-10", [](Probe& s) { s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 0.99e-10); }, false},
        {"solidO ri 0", [](Probe& s) { s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 0); }, false},
        {"solidO flat", [](Probe& s) { s.A_SolidO(0, 0, 2, 0.99e-10, 0, 0, 0, 1); }, false},
        {"solidO r negative", [](Probe& s) { s.A_SolidO(0, 0, -2, 1, 0, 0, 0, 1); }, false},
        {"solidG ri = r", [](Probe& s) { s.A_SolidG(0, 0, 2, 1, 0, 0, 0, 2); }, false},
        {"solidG flat", [](Probe& s) { s.A_SolidG(0, 0, 2, 0, 0, 0, 0, 1); }, false},
        {"solidG", [](Probe& s) { s.A_SolidG(0, 0, 2, -1, 0, 0, 0, 1); }, true},
    };
    for (const auto& c : cases) {
        Probe s;
        s.A_Circle(9, 9, 9);  // something stored before
        c.call(s);
        EXPECT_EQ(s.EntN, c.stored ? 2 : 1) << c.what;
        const int counts = s.EntLineN + s.EntCircN + s.EntArcN + s.EntTextN + s.EntPntN +
                           s.EntMarkN + s.EntDimN + s.EntSld2N + s.EntSld3N + s.EntSld4N +
                           s.EntSldCN + s.EntSldEN + s.EntSldON + s.EntSldGN;
        EXPECT_EQ(counts, s.EntN) << c.what;
        if (!c.stored) {
            EXPECT_EQ(s.EntLine.size() + s.EntText.size() + s.EntDim.size() + s.EntSld3.size() +
                          s.EntSldO.size(),
                      0u)
                << c.what;
        }
    }
}

TEST(AppendEntities, MarkAndArcReplaceOutOfRangeValues) {
    Probe s;
    s.A_Arc(0, 0, 1, 0, 90, 0, 0);
    s.A_Arc(0, 0, 1, 0, 90, 0.99e-10, 0);
    s.A_Arc(0, 0, 1, 0, 90, -2e-10, 0);
    EXPECT_EQ(s.EntArc[0].he, 1.0);
    EXPECT_EQ(s.EntArc[1].he, 1.0);
    EXPECT_EQ(s.EntArc[2].he, -2e-10);
    const struct { double bai; int cod; double wantBai; int wantCod; } cases[] = {
        {0, 12, 1.0, -3}, {-0.99e-10, -8, 1.0, -3}, {2e-10, -7, 2e-10, -7}, {-2, 11, -2, 11},
    };
    for (const auto& c : cases) {
        s.A_Mark(1, 2, c.bai, 30, c.cod);
        const TJwwEntMark& m = s.EntMark[static_cast<std::size_t>(s.EntMarkN - 1)];
        EXPECT_EQ(m.bai, c.wantBai);
        EXPECT_EQ(m.cod, c.wantCod);
        EXPECT_EQ(m.ang, 30.0);
    }
}

TEST(AppendEntities, TextKindNumberAndContent) {
    Probe s;
    s.A_Text(10, 0, 0, 1, 0, u" A ");
    s.A_Text(-1, 0, 0, 1, 0, u"B");
    s.A_Text(9, 0, 0, 1, 0, u"C");
    ASSERT_EQ(s.EntTextN, 3);
    EXPECT_EQ(s.EntText[0].no, 0);
    EXPECT_EQ(s.EntText[0].st, u" A ");
    EXPECT_EQ(s.EntText[1].no, 0);
    EXPECT_EQ(s.EntText[2].no, 9);
}

TEST(AppendEntities, TextSizeFromTheKindTableOrTheFreeSize) {
    Probe s;
    s.Mojisyu[3] = TJwwMojisyu{3.5, 4.5, 0.25, 6};
    s.A_Mjs(3, 9, 9, 9, 9, 0);
    s.A_Text(0, 0, 0, 1, 0, u"k");
    s.A_Mjs(0, 4.0, 5.0, 0.5, 2, 0);
    s.A_Text(0, 0, 0, 1, 0, u"f");
    s.A_Mjs(12, 0, 0, 0, 0, 0);  // falls back to the current kind 1
    s.A_Text(0, 0, 0, 1, 0, u"c");
    const TJwwEntText& k = s.EntText[0];
    EXPECT_EQ(k.cn, 3);
    EXPECT_EQ(k.mw, 3.5);
    EXPECT_EQ(k.mh, 4.5);
    EXPECT_EQ(k.md, 0.25);
    EXPECT_EQ(k.att.Col, 6);
    const TJwwEntText& f = s.EntText[1];
    EXPECT_EQ(f.cn, 0);
    EXPECT_EQ(f.mw, 4.0);
    EXPECT_EQ(f.mh, 5.0);
    EXPECT_EQ(f.md, 0.5);
    EXPECT_EQ(f.att.Col, 2);
    EXPECT_EQ(s.EntText[2].cn, 1);
    EXPECT_EQ(s.EntText[2].mw, 3.0);
}

TEST(AppendEntities, AStoredTextCanBeAppendedAgainAcrossAGrowth) {
    Probe s;
    s.A_Text(0, 0, 0, 1, 0, u"a text long enough to live on the heap, not in the string");
    for (int i = 1; i < 1000; ++i) s.A_Text(0, 0, 0, 1, 0, u"x");
    s.A_Text(0, 0, 0, 1, 0, s.EntText[0].st);  // the 1001st text reallocates the array
    ASSERT_EQ(s.EntTextN, 1001);
    EXPECT_EQ(s.EntText[1000].st, s.EntText[0].st);
}

TEST(AppendEntities, DimensionTextDefaultsToTheRoundedLength) {
    Probe s;
    s.Mojisyu[1] = TJwwMojisyu{2.5, 3.5, 0.5, 7};
    s.A_Col(4, 0);
    s.A_Dim(0, 0, 3, 4, 10, 20, 1, 0, u"");
    s.A_Dim(0, 0, 1, 1, 0, 0, 0, 1, u" \u3000");
    s.A_Dim(0, 0, 0.1, 0.2, 0, 0, 0, 1, u"");
    s.A_Dim(0, 0, 1, 1, 0, 0, 0, 1, u" 12 ");
    ASSERT_EQ(s.EntDimN, 4);
    EXPECT_EQ(s.EntDim[0].txt.st, u"5");
    EXPECT_EQ(s.EntDim[1].txt.st, u"1.4142135624");
    EXPECT_EQ(s.EntDim[2].txt.st, u"0.2236067977");
    EXPECT_EQ(s.EntDim[3].txt.st, u" 12 ");

    const TJwwEntDim& d = s.EntDim[0];
    EXPECT_EQ(d.att.Col, 4);
    EXPECT_EQ(d.lin.att.Col, 4);
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.lin.x2, 3.0);
    EXPECT_EQ(d.lin.y2, 4.0);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.cn, 1);
    EXPECT_EQ(d.txt.mw, 2.5);
    EXPECT_EQ(d.txt.att.Col, 7);
    EXPECT_EQ(d.txt.x1, 10.0);
    EXPECT_EQ(d.txt.y1, 20.0);
    EXPECT_EQ(d.txt.x2, 1.0);
    EXPECT_EQ(d.txt.fo, u"<ＭＳ ゴシック>");
}

TEST(AppendEntities, FourPointSolidsReduceInTheOrderOfTheTests) {
    // Points: a = (0,0), b = (1,0), c = (1,1), d = (0,1).
    const struct {
        const char* what;
        double p[8];
        int kind;  // 0: nothing stored
        double want[8];
    } cases[] = {
        {"p1=p2", {0, 0, 0, 0, 1, 1, 0, 1}, 10, {0, 0, 1, 1, 0, 1}},
        {"p1=p2=p3", {0, 0, 0, 0, 0, 0, 0, 1}, 0, {}},
        {"p3=p1", {0, 0, 1, 0, 0, 0, 0, 1}, 0, {}},
        {"p4=p1", {0, 0, 1, 0, 1, 1, 0, 0}, 10, {0, 0, 1, 0, 1, 1}},
        {"p3=p2", {0, 0, 1, 0, 1, 0, 0, 1}, 10, {0, 0, 1, 0, 0, 1}},
        {"p4=p2", {0, 0, 1, 0, 1, 1, 1, 0}, 0, {}},
        {"p4=p3", {0, 0, 1, 0, 1, 1, 1, 1}, 10, {0, 0, 1, 0, 1, 1}},
        {"distinct", {0, 0, 1, 0, 1, 1, 0, 1}, 11, {0, 0, 1, 0, 1, 1, 0, 1}},
        {"p4 1e-10 off p1", {0, 0, 1, 0, 1, 1, 1e-10, 0}, 11, {0, 0, 1, 0, 1, 1, 1e-10, 0}},
    };
    for (const auto& c : cases) {
        Probe s;
        const double* p = c.p;
        s.A_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        EXPECT_EQ(s.EntN, c.kind == 0 ? 0 : 1) << c.what;
        if (c.kind == 10) {
            ASSERT_EQ(s.EntSld3N, 1) << c.what;
            EXPECT_EQ(s.EntSld4N, 0) << c.what;
            EXPECT_EQ(s.EntNo[0].yn, 10) << c.what;
            const TJwwEntSld3& e = s.EntSld3[0];
            const double got[6] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
            for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], c.want[k]) << c.what << " " << k;
        } else if (c.kind == 11) {
            ASSERT_EQ(s.EntSld4N, 1) << c.what;
            EXPECT_EQ(s.EntNo[0].yn, 11) << c.what;
            const TJwwEntSld4& e = s.EntSld4[0];
            const double got[8] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4};
            for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], c.want[k]) << c.what << " " << k;
        }
    }
}

TEST(AppendEntities, GrowthAndOrderListOfTheThousandAndFirstLine) {
    Probe s;
    for (int i = 0; i < 1000; ++i) s.A_Line(0, 0, 1, i);
    EXPECT_EQ(s.EntLine.size(), 1000u);
    s.A_Line(0, 0, 1, 1000);
    EXPECT_EQ(s.EntLineN, 1001);
    EXPECT_EQ(s.EntLine.size(), 2000u);
    EXPECT_EQ(s.EntNo[1000].yn, 1);
    EXPECT_EQ(s.EntNo[1000].no, 1000);
    EXPECT_EQ(s.EntLine[1000].y2, 1000.0);
}

// --- Second form: explicit attributes --------------------------------------

const TJwwEntAttr kGiven{11, 12, 13, 14, 15, 16, 17};

TEST(AppendWithAttr, AcceptedEntitiesTakeTheGivenAttributes) {
    Store s;
    s.A_Line(kGiven, 0, 0, 1, 0);
    s.A_Circle(kGiven, 0, 0, 1);
    s.A_Arc(kGiven, 0, 0, 1, 0, 90, 1, 0);
    s.A_Text(kGiven, 0, 0, 0, 1, 0, u"t");
    s.A_Ten(kGiven, 1, 1);
    s.A_Mark(kGiven, 1, 1, 1, 0, 1);
    s.A_Solid2(kGiven, 0, 0, 1, 0);
    s.A_Solid3(kGiven, 0, 0, 1, 0, 0, 1);
    s.A_Solid4(kGiven, 0, 0, 1, 0, 1, 1, 0, 1);
    s.A_SolidC(kGiven, 0, 0, 1, 1, 0, 0, 0, 0);
    s.A_SolidD(kGiven, 0, 0, 1, 1, 0, 0, 0, 0);
    s.A_SolidO(kGiven, 0, 0, 2, 1, 0, 0, 0, 1);
    s.A_SolidG(kGiven, 0, 0, 2, 1, 0, 0, 0, 1);
    ASSERT_EQ(s.EntN, 13);
    for (const TJwwEntAttr* a :
         {&s.EntLine[0].att, &s.EntCirc[0].att, &s.EntArc[0].att, &s.EntText[0].att,
          &s.EntPnt[0].att, &s.EntMark[0].att, &s.EntSld2[0].att, &s.EntSld3[0].att,
          &s.EntSld4[0].att, &s.EntSldC[0].att, &s.EntSldE[0].att, &s.EntSldO[0].att,
          &s.EntSldG[0].att})
        ExpectAttr(*a, kGiven);
    // The solid colour stays the working one.
    EXPECT_EQ(s.EntSld4[0].Color, 12345);
    EXPECT_EQ(s.EntSldG[0].Color, 12345);
    // The working attributes are not changed.
    EXPECT_EQ(s.w_Col, 4);
    EXPECT_EQ(s.w_IPNo, 7);
}

TEST(AppendWithAttr, RejectedEntitiesChangeNothing) {
    Store s;
    s.A_Line(0, 0, 1, 0);
    const TJwwEntLine before = s.EntLine[0];
    s.A_Line(kGiven, 0, 0, 0, 0);
    s.A_Circle(kGiven, 0, 0, 0);
    s.A_Text(kGiven, 0, 0, 0, 0, 0, u"t");
    s.A_Dim(kGiven, 0, 0, 0, 0, 0, 0, 1, 0, u"");
    s.A_Solid4(kGiven, 0, 0, 1, 0, 0, 0, 0, 1);
    s.A_SolidO(kGiven, 0, 0, 2, 1, 0, 0, 0, 2);
    EXPECT_EQ(s.EntN, 1);
    ExpectAttr(s.EntLine[0].att, before.att);
    EXPECT_EQ(s.EntCircN + s.EntTextN + s.EntDimN + s.EntSld3N + s.EntSld4N + s.EntSldON, 0);
}

TEST(AppendWithAttr, DimensionKeepsTheColourOfItsTextKind) {
    Store s;
    s.A_Mjs(3, 0, 0, 0, 0, 0);
    s.A_Dim(kGiven, 0, 0, 3, 4, 0, 0, 1, 0, u"");
    s.A_Mjs(0, 2, 2, 0, 5, 0);
    s.A_Dim(kGiven, 0, 0, 3, 4, 0, 0, 1, 0, u"");
    ASSERT_EQ(s.EntDimN, 2);
    const TJwwEntDim& k = s.EntDim[0];
    ExpectAttr(k.att, kGiven);
    ExpectAttr(k.lin.att, kGiven);
    TJwwEntAttr withKindColour = kGiven;
    withKindColour.Col = 6;
    ExpectAttr(k.txt.att, withKindColour);
    ExpectAttr(s.EntDim[1].txt.att, kGiven);  // a free-size text takes the given colour
}

TEST(AppendWithAttr, QuadrilateralReducedToATriangleKeepsTheWorkingAttributes) {
    Store s;
    s.A_Solid4(kGiven, 0, 0, 0, 0, 1, 1, 0, 1);
    ASSERT_EQ(s.EntSld3N, 1);
    EXPECT_EQ(s.EntSld4N, 0);
    ExpectWorkingAttr(s.EntSld3[0].att, 4);
}

TEST(AppendWithAttr, TheGivenAttributesMayNameAStoredRecord) {
    Store s;
    s.A_Line(kGiven, 0, 0, 1, 0);
    for (int i = 1; i < 1000; ++i) s.A_Line(0, 0, 1, i);
    // The 1001st line regrows the array that holds the attributes passed in.
    s.A_Line(s.EntLine[0].att, 0, 0, 2, 0);
    ASSERT_EQ(s.EntLineN, 1001);
    ExpectAttr(s.EntLine[1000].att, kGiven);
}

TEST(AppendWithAttr, MarkKeepsTheGivenColourNotThePointColour) {
    Store s;
    TJwwEntAttr at{};
    at.Col = 3;
    s.A_Mark(at, 0, 0, 1, 0, 1);
    s.A_Ten(at, 0, 0);
    EXPECT_EQ(s.EntMark[0].att.Col, 3);
    EXPECT_EQ(s.EntPnt[0].att.Col, 3);
    EXPECT_EQ(s.EntMark[0].att.IPNo, 0);
}

}  // namespace

namespace {

// An appended dimension without a text holds exactly the text that the
// dimension command writes for a missing one.
TEST(AppendEntities, DefaultDimensionTextMatchesTheDimensionCommand) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-1000.0, 1000.0);
    Probe s;
    s.S_Init();
    for (int k = 0; k < 2000; ++k) {
        const double x2 = coord(rng), y2 = k % 3 == 0 ? 0.0 : coord(rng) / (1 + k % 7);
        s.A_Dim(0, 0, x2, y2, 0, 0, 1, 0, u"");
        s.S_Dim(0, 0, x2, y2, 0, 0, 1, 0, u"");
        const std::u16string& written = s.t_Mem[static_cast<std::size_t>(s.t_MemN - 1)];
        ASSERT_EQ(written, u"cs 0 0 1 0 \"" + s.EntDim[static_cast<std::size_t>(k)].txt.st) << k;
    }
}

}  // namespace

namespace {

// Right at the tolerance an appender stores exactly what the matching output
// command writes: both compare with the same 1e-10.
TEST(AppendEntities, AgreesWithTheOutputCommandsAtTheTolerance) {
    const double t = 1e-10;
    const double near[] = {0.0, std::nextafter(t, 0.0), t, std::nextafter(t, 1.0), 2 * t,
                           -t, std::nextafter(-t, 0.0), std::nextafter(-t, -1.0)};
    for (double v : near) {
        struct Case {
            const char* what;
            std::function<void(Probe&)> append, write;
        };
        const Case cases[] = {
            {"line", [=](Probe& s) { s.A_Line(1, 1, 1 + v, 1); }, [=](Probe& s) { s.S_Line(1, 1, 1 + v, 1); }},
            {"line y", [=](Probe& s) { s.A_Line(0, 0, 0, v); }, [=](Probe& s) { s.S_Line(0, 0, 0, v); }},
            {"circle", [=](Probe& s) { s.A_Circle(0, 0, v); }, [=](Probe& s) { s.S_Circle(0, 0, v); }},
            {"arc flatness", [=](Probe& s) { s.A_SolidC(0, 0, 1, v, 0, 0, 0, 0); },
             [=](Probe& s) { s.S_SolidC(0, 0, 1, v, 0, 0, 0, 0); }},
            {"text vector", [=](Probe& s) { s.A_Text(0, 0, 0, v, 0, u"a"); },
             [=](Probe& s) { s.S_Text(0, 0, 0, v, 0, u"a"); }},
            {"dimension", [=](Probe& s) { s.A_Dim(0, 0, v, 0, 0, 0, 1, 0, u"a"); },
             [=](Probe& s) { s.S_Dim(0, 0, v, 0, 0, 0, 1, 0, u"a"); }},
            {"solid", [=](Probe& s) { s.A_Solid3(0, 0, v, 0, 0, 1); },
             [=](Probe& s) { s.S_Solid3(0, 0, v, 0, 0, 1); }},
            {"quadrilateral", [=](Probe& s) { s.A_Solid4(0, 0, 1, 0, 1, 1, v, 0); },
             [=](Probe& s) { s.S_Solid4(0, 0, 1, 0, 1, 1, v, 0); }},
            {"ring inner", [=](Probe& s) { s.A_SolidO(0, 0, 2, 1, 0, 0, 0, v); },
             [=](Probe& s) { s.S_SolidO(0, 0, 2, 1, 0, 0, 0, v); }},
            {"ring gap", [=](Probe& s) { s.A_SolidG(0, 0, 1, 1, 0, 0, 0, 1 - v); },
             [=](Probe& s) { s.S_SolidG(0, 0, 1, 1, 0, 0, 0, 1 - v); }},
        };
        for (const Case& c : cases) {
            Probe s;
            s.S_Init();
            c.append(s);
            c.write(s);
            EXPECT_EQ(s.EntN > 0, s.t_MemN > 0) << c.what << " at " << v;
        }
    }
}

}  // namespace

namespace {

// A mark's size factor and code follow one rule whether appended or written:
// the command writes what the appender stores, a NaN size factor included
// (it is not within the tolerance of 0, so it is kept).
TEST(AppendEntities, MarksAreCleanedUpAsTheMarkCommandDoes) {
    const double t = 1e-10;
    const struct { double bai; int cod; } cases[] = {
        {0, 0}, {t, 12}, {std::nextafter(t, 1.0), -8}, {-t, -7}, {std::nan(""), 11}, {2, 3},
    };
    for (const auto& c : cases) {
        Probe s;
        s.A_Mark(0, 0, c.bai, 0, c.cod);
        s.S_Mark(0, 0, c.bai, 0, c.cod);
        const TJwwEntMark& m = s.EntMark[0];
        ASSERT_EQ(s.t_MemN, 1);
        EXPECT_EQ(s.t_Mem[0], u"pt 0 0 " + RealToText(m.bai) + u" 0 " + IntToText(m.cod)) << c.bai;
    }
}

}  // namespace
