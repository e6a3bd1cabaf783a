// Reading the transfer file, decoded by its byte-order mark and cut into
// lines that the line parser takes one by one.
//
// The file is read, decoded and parsed a piece of whole lines at a time, so
// that neither its bytes nor its decoded text (twice its size) are ever held
// whole. A first pass over the pieces sizes the entity arrays and, for UTF-8,
// checks the whole body (one malformed sequence anywhere makes the text
// empty); the second pass parses: its pieces are read (through a second
// handle, from the start), decoded and cut into tokens on worker threads,
// while the calling thread makes the first pass and then takes them in the
// file's order and does all the parsing (ReaderAhead.h).
//
// A piece ends after a CR or LF: in every code page read here, UTF-8
// included, those bytes never occur inside a multi-byte character and a lead
// byte before them stands alone, so the pieces decode to exactly the text
// that the whole would; in UTF-16 a piece ends after a CR or LF unit. A piece
// that ends between the CR and the LF of a line break makes one empty line
// more, which the parser skips as it skips every empty line.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderAhead.h"
#include "exchange/ReaderLines.h"
#include "exchange/ReaderSizing.h"
#include "util/MyFunc.h"
#include "util/Platform.h"
#include "util/Utf.h"

namespace {

// Bytes read at a time; a piece is no longer unless a line is. The first
// pass takes large pieces; the pieces parsed are smaller, so that the
// batches of the pieces under way stay small and in the caches.
constexpr std::size_t kSizingBlock = 1 << 18;
constexpr std::size_t kParseBlock = 1 << 16;

enum class Encoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct Layout {
    Encoding encoding = Encoding::Ansi;
    std::size_t mark = 0;  // bytes of the byte-order mark
    std::size_t unit = 1;  // bytes per code unit
};

Layout LayoutOf(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF")) return {Encoding::Utf8, 3, 1};
    if (head.starts_with("\xFF\xFE")) return {Encoding::Utf16LE, 2, 2};
    if (head.starts_with("\xFE\xFF")) return {Encoding::Utf16BE, 2, 2};
    return {};
}

bool IsBreakUnit(const char* p, const Layout& l) {
    if (l.unit == 1) return *p == '\r' || *p == '\n';
    const char lo = l.encoding == Encoding::Utf16LE ? p[0] : p[1];
    const char hi = l.encoding == Encoding::Utf16LE ? p[1] : p[0];
    return hi == 0 && (lo == '\r' || lo == '\n');
}

// Where the last whole line among the first `have` bytes ends, or 0.
std::size_t LastBreakEnd(const std::string& buf, std::size_t have, const Layout& l) {
    for (std::size_t k = have / l.unit; k > 0; --k)
        if (IsBreakUnit(buf.data() + (k - 1) * l.unit, l)) return k * l.unit;
    return 0;
}

// Reads the file from where it stands a piece of whole lines at a time, the
// mark left out. The last piece is whatever follows the last line break (an
// odd byte of UTF-16 included).
class PieceSource {
public:
    PieceSource(platform::FileReader& in, const Layout& l, std::size_t block)
        : in_(in), l_(l), block_(block) {}

    // Reads the next piece into `out`, replacing what it held (its storage
    // is reused): 1, or 0 at the end, or -1 on a read error. The bytes after
    // the piece's last line break wait for the next piece.
    int Next(std::string& out) {
        out.assign(carry_);
        std::size_t have = out.size();
        carry_.clear();
        out.resize(std::max(block_, have));
        if (!Fill(out, have)) return -1;
        if (!started_) {
            started_ = true;
            const std::size_t mark = std::min(l_.mark, have);
            out.erase(0, mark);
            have -= mark;
        }
        for (;;) {
            if (end_ && have == 0) return 0;
            const std::size_t cut = end_ ? have : LastBreakEnd(out, have, l_);
            if (cut > 0) {
                carry_.assign(out, cut, have - cut);
                out.resize(cut);
                return 1;
            }
            out.resize(out.size() * 2);  // one line longer than the buffer
            if (!Fill(out, have)) return -1;
        }
    }

private:
    // Reads until buf is full or the file ends; have counts its bytes.
    bool Fill(std::string& buf, std::size_t& have) {
        while (!end_ && have < buf.size()) {
            const long long n = in_.Read(buf.data() + have, buf.size() - have);
            if (n < 0) return false;
            end_ = n == 0;
            have += static_cast<std::size_t>(n);
        }
        return true;
    }

