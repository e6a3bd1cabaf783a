// The output buffer: one text line per command, in the order issued.
#include "exchange/JwwGaibu.h"
#include "exchange/Keywords.h"
#include "util/MyFunc.h"

void TJGdata::PutLine(std::u16string_view s) {
    ++t_MemN;
    GrowByChunk(t_Mem, t_MemN);
    t_Mem[static_cast<std::size_t>(t_MemN - 1)].assign(s);
}

void TJGdata::PutLine() { PutLine(o_Line); }

std::u16string& TJGdata::BeginLine(std::u16string_view head) {
    o_Line.assign(head);
    return o_Line;
}

namespace {

void SeparateValue(std::u16string& line) {
    if (!line.empty() && line.back() != u' ') line.push_back(u' ');
}

}  // namespace

void TJGdata::AddReal(double x) {
    SeparateValue(o_Line);
    AppendRealText(o_Line, x);
}

void TJGdata::AddInt(int v) {
    SeparateValue(o_Line);
    AppendIntText(o_Line, v);
}

void TJGdata::SendMem(const std::u16string& s) { PutLine(s); }

void TJGdata::S_Comment(const std::u16string& s) {
    BeginLine(keyword::Comment).append(s);
    PutLine();
}

void TJGdata::S_Area() {
    BeginLine(keyword::Area);
    AddReal(AreaX1);
    AddReal(AreaY1);
    AddReal(AreaX2);
    AddReal(AreaY2);
    PutLine();
}

void TJGdata::StopJwwGaibu() {
    t_MemN = 0;
    std::vector<std::u16string>().swap(t_Mem);
}
