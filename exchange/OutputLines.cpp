// The line command.
#include <cmath>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    BeginLine(u"");
    AddReal(x1);
    AddReal(y1);
    AddReal(x2);
    AddReal(y2);
    PutLine();
}
