// The drawing exchange with Jw_cad: TJGdata stores what the transfer file
// JWC_TEMP.TXT holds, reads the file, collects output commands and writes
// them back.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------
struct TJwwEntAttr {
    int IPNo = 0;
    int LGrp = 0;
    int Lay = 0;
    int Col = 0;
    int Ltp = 0;
    int Wid = 0;
    int Attr = 0;
};

struct TJwwEntNo {
    int yn = 0;
    int no = 0;
};

struct TJwwIndPoint {
    bool flg = false;
    double x = 0.0, y = 0.0;
    int sta = 0;
};

struct TJwwEntLine {
    TJwwEntAttr att;
    int CrvNo = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx = 0.0, cy = 0.0, cr = 0.0;
};

struct TJwwEntArc {
    TJwwEntAttr att;
    double cx = 0.0, cy = 0.0, cr = 0.0, sa = 0.0, ea = 0.0, he = 0.0, ka = 0.0;
};

struct TJwwEntText {
    TJwwEntAttr att;
    int no = 0;
    int cc = 0;
    int cn = 0;
    double mw = 0.0, mh = 0.0, md = 0.0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    std::u16string fo;
    std::u16string st;
};

struct TJwwEntPnt {
    TJwwEntAttr att;
    double px = 0.0, py = 0.0;
};

struct TJwwEntMark {
    TJwwEntAttr att;
    double px = 0.0, py = 0.0, bai = 0.0, ang = 0.0;
    int cod = 0;
};

struct TJwwEntDim {
    TJwwEntAttr att;
    TJwwEntLine lin;
    TJwwEntText txt;
};

struct TJwwEntBlk {
    TJwwEntAttr att;
    double px = 0.0, py = 0.0;
    std::u16string nam;
};

