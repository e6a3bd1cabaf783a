// The centre-line generation: collects the circle-like entities of a drawing
// store, one entry per centre, and writes two perpendicular centre lines per
// entry as output commands of the store.
//
// Only the output buffer of jg and its output attribute state change (jg.S_Init
// must have run after reading); saving is left to the caller.
//
// Precision: a line along an axis must keep the centre's other coordinate
// exactly, so the four directions of an entry's two lines come from the one
// cosine and sine of its angle, and each end point is worked out in long
// double and rounded once.
#pragma once

#include <functional>
#include <string>

#include "app/CircleCollection.h"
#include "app/ToolOptions.h"
#include "exchange/JwwGaibu.h"

using TProgressFn = std::function<void(const std::u16string&)>;

// The attribute commands (the drawing's layer group and layer, the chosen
// colour, line type and width), then two lines per entry of the kinds that
// opt admits, collected in `circles`, which is empty before and after;
// `progress` (when set) hears each stage's text before it.
void GenerateCentreLines(TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                         const TProgressFn& progress);

// The collecting half of GenerateCentreLines: adds the admitted entities to
// `circles` (which it does not empty first), reporting the first five stage
// texts.
void CollectCentres(const TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                    const TProgressFn& progress);

// The entry that one arc record makes, and whether opt admits it: a
// circular arc (flatness 1) under ch2, a closed ellipse under ch3, an
// elliptic arc under ch4.
bool ArcField(const TJwwEntArc& a, const TToolOptions& opt, TCircField& f);

// The entry that a circular, circumference or ring solid makes; ka is its
// tilt in radians, the entry's tilt is in degrees.
TCircField SolidField(double cx, double cy, double cr, double he, double ka);

// True when an ellipse running from angle sa to angle ea (degrees) is closed:
// its span, reduced to [0, 360), is within 1e-10 of 0 or of 360. A span that
// is not finite is not closed.
bool IsClosedSpan(double sa, double ea);

// The span a reduced as by "while a < 0 add 360; then while a >= 360 subtract
// 360" in double arithmetic, with the same result wherever those steps end,
// but in constant time: an exact remainder. For a NaN or infinite a the
// result is NaN.
double ReduceSpan(double a);

// The two centre lines of one entry, overshooting by hlen.
void WriteCentreLines(TJGdata& jg, const TCircField& e, double hlen);
