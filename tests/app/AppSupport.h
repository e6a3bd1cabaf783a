// Shared by the app tests: a drawing store filled by hand, the lines it wrote,
// and scratch folders.
#pragma once

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exchange/JwwGaibu.h"
#include "support/TestFiles.h"
#include "util/MyFunc.h"

// A store filled directly (not through the reader), with S_Init run, as the
// generation finds it after reading.
class Drawing {
public:
    TJGdata g;

    Drawing() { g.S_Init(); }

    void Circle(double cx, double cy, double cr) {
        TJwwEntCircle c;
        c.cx = cx, c.cy = cy, c.cr = cr;
        Put(g.EntCirc, g.EntCircN, c);
    }
    void Arc(double cx, double cy, double cr, double sa, double ea, double he, double ka) {
        TJwwEntArc a;
        a.cx = cx, a.cy = cy, a.cr = cr, a.sa = sa, a.ea = ea, a.he = he, a.ka = ka;
        Put(g.EntArc, g.EntArcN, a);
    }
    // kind: 12 circular, 13 circumference, 14 and 15 ring solids; ka in radians.
    void Solid(int kind, double cx, double cy, double cr, double he, double ka) {
        TJwwEntSldC c;
        c.cx = cx, c.cy = cy, c.cr = cr, c.he = he, c.ka = ka;
        TJwwEntSldD d;
        d.cx = cx, d.cy = cy, d.cr = cr, d.he = he, d.ka = ka;
        switch (kind) {
            case kindSolidC: Put(g.EntSldC, g.EntSldCN, c); break;
            case kindSolidE: Put(g.EntSldE, g.EntSldEN, c); break;
            case kindSolidO: Put(g.EntSldO, g.EntSldON, d); break;
            case kindSolidG: Put(g.EntSldG, g.EntSldGN, d); break;
            default: ADD_FAILURE() << "no solid kind " << kind;
        }
    }

    std::vector<std::u16string> Lines() const {
        return std::vector<std::u16string>(g.t_Mem.begin(), g.t_Mem.begin() + g.t_MemN);
    }

private:
    template <class T>
    static void Put(std::vector<T>& a, int& n, const T& e) {
        if (a.size() <= static_cast<std::size_t>(n)) a.resize(static_cast<std::size_t>(n) + 1);
        a[static_cast<std::size_t>(n++)] = e;
    }
};

// The line commands among the output lines (those that begin with a digit,
// a sign or a point), read back as four numbers.
using Segment = std::array<double, 4>;

inline std::vector<Segment> Segments(const std::vector<std::u16string>& lines) {
    std::vector<Segment> out;
    for (const std::u16string& s : lines) {
        if (s.empty() || !(s[0] == u'-' || s[0] == u'.' || (s[0] >= u'0' && s[0] <= u'9'))) continue;
        Segment seg{};
        std::size_t at = 0;
        for (double& v : seg) {
            const std::size_t end = std::min(s.find(u' ', at), s.size());
            v = TextToReal(s.substr(at, end - at));
            at = end + 1;
        }
        out.push_back(seg);
    }
    return out;
}

// The app tests' folder.
class ScratchFolder : public testsupport::ScratchFolder {
public:
    ScratchFolder() : testsupport::ScratchFolder("cl-app") {}
    std::u16string Path(const std::string& file) const { return (Dir() / file).u16string(); }
};
