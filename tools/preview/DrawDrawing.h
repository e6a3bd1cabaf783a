// Draws every entity of a TJGdata store into an SVG picture: lines, circles,
// arcs and ellipses, solids, points and marks, texts and dimension texts as
// boxes with their text, block insertions as small squares.
#pragma once

#include <string>

#include "SvgPicture.h"
#include "exchange/JwwGaibu.h"

struct DrawColours {
    std::string line;        // lines, curves, outlines, points
    std::string solid;       // solids without a colour of their own
    bool solidRgb = true;    // solids of line colour 10 take their packed RGB value
    double widthScale = 1.0;
};

void DrawDrawing(const TJGdata& jg, const DrawColours& colours, SvgPicture& picture);
