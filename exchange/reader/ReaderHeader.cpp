// Header records of the transfer file: the drawing's file name, axis angle,
// layer-group scales, sheet size, text-kind table, paper-size flag, area,
// colour values and the names of layer groups and layers.
#include <algorithm>
#include <string>
#include <string_view>

#include "exchange/ValueRules.h"
#include "exchange/reader/Reader.h"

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

}  // namespace

// "file=" anywhere in the keyword: the name is the keyword from its sixth
// character on; "=" put the rest of the line, blanks included, into it.
void TTransferReader::RdFileName(const TTokenLine& tk) {
    const std::u16string_view t0 = tk[0];
    g_.ZumenFile.assign(t0.size() > 5 ? t0.substr(5) : std::u16string_view{});
}

void TTransferReader::RdAxisAngle(const TTokenLine& tk) { g_.Jikukaku = tk.Real(1); }

void TTransferReader::RdGroupScales(const TTokenLine& tk) {
    for (int k = 1; k <= 16; ++k) g_.LGrpScale[static_cast<std::size_t>(k - 1)] = tk.Real(k);
}

void TTransferReader::RdSheetSize(const TTokenLine& tk) {
    g_.ZumenXsize = tk.Real(1);
    g_.ZumenYsize = tk.Real(2);
}

// field: 0 widths, 1 heights, 2 spacings, 3 colours of text kinds 1 to 10.
void TTransferReader::RdTextKindTable(const TTokenLine& tk, int field) {
    for (int k = 1; k <= 10; ++k) {
        TJwwMojisyu& m = g_.Mojisyu[static_cast<std::size_t>(k)];
        switch (field) {
        case 0: m.MjsW = tk.Real(k); break;
        case 1: m.MjsH = tk.Real(k); break;
        case 2: m.MjsD = tk.Real(k); break;
        default: m.MjsC = tk.Int(k); break;
        }
    }
}

void TTransferReader::RdZusun() { g_.Zusun = true; }

void TTransferReader::RdArea(const TTokenLine& tk) {
    g_.AreaX1 = tk.Real(1);
    g_.AreaY1 = tk.Real(2);
    g_.AreaX2 = tk.Real(3);
    g_.AreaY2 = tk.Real(4);
}

// The values fill RGB from its first element; values beyond its 356
// elements are ignored.
void TTransferReader::RdRgb(const TTokenLine& tk) {
    const int last = std::min(tk.n - 1, static_cast<int>(g_.RGB.size()));
    for (int k = 1; k <= last; ++k) g_.RGB[static_cast<std::size_t>(k - 1)] = tk.Int(k);
}

// The working layer group and layer index the name tables only when they are
// layer numbers: the reader never sets other values, the appending interface
// may.
void TTransferReader::RdGroupName(const TTokenLine& tk) {
    if (!IsLayerNo(g_.w_LGrp) || g_.LGrpName.size() < 16) return;
    g_.LGrpName[static_cast<std::size_t>(g_.w_LGrp)] = NameFromTokens(tk);
}

void TTransferReader::RdLayerName(const TTokenLine& tk) {
    if (!IsLayerNo(g_.w_LGrp) || !IsLayerNo(g_.w_Lay) || g_.LayName.size() < 256) return;
    g_.LayName[static_cast<std::size_t>(g_.w_LGrp * 16 + g_.w_Lay)] = NameFromTokens(tk);
}
