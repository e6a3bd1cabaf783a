// What the commands write, the reader reads back as the same entities and
// attributes, in UTF-8 and in the ANSI code page.
#include <filesystem>
#include <functional>
#include <string>

#include "OutputSupport.h"
#include "SaveSupport.h"

namespace {

struct Encoding {
    const char* name;
    bool utf8;
    unsigned codePage;
};

constexpr Encoding kEncodings[] = {{"UTF-8", true, 932}, {"CP932", false, 932}, {"CP1252", false, 1252}};

struct RoundTripCase {
    const char* name;
    std::function<void(OutProbe&)> write;
    std::function<void(const TJGdata&)> check;
    bool asciiOnly = true;  // false: needs a code page that holds Japanese
};

// Writes with `write`, saves in the given encoding and reads the file back
// into a fresh object.
void RoundTrip(const RoundTripCase& c, const Encoding& e) {
    SCOPED_TRACE(std::string(c.name) + " / " + e.name);
    CodePageScope cp(e.codePage);
    TempFolder dir;
    const std::u16string file = U16(dir.File("JWC_TEMP.TXT"));
    OutProbe out;
    out.MojiCode = e.utf8;
    c.write(out);
    ASSERT_TRUE(out.SaveTempFile(file));
    TJGdata in;
    in.OpenTempFile(file);
    EXPECT_EQ(in.MojiCode, e.utf8);
    c.check(in);
}

void ExpectAttr(const TJwwEntAttr& a, int lgrp, int lay, int col, int ltp, int wid, int attr) {
    EXPECT_EQ(a.LGrp, lgrp);
    EXPECT_EQ(a.Lay, lay);
    EXPECT_EQ(a.Col, col);
    EXPECT_EQ(a.Ltp, ltp);
    EXPECT_EQ(a.Wid, wid);
    EXPECT_EQ(a.Attr, attr);
}

const std::u16string kQuotedText = u" a  \"b\" c\t\" ";
const std::u16string kJapaneseText = u"円の中心 「Ｒ１０」";

const RoundTripCase kCases[] = {
    {"line attributes",
     [](OutProbe& g) {
         g.WidF = true;
         g.S_LGrp(3); g.S_Lay(10); g.S_Col(5, 0); g.S_Ltp(2, 0); g.S_Wid(4);
         g.S_Line(1.5, -2, 3, 4.25);
         g.S_LGrp(15); g.S_Lay(15); g.S_Col(10, 1); g.S_Ltp(19, 1);
         g.S_Line(0, 0, 0.1, 1e-5);
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntLineN, 2);
         ExpectAttr(d.EntLine[0].att, 3, 10, 5, 2, 4, 0);
         EXPECT_EQ(d.EntLine[0].x1, 1.5);
         EXPECT_EQ(d.EntLine[0].y1, -2);
         EXPECT_EQ(d.EntLine[0].x2, 3);
         EXPECT_EQ(d.EntLine[0].y2, 4.25);
         ExpectAttr(d.EntLine[1].att, 15, 15, 101, 31, 4, 0);
         EXPECT_EQ(d.EntLine[1].x2, 0.1);
         EXPECT_EQ(d.EntLine[1].y2, 1e-5);
         EXPECT_EQ(d.CurLGrp, 3);
         EXPECT_EQ(d.CurCol, 5);
         EXPECT_TRUE(d.WidF);
     }},
    {"attribute flags apply to the next entity only",
     [](OutProbe& g) {
         g.S_Attr(31); g.S_Circle(1, 2, 3);
         g.S_Attr(false, false, false, true, false); g.S_Arc(0, 0, 5, 10, 200, 0.5, 30);
         g.S_Circle(4, 5, 6);
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntCircN, 2);
         ASSERT_EQ(d.EntArcN, 1);
         EXPECT_EQ(d.EntCirc[0].att.Attr, 1 | 2 | 4 | 16);
         EXPECT_EQ(d.EntCirc[0].cr, 3);
         EXPECT_EQ(d.EntArc[0].att.Attr, 8);
         const TJwwEntArc& a = d.EntArc[0];
         EXPECT_EQ(a.cr, 5);
         EXPECT_EQ(a.sa, 10);
         EXPECT_EQ(a.ea, 200);
         EXPECT_EQ(a.he, 0.5);
         EXPECT_EQ(a.ka, 30);
         EXPECT_EQ(d.EntCirc[1].att.Attr, 0);
         EXPECT_EQ(d.EntCirc[1].cx, 4);
         ASSERT_EQ(d.EntN, 3);
         EXPECT_EQ(d.EntNo[1].yn, kindArc);
     }},
    {"text with blanks, quotes and a font with blanks",
     [](OutProbe& g) {
         g.S_Mjs(3, 0, 0, 0, 0, 0); g.S_Mbs(4); g.S_Font(u"Times New Roman");
         g.S_Text(5, 10, 20, 0, 1.5, kQuotedText);
         g.S_Text(0, 1, 2, 3, 4, u"x");
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntTextN, 2);
         const TJwwEntText& t = d.EntText[0];
         EXPECT_EQ(t.no, 5);
         EXPECT_EQ(t.cc, 4);
         EXPECT_EQ(t.cn, 3);
         EXPECT_EQ(t.fo, u"Times New Roman");
         EXPECT_EQ(t.st, kQuotedText);
         EXPECT_EQ(t.x1, 10);
         EXPECT_EQ(t.y2, 1.5);
         EXPECT_EQ(t.mw, 3.0);        // from the text-kind table
         EXPECT_EQ(t.att.Col, 2);
         EXPECT_EQ(d.EntText[1].no, 0);
         EXPECT_EQ(d.EntText[1].st, u"x");
     }},
    {"free-size text kind",
     [](OutProbe& g) {
         g.S_Mjs(0, 2.5, 3.5, 0.25, 6, 0);
         g.S_Text(9, 0, 0, 1, 0, u"free");
         g.S_Mjs(2, 0, 0, 0, 0, 0);
         g.S_Mjs(0, 2.5, 3.5, 0.25, 6, 0);
         g.S_Text(1, 0, 0, 1, 0, u"again");
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntTextN, 2);
         for (const TJwwEntText& t : {d.EntText[0], d.EntText[1]}) {
             EXPECT_EQ(t.cn, 0);
             EXPECT_EQ(t.mw, 2.5);
             EXPECT_EQ(t.mh, 3.5);
             EXPECT_EQ(t.md, 0.25);
             EXPECT_EQ(t.att.Col, 6);
         }
         EXPECT_EQ(d.EntText[0].no, 9);
         EXPECT_EQ(d.CurMjs, 0);
         EXPECT_EQ(d.CurMjsW, 2.5);
     }},
    {"Japanese font and text",
     [](OutProbe& g) {
         g.S_Font(u"ＭＳ 明朝");
         g.S_Text(2, 0, 0, 1, 0, kJapaneseText);
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntTextN, 1);
         EXPECT_EQ(d.EntText[0].fo, u"ＭＳ 明朝");
         EXPECT_EQ(d.EntText[0].st, kJapaneseText);
         EXPECT_EQ(d.CurFont, u"ＭＳ 明朝");
     },
     false},
    {"points and marks take the point colour",
     [](OutProbe& g) {
         g.S_Col(3, 0); g.S_PCol(7, 0);
         g.S_Ten(1.25, -3);
         g.S_Mark(4, 5, 0, 45, 12);
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntPntN, 1);
         ASSERT_EQ(d.EntMarkN, 1);
         EXPECT_EQ(d.EntPnt[0].att.Col, 7);
         EXPECT_EQ(d.EntPnt[0].px, 1.25);
         const TJwwEntMark& m = d.EntMark[0];
         EXPECT_EQ(m.att.Col, 7);
         EXPECT_EQ(m.bai, 1);
         EXPECT_EQ(m.ang, 45);
         EXPECT_EQ(m.cod, -3);
     }},
    {"dimensions",
     [](OutProbe& g) {
         g.S_Col(4, 0);
         g.S_Dim(0, 0, 3, 4, 1, 2, 3, 0, u"");
         g.S_Dim(0, 0, 1, 1, 5, 6, 0, 2, u" 1 \"A\" ");
         g.S_Line(7, 7, 8, 8);
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntDimN, 2);
         EXPECT_EQ(d.EntLineN, 1);
         EXPECT_EQ(d.EntTextN, 0);
         const TJwwEntDim& a = d.EntDim[0];
         EXPECT_EQ(a.lin.x2, 3);
         EXPECT_EQ(a.lin.y2, 4);
         EXPECT_EQ(a.lin.att.Col, 4);
         EXPECT_EQ(a.txt.no, 2);
         EXPECT_EQ(a.txt.st, u"5");
         EXPECT_EQ(a.txt.x1, 1);
         EXPECT_EQ(a.txt.x2, 3);
         EXPECT_EQ(d.EntDim[1].txt.st, u" 1 \"A\" ");
         EXPECT_EQ(d.EntDim[1].txt.y2, 2);
         ASSERT_EQ(d.EntN, 3);
         EXPECT_EQ(d.EntNo[0].yn, kindDim);
         EXPECT_EQ(d.EntNo[2].yn, kindLine);
     }},
    {"polylines share one group number",
     [](OutProbe& g) {
         g.S_PLineSet(0, 0, 1, 0); g.S_PLineSet(1, 0, 1, 1); g.S_PLine();
         g.S_PLineReset();
         g.S_PLineStart(); g.S_Line(5, 5, 6, 6); g.S_Line(6, 6, 7, 5); g.S_PLineEnd();
         g.S_Line(9, 9, 10, 10);
     },
     [](const TJGdata& d) {
         ASSERT_EQ(d.EntLineN, 5);
         EXPECT_EQ(d.EntLine[0].CrvNo, 1);
         EXPECT_EQ(d.EntLine[1].CrvNo, 1);
         EXPECT_EQ(d.EntLine[1].y2, 1);
         EXPECT_EQ(d.EntLine[2].CrvNo, 2);
         EXPECT_EQ(d.EntLine[3].CrvNo, 2);
         EXPECT_EQ(d.EntLine[4].CrvNo, 0);
     }},
    {"all six solid kinds with their colour",
     [](OutProbe& g) {
         g.S_SColRGB(10, 20, 30);
         g.S_Solid2(0, 0, 1, 2);
         g.S_Solid3(0, 0, 1, 0, 0, 1);
         g.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
         g.S_Solid4(0, 0, 0, 0, 1, 1, 0, 1);  // reduced to a triangle
         g.S_SolidC(1, 2, 3, 0.5, 0.25, 0, 1.5, 5);
         g.S_SolidD(1, 2, 3, 1, 0, 0.5, 2, 100);
         g.S_SCol(255);
         g.S_SolidO(0, 0, 5, 1, 0.125, 0, 0, 2);
         g.S_SolidG(0, 0, 5, -1, 0, 1, 2, 4.5);
     },
     [](const TJGdata& d) {
         const int rgb = 10 + 256 * 20 + 65536 * 30;
         ASSERT_EQ(d.EntSld2N, 1);
         ASSERT_EQ(d.EntSld3N, 2);
         ASSERT_EQ(d.EntSld4N, 1);
         ASSERT_EQ(d.EntSldCN, 1);
         ASSERT_EQ(d.EntSldEN, 1);
         ASSERT_EQ(d.EntSldON, 1);
         ASSERT_EQ(d.EntSldGN, 1);
         EXPECT_EQ(d.EntSld2[0].Color, rgb);
         EXPECT_EQ(d.EntSld2[0].att.Col, 10);
         EXPECT_EQ(d.EntSld2[0].y2, 2);
         EXPECT_EQ(d.EntSld3[1].x2, 1);
         EXPECT_EQ(d.EntSld3[1].y2, 1);
         EXPECT_EQ(d.EntSld4[0].x3, 1);
         EXPECT_EQ(d.EntSld4[0].y4, 1);
         const TJwwEntSldC& c = d.EntSldC[0];
         EXPECT_EQ(c.Color, rgb);
         EXPECT_EQ(c.he, 0.5);
         EXPECT_EQ(c.ka, 0.25);
         EXPECT_EQ(c.da, 1.5);
         EXPECT_EQ(c.fl, 5);
         EXPECT_EQ(d.EntSldE[0].fl, 100);
         EXPECT_EQ(d.EntSldE[0].sa, 0.5);
         EXPECT_EQ(d.EntSldO[0].Color, 255);
         EXPECT_EQ(d.EntSldO[0].ri, 2);
         EXPECT_EQ(d.EntSldO[0].ka, 0.125);
         EXPECT_EQ(d.EntSldG[0].ri, 4.5);
         EXPECT_EQ(d.EntSldG[0].he, -1);
         ASSERT_EQ(d.EntN, 8);
         EXPECT_EQ(d.EntNo[3].yn, kindSolid3);
         EXPECT_EQ(d.EntNo[7].yn, kindSolidG);
     }},
    {"area and comment lines",
     [](OutProbe& g) {
         g.AreaX1 = -10; g.AreaY1 = -20; g.AreaX2 = 30.5; g.AreaY2 = 40;
         g.S_Area();
         g.S_Comment(u" note 1 2 3");
     },
     [](const TJGdata& d) {
         EXPECT_EQ(d.AreaX1, -10);
         EXPECT_EQ(d.AreaX2, 30.5);
         EXPECT_EQ(d.AreaY2, 40);
         EXPECT_EQ(d.EntN, 0);
     }},
};

TEST(RoundTrip, CommandsReadBackAsTheSameEntitiesAndAttributes) {
    for (const RoundTripCase& c : kCases)
        for (const Encoding& e : kEncodings)
            if (c.asciiOnly || e.utf8 || e.codePage == 932) RoundTrip(c, e);
}

}  // namespace
