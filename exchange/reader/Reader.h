// The transfer-file reader behind TJGdata::OpenTempFile and ReadTempLine.
// Internal to the exchange library: only the reader's sources and its tests
// include it.
//
// One thread: the file is read a piece of whole lines at a time, each piece
// is decoded, every line of it is cut into tokens in place and dispatched at
// once, so neither the bytes nor the decoded text are ever held whole (a
// UTF-8 file is checked whole first, see ReaderFile.cpp). The reader writes
// the store through its friend access to TJGdata.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

// One line cut into tokens. Every token is a view into the line, except the
// one token that a double quote splits: a quote inside a token is dropped and
// the rest of the line joins the token, so its two parts are joined in
// `joined`. At most kSlots tokens are kept (see ReaderTokens.cpp).
struct TTokenLine {
    static constexpr int kSlots = 400;
    std::array<std::u16string_view, kSlots> t{};
    int n = 0;              // the token count N
    std::u16string joined;  // scratch for the one quote-split token
    // Token k, empty for k >= N.
    std::u16string_view operator[](int k) const {
        return k >= 0 && k < n ? t[static_cast<std::size_t>(k)] : std::u16string_view{};
    }
    // number(tk): 0 when missing or no number
    double Real(int k) const { return TextToRealView((*this)[k]); }
    // integer(tk): 0 when missing or no integer
    int Int(int k) const { return TextToIntView((*this)[k]); }
};

// The lexical rules (ReaderTokens.cpp). A single line: CR, LF and NUL are
// ordinary characters in it.
void TokenizeLine(std::u16string_view line, TTokenLine& tk);
// The line of a decoded text that starts at pos; returns where it ends (the
// end of the text, or its CR, LF or NUL).
std::size_t TokenizeFileLine(std::u16string_view text, std::size_t pos, TTokenLine& tk);

class TTransferReader {
public:
    explicit TTransferReader(TJGdata& g) : g_(g) {}

    // OpenTempFile: true when the file was read (its text may be empty).
    bool ReadFile(const std::u16string& fn);
    // The lines of a piece of decoded text (lines end at CR, LF or CR LF;
    // empty lines are skipped); false when a NUL ended the text in it.
    bool ReadText(std::u16string_view text);
    // ReadTempLine: one line without its line break.
    void ReadLine(std::u16string_view line);

private:
    void Dispatch(const TTokenLine& tk);
    void RdEntity(void (TTransferReader::*read)(const TTokenLine&), const TTokenLine& tk);
    void RdEntityDone();

    // ReaderHeader.cpp: header records
    void RdFileName(const TTokenLine& tk);
    void RdAxisAngle(const TTokenLine& tk);
    void RdGroupScales(const TTokenLine& tk);
    void RdSheetSize(const TTokenLine& tk);
    void RdTextKindTable(const TTokenLine& tk, int field);
    void RdZusun();
    void RdArea(const TTokenLine& tk);
    void RdRgb(const TTokenLine& tk);
    void RdGroupName(const TTokenLine& tk);
    void RdLayerName(const TTokenLine& tk);

    // ReaderAttributes.cpp: attribute records
    void RdLGrp(const TTokenLine& tk);
    void RdLay(const TTokenLine& tk);
    void RdCol(const TTokenLine& tk);
    void RdLtp(const TTokenLine& tk);
    void RdWid(const TTokenLine& tk);
    void RdFont(const TTokenLine& tk);
    void RdMjs(const TTokenLine& tk);
    void RdMbs(const TTokenLine& tk);
    void RdAttrBit(int bit);
    void RdPtCol(const TTokenLine& tk);
    void RdPLineStart();
    void RdDimStart();
    void RdGroupEnd();
    void RdIndPoint(const TTokenLine& tk);
    void RdIndPointNo(const TTokenLine& tk);

    // ReaderEntities.cpp, ReaderSolids.cpp: entity records
    void RdCircle(const TTokenLine& tk);
    void RdArc(const TTokenLine& tk);
    void RdTextOrDim(const TTokenLine& tk, int no);
    void RdFillText(TJwwEntText& e, const TTokenLine& tk, int no);
    void RdPoint(const TTokenLine& tk);
    void RdMark(const TTokenLine& tk);
    void RdBlock(const TTokenLine& tk);
    void RdLine(const TTokenLine& tk);
    void RdSolid(const TTokenLine& tk);
    void RdSolidCircle(const TTokenLine& tk);
    void RdSolidRound(const TTokenLine& tk);
    void RdSolidRing(const TTokenLine& tk);
    void RdSolidRing2(const TTokenLine& tk);

    TJGdata& g_;
    TTokenLine line_;
};