    platform::FileReader& in_;
    const Layout& l_;
    std::size_t block_;
    std::string carry_;  // the start of the next piece, read already
    bool started_ = false;
    bool end_ = false;
};

// The text of a piece in the file's encoding (UTF-8 checked already).
void DecodePiece(std::string_view piece, const Layout& l, std::u16string& text) {
    switch (l.encoding) {
        case Encoding::Utf8: DecodeUtf8(piece, text); return;
        case Encoding::Utf16LE: text = DecodeUtf16LE(piece); return;
        case Encoding::Utf16BE: text = DecodeUtf16BE(piece); return;
        case Encoding::Ansi: break;
    }
    platform::DecodeAnsi(piece, text);
}

// The first bytes of the file, up to three (enough for every mark).
bool ReadHead(platform::FileReader& in, std::string& head) {
    char b[3];
    std::size_t got = 0;
    while (got < sizeof b) {
        const long long n = in.Read(b + got, sizeof b - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    head.assign(b, got);
    return in.Rewind();
}

TKindBounds BoundsOfPiece(std::string_view piece, const Layout& l) {
    if (l.unit == 2) return BoundsOfUtf16(piece, l.encoding == Encoding::Utf16BE);
    return BoundsOfBytes(piece);
}

}  // namespace

// True when the file was read (its text may still be empty); false when it
// is missing or cannot be read. The text is that of DecodeByMark: EF BB BF
// UTF-8 (a malformed body reads as empty text), FF FE UTF-16LE, FE FF
// UTF-16BE, else the active ANSI code page.
bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FileExistsSafe(fn)) return false;
    platform::FileReader in;
    std::string head;
    if (!in.Open(fn) || !ReadHead(in, head)) return false;
    const Layout l = LayoutOf(head);

    // The second pass's pieces are read, decoded and cut into tokens on
    // worker threads, and parsed here in order. Through a second handle on
    // the file the workers start at once, while this thread makes the first
    // pass; only the parsing waits for it.
    platform::FileReader second;
    const bool early = second.Open(fn);
    PieceSource source(early ? second : in, l, kParseBlock);
    const TReadAhead<TTokenBatch>::Take take = [&](TTokenBatch& b) { return source.Next(b.bytes); };
    const TReadAhead<TTokenBatch>::Fill fill = [&](TTokenBatch& b) {
        DecodePiece(b.bytes, l, b.text);
        CutIntoLines(b);
    };
    // The batches are kept from one reading for the next (ReaderAhead.h);
    // never destroyed, since the end of the process gives their memory back
    // at once. Enough for one reading's slots; batches grown by an overlong
    // line are not kept.
    constexpr std::size_t kKept = 8, kLargest = 4 * kParseBlock;
    static auto* const shelf = new TBatchShelf<TTokenBatch>(kKept, [](const TTokenBatch& b) {
        return b.bytes.capacity() <= kLargest && b.text.capacity() <= kLargest &&
               b.tokens.capacity() <= kLargest;
    });
    std::optional<TReadAhead<TTokenBatch>> ahead;
    if (early) ahead.emplace(ReadAheadWorkers(), take, fill, shelf);

    // The first pass: the bounds of the records, and the check of UTF-8.
    TKindBounds bounds;
    bool wellFormed = true;
    {
        PieceSource sizing(in, l, kSizingBlock);
        std::string piece;
        std::u16string scratch;
        for (int r; wellFormed && (r = sizing.Next(piece)) != 0;) {
            if (r < 0) return false;
            bounds += BoundsOfPiece(piece, l);
            if (l.encoding == Encoding::Utf8) wellFormed = DecodeUtf8(piece, scratch);
        }
    }
    MojiCode = l.encoding == Encoding::Utf8;
    if (!wellFormed) return true;
    ReserveFor(*this, bounds);

    if (!early) {
        if (!in.Rewind()) return false;
        ahead.emplace(ReadAheadWorkers(), take, fill, shelf);
    }
    platform::PagePrefetcher pages;
    TArrayPrefetch arrays(*this);
    const TReadAhead<TTokenBatch>::Use use = [&](const TTokenBatch& b) {
        const bool more = ReadTempBatch(b);
        arrays.After(*this, pages);
        return more;
    };
    return ahead->Drive(use) == 0;
}

void TJGdata::ReadTempText(std::u16string_view text) {
    ReserveForText(text);
    ReadTempPiece(text);
}

bool TJGdata::ReadTempPiece(std::u16string_view text) {
    return ForEachFileLine(text, r_Line, [&] { DispatchLine(r_Line); });
}