struct TJwwEntSld2 {
    TJwwEntAttr att;
    int Color = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntSld3 {
    TJwwEntAttr att;
    int Color = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
};

struct TJwwEntSld4 {
    TJwwEntAttr att;
    int Color = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0, x4 = 0.0, y4 = 0.0;
};

struct TJwwEntSldC {
    TJwwEntAttr att;
    int Color = 0;
    double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
    int fl = 0;
};

struct TJwwEntSldD {
    TJwwEntAttr att;
    int Color = 0;
    double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
    double ri = 0.0;
};

struct TJwwPLine {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

// One entry of the text-kind table.
struct TJwwMojisyu {
    double MjsW = 0.0, MjsH = 0.0, MjsD = 0.0;
    int MjsC = 0;
};

// Entity kind codes of the order list.
enum TJwwKind : int {
    kindLine = 1, kindCircle = 2, kindArc = 3, kindText = 4, kindPoint = 5,
    kindMark = 6, kindDim = 7, kindBlock = 8, kindSolid2 = 9, kindSolid3 = 10,
    kindSolid4 = 11, kindSolidC = 12, kindSolidE = 13, kindSolidO = 14,
    kindSolidG = 15
};

// The chunked growth rule of the growable arrays: after the count has grown
// by one, a count of 1 mod chunk sets the visible length to count + chunk - 1
// (new elements value-initialised). The order list, the entity arrays and
// the output buffer grow in chunks of 1000, the circle collection of 100. The
// storage underneath grows geometrically, by four: each move copies the
// array into fresh memory, and growing by four copies about a third of the
// final size in all where growing by two copies all of it. Memory that is
// reserved but not yet reached is not touched.
template <class T>
inline void GrowByChunk(std::vector<T>& a, int count, int chunk = 1000) {
    if (count % chunk == 1) {
        const std::size_t len = static_cast<std::size_t>(count) + static_cast<std::size_t>(chunk) - 1;
        if (a.capacity() < len) a.reserve(std::max(len, a.capacity() * 4));
        a.resize(len);
    }
}

// Why the last OpenTempFile or SaveTempFile returned false (None after one
// that returned true): the file or its folder is missing, the folder or file
// may not be read or written (a read-only folder or medium included), the
// disk is full, another program holds the file, or anything else.
enum class TJGfileError { None, NotFound, AccessDenied, DiskFull, SharingViolation, Other };

// ---------------------------------------------------------------------------
// TJGdata
// ---------------------------------------------------------------------------
class TJGdata {
public:
    TJGdata();
    virtual ~TJGdata();
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

protected:
    // Working attribute state: must-write flags and working values.
    bool w_FlgLGrp = true;
    bool w_FlgLay = true;
    bool w_FlgCol = true;
    bool w_FlgLtp = true;
    bool w_FlgWid = true;
    bool w_FlgMjs = true;
    bool w_FlgMbs = true;
    bool w_FlgFont = true;
    bool w_FlgPCol = true;
    bool w_FlgSCol = true;
    int w_IPNo = 0;
    int w_LGrp = 0;
    int w_Lay = 0;
    int w_Col = 1;
    int w_Ltp = 1;
    int w_Wid = 0;
    int w_Mjs = 1;
    double w_MjsW = 2.0;
    double w_MjsH = 2.0;
    double w_MjsD = 0.0;
    int w_MjsC = 1;
    int w_Mbs = 0;
    std::u16string w_Font;
    int w_Attr = 0;
    int w_CrvNo = 0;
    bool w_CrvFl = false;
    bool w_DimFl = false;
    int w_PtCol = 1;
    int w_SlCol = 0;

public:
    bool MojiCode = false;
    double Jikukaku = 0.0;
    std::u16string ZumenFile;
    std::array<double, 16> LGrpScale{};
    double ZumenXsize = 1189.0;
    double ZumenYsize = 841.0;
    std::array<TJwwMojisyu, 11> Mojisyu{};  // entries 1 to 10
    std::array<int, 356> RGB{};
    bool Zusun = false;
    double AreaX1 = 0.0, AreaY1 = 0.0, AreaX2 = 0.0, AreaY2 = 0.0;
    int CurLGrp = 0;
    int CurLay = 0;
    int CurCol = 1;
    int CurLtp = 1;
    int CurWid = 0;
    int CurMjs = 1;
    double CurMjsW = 2.0, CurMjsH = 2.0, CurMjsD = 0.0;
    int CurMjsC = 1;
    std::u16string CurFont;
    std::vector<TJwwIndPoint> IPoints;
    int IPointN = 0;
    bool WidF = false;
    std::vector<int> LGrpStat;
    std::vector<std::u16string> LGrpName;
    std::vector<int> LayStat;
    std::vector<std::u16string> LayName;
    int EntN = 0;
    std::vector<TJwwEntNo> EntNo;
    int EntLineN = 0;
    std::vector<TJwwEntLine> EntLine;
    TJwwEntLine EntSunLine;
    int EntCircN = 0;
    std::vector<TJwwEntCircle> EntCirc;
    int EntArcN = 0;
    std::vector<TJwwEntArc> EntArc;
    int EntTextN = 0;
    std::vector<TJwwEntText> EntText;
    int EntPntN = 0;
    std::vector<TJwwEntPnt> EntPnt;
    int EntMarkN = 0;
    std::vector<TJwwEntMark> EntMark;
    int EntDimN = 0;
    std::vector<TJwwEntDim> EntDim;
    int EntBlkN = 0;
    std::vector<TJwwEntBlk> EntBlk;
    int EntSld2N = 0;
    std::vector<TJwwEntSld2> EntSld2;
    int EntSld3N = 0;
    std::vector<TJwwEntSld3> EntSld3;
    int EntSld4N = 0;
    std::vector<TJwwEntSld4> EntSld4;
    int EntSldCN = 0;
    std::vector<TJwwEntSldC> EntSldC;
    int EntSldEN = 0;
    std::vector<TJwwEntSldC> EntSldE;
    int EntSldON = 0;
    std::vector<TJwwEntSldD> EntSldO;
    int EntSldGN = 0;
    std::vector<TJwwEntSldD> EntSldG;
    int t_MemN = 0;
    std::vector<std::u16string> t_Mem;
    int t_PLineN = 0;
    std::vector<TJwwPLine> t_PLine;
    int aCol = 0;
    int aSCol = 0;

