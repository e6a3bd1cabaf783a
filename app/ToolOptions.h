// The tool's options: the dialog's choices and the window position, as kept
// in the settings file and read by the centre-line generation.
//
// Public API:
//   struct TToolOptions {
//       int Fmx = 50, Fmy = 50;                 // window left, top (pixels)
//       bool ch1 .. ch7 = true;                 // target kinds: full circles,
//                                               // circular arcs, ellipses,
//                                               // elliptic arcs, circular,
//                                               // circumference, ring solids
//       double hlen = 1.0;                      // overshoot, paper mm
//       int col = 0, ltp = 0;                   // list indexes (colour, line type)
//       int wid = -1;                           // line width, -1 = current
//   };
//   inline bool WidthInRange(int wid);          // -1 <= wid <= 30000
//
// The form may derive from TToolOptions so that its option fields are these.
#pragma once

struct TToolOptions {
    int Fmx = 50;
    int Fmy = 50;
    bool ch1 = true;   // full circles
    bool ch2 = true;   // circular arcs
    bool ch3 = true;   // closed ellipses
    bool ch4 = true;   // elliptic arcs
    bool ch5 = true;   // circular solids
    bool ch6 = true;   // circumference solids
    bool ch7 = true;   // ring solids
    double hlen = 1.0;
    int col = 0;
    int ltp = 0;
    int wid = -1;
};

// The line widths the host accepts from the tool; -1 stands for the drawing's
// current width.
inline bool WidthInRange(int wid) { return wid >= -1 && wid <= 30000; }
