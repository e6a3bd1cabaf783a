// Reading the transfer file: the whole file, decoded by its byte-order mark
// and cut into lines that the line parser takes one by one.
//
// The bytes are decoded a piece of whole lines at a time, and each piece is
// parsed before the next is decoded, so that the decoded text of the whole
// file is never held (it is twice the file's size). A piece ends after a CR
// or LF: in every code page read here, UTF-8 included, those bytes never
// occur inside a multi-byte character and a lead byte before them stands
// alone, so the pieces decode to exactly the text that the whole would; in
// UTF-16 the pieces end after a CR or LF unit. A piece that ends between the
// CR and the LF of a line break makes one empty line more, which the parser
// skips as it skips every empty line.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"
#include "util/Platform.h"
#include "util/Utf.h"

namespace {

constexpr std::size_t kPieceUnits = 1 << 18;  // code units (bytes, or UTF-16 units) per piece

enum class Encoding { Ansi, Utf8, Utf16LE, Utf16BE };

bool StartsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

// unit(k): code unit k of the text; true for CR and LF.
template <class Unit>
bool IsBreak(Unit c) {
    return c == Unit('\r') || c == Unit('\n');
}

// The end of the piece of up to `max` units from `from` in a text of `size`
// units: just after the last CR or LF within it, or, for a longer line, just
// after the next one (or at the end).
template <class UnitAt>
std::size_t PieceEnd(std::size_t from, std::size_t size, std::size_t max, UnitAt unit) {
    if (size - from <= max) return size;
    for (std::size_t k = from + max; k > from; --k)
        if (IsBreak(unit(k - 1))) return k;
    for (std::size_t k = from + max; k < size; ++k)
        if (IsBreak(unit(k))) return k + 1;
    return size;
}

// Calls parse(piece) on the decoded pieces of `body` (size units long) until
// it returns false; decode(from, to) gives the text of units from..to.
template <class UnitAt, class Decode, class Parse>
void ForEachPiece(std::size_t size, UnitAt unit, Decode decode, Parse parse) {
    for (std::size_t from = 0; from < size;) {
        const std::size_t to = PieceEnd(from, size, kPieceUnits, unit);
        if (!parse(decode(from, to))) return;
        from = to;
    }
}

}  // namespace

// True when the file was read (its text may still be empty); false when it
// is missing or cannot be read.
bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FileExistsSafe(fn)) return false;
    std::string bytes;
    if (!platform::ReadWholeFile(fn, bytes)) return false;
    ReadTempBytes(bytes);
    return true;
}

// The bytes as DecodeByMark decodes them: EF BB BF UTF-8 (an invalid body
// reads as empty text), FF FE UTF-16LE, FE FF UTF-16BE, else the active ANSI
// code page.
void TJGdata::ReadTempBytes(std::string_view bytes) {
    ReserveForBytes(bytes);
    Encoding enc = Encoding::Ansi;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        enc = Encoding::Utf8;
        MojiCode = true;
        bytes.remove_prefix(3);
    } else if (StartsWith(bytes, "\xFF\xFE")) {
        enc = Encoding::Utf16LE;
        bytes.remove_prefix(2);
    } else if (StartsWith(bytes, "\xFE\xFF")) {
        enc = Encoding::Utf16BE;
        bytes.remove_prefix(2);
    }
    auto parse = [this](std::u16string_view piece) { return ReadTempPiece(piece); };

    if (enc == Encoding::Utf16LE || enc == Encoding::Utf16BE) {
        const bool big = enc == Encoding::Utf16BE;
        auto unit = [&](std::size_t k) {
            const auto b0 = static_cast<unsigned char>(bytes[2 * k]);
            const auto b1 = static_cast<unsigned char>(bytes[2 * k + 1]);
            return static_cast<char16_t>(big ? (b0 << 8) | b1 : (b1 << 8) | b0);
        };
        const std::size_t units = bytes.size() / 2;  // an odd last byte is dropped
        ForEachPiece(units, unit, [&](std::size_t from, std::size_t to) {
            const std::string_view piece = bytes.substr(2 * from, 2 * (to - from));
            return big ? DecodeUtf16BE(piece) : DecodeUtf16LE(piece);
        }, parse);
        return;
    }

    auto byte = [&](std::size_t k) { return bytes[k]; };
    if (enc == Encoding::Utf8) {
        // A single malformed sequence anywhere empties the whole text, so
        // the body is checked before any of it is parsed.
        std::u16string piece;
        bool valid = true;
        ForEachPiece(bytes.size(), byte, [&](std::size_t from, std::size_t to) {
            return DecodeUtf8(bytes.substr(from, to - from), piece);
        }, [&](bool ok) { return valid = ok; });
        if (!valid) return;
        ForEachPiece(bytes.size(), byte, [&](std::size_t from, std::size_t to) {
            DecodeUtf8(bytes.substr(from, to - from), piece);
            return std::u16string_view(piece);
        }, parse);
        return;
    }

    ForEachPiece(bytes.size(), byte, [&](std::size_t from, std::size_t to) {
        return platform::DecodeAnsi(bytes.substr(from, to - from));
    }, parse);
}

void TJGdata::ReadTempText(std::u16string_view text) {
    ReserveForText(text);
    ReadTempPiece(text);
}

// Lines end at CR, at LF or at CR LF; the first NUL ends the text. A line
// break at the very end makes no further line. The lines are tokenized in
// place, in one pass over the text.
bool TJGdata::ReadTempPiece(std::u16string_view text) {
    const std::size_t len = text.size();
    std::size_t pos = 0;
    while (pos < len) {
        std::size_t stop = TokenizeFileLine(text, pos, r_Line);
        if (r_Line.n > 1 || !r_Line.t[0].empty()) DispatchLine(r_Line);
        if (stop >= len) return true;
        if (text[stop] == u'\0') return false;
        if (text[stop] == u'\r' && stop + 1 < len && text[stop + 1] == u'\n') ++stop;
        pos = stop + 1;
    }
    return true;
}