    // --- The store (Store.cpp) ---------------------------------------------
    void DataInit();
    void DataFree();
    void SetEntNo(int a_yn, int a_no);
    void SetEntAttr(TJwwEntAttr& at);
    void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);

    // --- Output buffer and saving (Output*.cpp) ----------------------------
    void StopJwwGaibu();

    // --- Reading the transfer file (reader/) -------------------------------
    bool OpenTempFile(const std::u16string& fn);

    bool SaveTempFile(const std::u16string& fn);

    // The reason for the last false of OpenTempFile or SaveTempFile; None
    // before any call and after one that returned true.
    TJGfileError LastFileError() const { return f_LastError; }

    // --- Display colours (Append*.cpp) -------------------------------------
    int GetColorDisp(int col);

    // --- Attribute and line commands (Output*.cpp) -------------------------
    void S_Init();
    void SendMem(const std::u16string& s);
    void S_Comment(const std::u16string& s);
    void S_Area();
    void S_LGrp(int lgrp);
    void S_Lay(int lay);
    void S_Col(int col, int mode);
    void S_Ltp(int ltp, int mode);
    void S_Wid(int wid);
    void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
    void S_Mbs(int mbs);
    void S_Font(const std::u16string& fnt);
    void S_PCol(int col, int mode);
    void S_SCol(int col);
    void S_SColRGB(int r, int g, int b);
    void S_Attr(int att);
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
    void S_Attr(int at1, int at2, int at3, int at4, int at5);
    void S_Line(double x1, double y1, double x2, double y2);

    // --- Entity commands (OutputEntities.cpp) ------------------------------
    void S_PLineStart();
    void S_PLineEnd();
    void S_PLine();
    void S_PLineReset();
    void S_PLineSet(double px1, double py1, double px2, double py2);
    void S_Ten(double x, double y);
    void S_Mark(double x, double y, double bai, double ang, int cod);
    void S_Circle(double x, double y, double r);
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    void S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m);
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
               double tx2, double ty2, const std::u16string& m);
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3,
                  double x4, double y4);
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod);
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

    // --- Re-emitting the store (Reemit.cpp) --------------------------------
    void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
    void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);

    // --- Appending to the store (Append*.cpp) ------------------------------
    void A_LGrp(int lgrp);
    void A_Lay(int lay);
    void A_Col(int col, int mode);
    void A_Ltp(int ltp, int mode);
    void A_Wid(int wid);
    void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
    void A_Mbs(int mbs);
    void A_Font(const std::u16string& fnt);
    void A_PCol(int col, int mode);
    void A_SCol(int col);
    void A_SColRGB(int r, int g, int b);
    void A_Attr(int att);

    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Ten(double ax, double ay);
    void A_Mark(double ax, double ay, double abai, double aang, int acod);
    void A_Circle(double ax, double ay, double ar);
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Text(int ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am);
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
               double tx2, double ty2, const std::u16string& m);
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                  double ax4, double ay4);
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int acod);
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari);

    void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Ten(const TJwwEntAttr& at, double ax, double ay);
    void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang, int acod);
    void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
    void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
               double ah, double aka);
    void A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
               double ty1, double tx2, double ty2, const std::u16string& m);
    void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                  double ax3, double ay3);
    void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                  double ax3, double ay3, double ax4, double ay4);
    void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int acod);
    void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int acod);
    void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
    void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);

