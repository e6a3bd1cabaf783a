#include "DiameterLabels.h"

#include <JwwGaibu.h>
#include <MyFunc.h>

#include <cmath>
#include <numbers>

namespace {

// The settings of the drawing that the labels need when they are written
// from a store of their own: the encoding to write in, whether coordinates
// are paper millimetres ("bz" goes back then), the text-kind table and the
// current layer, which the store sets again after its entities.
void TakeDrawingSettings(const TJGdata& drawing, TJGdata& labels) {
    labels.MojiCode = drawing.MojiCode;
    labels.Zusun = drawing.Zusun;
    labels.Mojisyu = drawing.Mojisyu;
    labels.CurLGrp = drawing.CurLGrp;
    labels.CurLay = drawing.CurLay;
}

// The diameter as a label shows it: three decimals at most, halves up.
std::u16string DiameterText(double radius) {
    std::u16string text = u"φ";
    text += RealToText(RoundDigits(2.0 * radius, 3, 2));
    return text;
}

}  // namespace

int AppendDiameterLabels(const TJGdata& drawing, TJGdata& labels) {
    TakeDrawingSettings(drawing, labels);
    // The drawing's current text kind (with its size when it is a free size)
    // and font.
    labels.A_Mjs(drawing.CurMjs, drawing.CurMjsW, drawing.CurMjsH, drawing.CurMjsD, drawing.CurMjsC,
                 0);
    labels.A_Font(drawing.CurFont);

    // Texts run along the drawing's axis angle (degrees), direction (ux, uy);
    // each label starts on the circle, 45 degrees round from that direction
    // (the diagonal through sqrt(0.5), so that an axis angle of 0 gives the
    // same bytes with every maths library).
    const double axis = drawing.Jikukaku * std::numbers::pi / 180.0;
    const double ux = std::cos(axis), uy = std::sin(axis);
    const int before = labels.EntTextN;
    for (int i = 0; i < drawing.EntCircN; ++i) {  // the arrays grow in chunks: the count bounds them
        const TJwwEntCircle& c = drawing.EntCirc[static_cast<std::size_t>(i)];
        labels.A_LGrp(c.att.LGrp);
        labels.A_Lay(c.att.Lay);
        const double k = c.cr * std::sqrt(0.5);
        labels.A_Text(0, c.cx + k * (ux - uy), c.cy + k * (uy + ux), ux, uy, DiameterText(c.cr));
    }
    return labels.EntTextN - before;
}

bool LabelTransferFile(const std::u16string& path) {
    TJGdata drawing;
    if (!drawing.OpenTempFile(path)) return false;

    TJGdata labels;
    if (AppendDiameterLabels(drawing, labels) == 0) {
        // Nothing to add: the file keeps what the host wrote, and the host
        // draws nothing.
        return true;
    }
    labels.S_Init();
    labels.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);  // every label with its own attributes
    return labels.SaveTempFile(path);
}
