// Header records of the transfer file: the drawing's file name, axis angle,
// layer-group scales, sheet size, text-kind table, paper-size flag, area,
// colour values and the names of layer groups and layers.
#include <algorithm>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"

namespace {

// The keyword's characters after the first three, then every later token
// with one blank in front of it.
template <class Tokens>
std::u16string NameFromTokens(const Tokens& tk) {
    std::u16string name(tk[0].substr(3));
    for (int k = 1; k < tk.n; ++k) {
        name += u' ';
        name.append(tk[k]);
    }
    return name;
}

// Layer groups and layers index the tables only in 0..15 (the reader never
// sets other values, the appending interface may).
bool InTable(int v) { return v >= 0 && v <= 15; }

}  // namespace

// "file=" anywhere in the keyword: the name is the keyword from its sixth
// character on; "=" put the rest of the line, blanks included, into it.
void TJGdata::RdFileName(const TTokenLine& tk) {
    const std::u16string_view t0 = tk[0];
    ZumenFile.assign(t0.size() > 5 ? t0.substr(5) : std::u16string_view{});
}

void TJGdata::RdAxisAngle(const TTokenLine& tk) { Jikukaku = tk.Real(1); }

void TJGdata::RdGroupScales(const TTokenLine& tk) {
    for (int k = 1; k <= 16; ++k) LGrpScale[static_cast<std::size_t>(k - 1)] = tk.Real(k);
}

void TJGdata::RdSheetSize(const TTokenLine& tk) {
    ZumenXsize = tk.Real(1);
    ZumenYsize = tk.Real(2);
}

// field: 0 widths, 1 heights, 2 spacings, 3 colours of text kinds 1 to 10.
void TJGdata::RdTextKindTable(const TTokenLine& tk, int field) {
    for (int k = 1; k <= 10; ++k) {
        TJwwMojisyu& m = Mojisyu[static_cast<std::size_t>(k)];
        switch (field) {
        case 0: m.MjsW = tk.Real(k); break;
        case 1: m.MjsH = tk.Real(k); break;
        case 2: m.MjsD = tk.Real(k); break;
        default: m.MjsC = tk.Int(k); break;
        }
    }
}

void TJGdata::RdZusun() { Zusun = true; }

void TJGdata::RdArea(const TTokenLine& tk) {
    AreaX1 = tk.Real(1);
    AreaY1 = tk.Real(2);
    AreaX2 = tk.Real(3);
    AreaY2 = tk.Real(4);
}

// The values fill RGB from its first element; values beyond its 356
// elements are ignored.
void TJGdata::RdRgb(const TTokenLine& tk) {
    const int last = std::min(tk.n - 1, static_cast<int>(RGB.size()));
    for (int k = 1; k <= last; ++k) RGB[static_cast<std::size_t>(k - 1)] = tk.Int(k);
}

void TJGdata::RdGroupName(const TTokenLine& tk) {
    if (!InTable(w_LGrp) || LGrpName.size() < 16) return;
    LGrpName[static_cast<std::size_t>(w_LGrp)] = NameFromTokens(tk);
}

void TJGdata::RdLayerName(const TTokenLine& tk) {
    if (!InTable(w_LGrp) || !InTable(w_Lay) || LayName.size() < 256) return;
    LayName[static_cast<std::size_t>(w_LGrp * 16 + w_Lay)] = NameFromTokens(tk);
}