protected:
    TJGfileError f_LastError = TJGfileError::None;  // set by OpenTempFile and SaveTempFile

    // Flags and working values as after S_Init (DataInit starts from them too).
    void ResetWorkingAttributes();

    // Text code, text kind, size, colour and font of a new text from the
    // working text settings (texts read or appended, and dimension texts).
    void FillTextKind(TJwwEntText& t);

    // Polygon solids with the working solid colour, stored as given (the
    // reader and the appenders decide beforehand what to store).
    void StoreSolid2(double x1, double y1, double x2, double y2);
    void StoreSolid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void StoreSolid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4);

    // Appends one entity of kind `kind` to array `a` with count `n` by the
    // store's one append rule (order entry, count, chunked growth, working
    // attributes) and returns the new element.
    template <class T>
    T& AppendEntity(int kind, std::vector<T>& a, int& n) {
        SetEntNo(kind, n);
        ++n;
        GrowByChunk(a, n);
        T& e = a[static_cast<std::size_t>(n - 1)];
        SetEntAttr(e.att);
        return e;
    }

    // --- Reader (reader/) --------------------------------------------------
    void ReadTempLine(const std::u16string& line);
    friend class TTransferReader;  // the reader behind OpenTempFile and ReadTempLine


    // --- Output (Output*.cpp) ----------------------------------------------
    int ConvColNo(int col);
    int ConvLtpNo(int ltp);
    // OUTPUT-PRIVATE-BEGIN
    // Every command builds its line in o_Line (cleared, capacity kept) and
    // hands it to PutLine, so formatting allocates nothing beyond the
    // buffer's own copy of the line.
    std::u16string o_Line;
    std::u16string& BeginLine(std::u16string_view head);
    void AddReal(double x);   // a separating blank (unless the line is empty or
    void AddInt(int v);       // already ends with one), then the number
    void PutLine();           // appends o_Line to the output buffer
    void PutLine(std::u16string_view s);
    void BeginRoundSolid(std::u16string_view head, double x, double y, double r, double h,
                         double ka, double sa, double da);
    // OUTPUT-PRIVATE-END

    // --- Re-emission (Reemit.cpp) ------------------------------------------
    void S_EntLine(int i, int a1, int a2, int a3, int a4, int a5);
    void S_EntLineP(int i, int pos, int& crv, int a1, int a2, int a3, int a4, int a5);
    void S_EntCirc(int i, int a1, int a2, int a3, int a4, int a5);
    void S_EntArc(int i, int a1, int a2, int a3, int a4, int a5);
    void S_EntText(int i, int a1, int a2, int a6, int a7);
    void S_EntPnt(int i, int a1, int a2, int a3, int a5);
    void S_EntMark(int i, int a1, int a2, int a3, int a5);
    void S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7);
    void S_EntSld2(int i, int a1, int a2, int a3, int a8, int a5);
    void S_EntSld3(int i, int a1, int a2, int a3, int a8);
    void S_EntSld4(int i, int a1, int a2, int a3, int a8);
    void S_EntSldC(int i, int a1, int a2, int a3, int a8);
    void S_EntSldE(int i, int a1, int a2, int a3, int a8, int a5);
    void S_EntSldO(int i, int a1, int a2, int a3, int a8);
    void S_EntSldG(int i, int a1, int a2, int a3, int a8);
    // REEMIT-PRIVATE-BEGIN
    // Writes the entity at order position pos as S_EntAll does; entries of a
    // kind without a method, or whose index names no stored record, write
    // nothing.
    void S_EntOrder(int pos, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
    // The line at order position pos, or null when that entry holds no line.
    const TJwwEntLine* OrderLine(long long pos) const;
    // The attribute commands that every kind starts with, and the shared
    // colour, line type and width of lines, circles and arcs.
    void S_EntLayer(const TJwwEntAttr& at, int a1, int a2);
    void S_EntPen(const TJwwEntAttr& at, int a3, int a4, int a5);
    // The colour of a solid: its own packed colour when its colour is 10.
    void S_EntSolidCol(const TJwwEntAttr& at, int color, int a3, int a8);
    // The polyline pass of S_EntAllp for curve numbers 1 to maxCrv; false
    // when Escape stopped it.
    bool S_EntPolylines(int maxCrv, int a1, int a2, int a3, int a4, int a5);
    // REEMIT-PRIVATE-END
    // APPEND-PRIVATE-BEGIN
    void AppendCircularSolid(int kind, std::vector<TJwwEntSldC>& a, int& n, double ax, double ay,
                             double ar, double ah, double aka, double asa, double ada, int acod);
    void AppendRingSolid(int kind, std::vector<TJwwEntSldD>& a, int& n, double ax, double ay,
                         double ar, double ah, double aka, double asa, double ada, double ari);
    // APPEND-PRIVATE-END
};
