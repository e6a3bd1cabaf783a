// The line command.
#include <cmath>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

// The four numbers are written straight into one buffer, a blank between
// them.
void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    char16_t line[4 * kRealTextRoom];
    char16_t* p = PutRealText(line, x1);
    *p++ = u' ';
    p = PutRealText(p, y1);
    *p++ = u' ';
    p = PutRealText(p, x2);
    *p++ = u' ';
    p = PutRealText(p, y2);
    PutLine(std::u16string_view(line, static_cast<std::size_t>(p - line)));
}
