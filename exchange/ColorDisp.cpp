// Display colours of the host's colour numbers.
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

struct DisplayColour {
    int no;
    int r, g, b;
};

// Line colours 1 to 8, the auxiliary line colour 9 and the sixteen named SXF
// colours 101 to 116.
constexpr DisplayColour kDisplayColours[] = {
    {1, 0, 192, 192},   {2, 0, 0, 0},       {3, 0, 192, 0},     {4, 192, 192, 0},
    {5, 192, 0, 192},   {6, 0, 0, 255},     {7, 0, 128, 128},   {8, 255, 0, 128},
    {9, 255, 128, 255},
    {101, 0, 0, 0},     {102, 255, 0, 0},   {103, 0, 255, 0},   {104, 0, 0, 255},
    {105, 255, 255, 0}, {106, 255, 0, 255}, {107, 0, 255, 255}, {108, 0, 0, 0},
    {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0}, {112, 128, 192, 128},
    {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192}, {116, 128, 128, 128},
};

}  // namespace

int TJGdata::GetColorDisp(int col) {
    for (const DisplayColour& c : kDisplayColours)
        if (c.no == col) return MakeRGB(c.r, c.g, c.b);
    return 0;
}
