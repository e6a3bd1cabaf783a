// Writing integers and reals as text: IntToText, RealToText and their
// appending forms.
#include "util/MyFunc.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// GCC's 128-bit integer; __extension__ keeps -Wpedantic quiet for a tool that
// builds this library inside its own strict build.
__extension__ typedef unsigned __int128 UInt128;

// Decimal digits d1 d2 ... dk (1 <= k <= 15, no trailing zeros) and the
// decimal exponent X of d1.
struct Decimal {
    char16_t digits[15] = {};
    int count = 0;
    int exponent = 0;
};

// --- Rounding from decimal digit strings ------------------------------------------

// Reads the output of std::to_chars in scientific form ("d.ddde+XX") into
// all of its significant digits (up to `keep`) and the exponent; returns the
// number of digits the text had.
int ReadScientific(const char* p, const char* end, char* digits, int keep, int& exponent) {
    int n = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (n < keep) digits[n] = *p;
        ++n;
    }
    const bool negative = p[1] == '-';
    exponent = 0;
    for (p += 2; p != end; ++p) exponent = 10 * exponent + (*p - '0');
    if (negative) exponent = -exponent;
    return n;
}

// Rounds a digit string of length n >= 1 to at most 15 digits, half up on
// the digits as given, and drops trailing zeros.
void RoundHalfUpTo15(const char* digits, int n, int exponent, Decimal& d) {
    const int k = n < 15 ? n : 15;
    for (int i = 0; i < k; ++i) d.digits[i] = static_cast<char16_t>(digits[i]);
    d.count = k;
    d.exponent = exponent;
    if (n > 15 && digits[15] >= '5') {
        int i = k - 1;
        while (i >= 0 && d.digits[i] == u'9') d.digits[i--] = u'0';
        if (i >= 0) {
            ++d.digits[i];
        } else {  // 9...9 carries into a new leading 1
            d.digits[0] = u'1';
            ++d.exponent;
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == u'0') --d.count;
}

// Exact-enough digits for the rare cases: 41 correctly rounded significant
// digits, or the exact decimal expansion when those look like a tie.
void RoundFromPrecise(double a, Decimal& d) {
    // The exact expansion of a double has at most 767 significant digits.
    char buf[840];
    char digits[800];
    int exponent = 0;
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 40);
    int n = ReadScientific(buf, r.ptr, digits, 800, exponent);
    bool tie = digits[15] == '5';
    for (int i = 16; tie && i < n; ++i) tie = digits[i] == '0';
    if (tie) {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
        n = ReadScientific(buf, r.ptr, digits, 800, exponent);
    }
    RoundHalfUpTo15(digits, n, exponent, d);
}

// |x| rounded to 15 significant digits, a following digit of 5 or more
// rounding up, computed on the exact binary value of x: the plain path, for
// every x. Values of everyday size take RoundTo15ByIntegers below instead.
//
// Most numbers need only the shortest round-trip digits S of x (std::to_chars
// without precision: the shortest decimal that reads back as x, the one
// nearest to x among several). Let I be the interval of reals that read
// back as x; S and x both lie in I, and for a normal x the width of I is at
// most one unit in the last place, u <= 2^-52 x. Whether x rounds up past a
// tie T (a 16-digit decimal ending in 5, halfway between two 15-digit
// decimals) depends only on whether x >= T. Then:
//  (a) A tie outside I is not between x and S (I is an interval), so x and S
//      lie on the same side of it, neither equal to it.
//  (b) A tie T inside I is a 16-digit decimal that reads back as x, so S has
//      at most 16 digits. It cannot have 15 or fewer: S would be a 15-digit
//      decimal within u of T, while 15-digit decimals lie at least
//      5e-16 T > u from every tie. So S has 16 digits. If S != T, both are
//      16-digit decimals of I and S is the one nearer x, so x lies on S's
//      side of the midpoint of S and T, that is on S's side of T.
//      If S == T (16 digits, the last a 5), the side of x is unknown.
// So except in that last case, rounding S half up gives the rounding of x.
// In that case, and for subnormal x (where u is far larger than 2^-52 x),
// RoundFromPrecise takes R, x correctly rounded to 41 digits: rounding is
// monotonic and every tie is a 41-digit decimal, so R > T implies x > T and
// R < T implies x < T; only R == T leaves the question open, and then the
// exact expansion of x (no more than 767 digits) settles it.
void RoundTo15ByShortestDigits(double a, Decimal& d) {
    char buf[40];
    char digits[24];
    int exponent = 0;
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const int n = ReadScientific(buf, r.ptr, digits, 24, exponent);
    if (a < DBL_MIN || (n == 16 && digits[15] == '5')) {
        RoundFromPrecise(a, d);
        return;
    }
    RoundHalfUpTo15(digits, n, exponent, d);
}

// --- Rounding in integer arithmetic ----------------------------------------------
//
// The one fast tier, checked with the plain path against an exact reference.
// It takes less than a fifth off the whole run's time (13 % on the 100k file,
// 24 % of its instructions), but without it the run on the 1M file took 0.71x
// to 0.73x the yardstick's time, past the goal of 0.7x.

constexpr auto kPow10 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The digits of 10^14 <= v < 10^15, trailing zeros dropped.
void SetFifteenDigits(std::uint64_t v, int exponent, Decimal& d) {
    char text[16];
    std::to_chars(text, text + sizeof text, v);
    int n = 15;
    while (n > 1 && text[n - 1] == '0') --n;
    std::copy_n(text, n, d.digits);
    d.count = n;
    d.exponent = exponent;
}

// The everyday range 1e-5 <= a < 1e15 in exact integer arithmetic: a is
// M * 2^e with M < 2^53 and -69 <= e <= -3, so a * 10^k (0 <= k <= 19) is
// the 117-bit integer M * 10^k shifted right by -e bits. Its integer part
// gives the 15 digits and the bits shifted out decide the rounding, exactly.
// False outside that range.
bool RoundTo15ByIntegers(double a, Decimal& d) {
    if (!(a >= 1e-5 && a < 1e15)) return false;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int field = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int shift = 1075 - field;  // a = m * 2^-shift
    // floor(log10 a), from the binary exponent and one comparison; the loop
    // below corrects it should the comparison's rounding have misled it.
    static constexpr double kTenPowers[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                            1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int X = ((field - 1023) * 78913) >> 18;  // -6 to 14 here: floor(log10 a), or one less
    if (a >= kTenPowers[X + 6]) ++X;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - X;
        if (k < 0 || k > 19) return false;
        const UInt128 p = static_cast<UInt128>(m) * kPow10[k];
        const std::uint64_t q = static_cast<std::uint64_t>(p >> shift);
        if (q < kPow10[14]) {
            --X;
            continue;
        }
        if (q >= kPow10[15]) {
            ++X;
            continue;
        }
        // The bits shifted out are at least half of the last unit exactly
        // when the highest of them is set.
        std::uint64_t digits = q + static_cast<std::uint64_t>((p >> (shift - 1)) & 1);
        if (digits == kPow10[15]) {  // 9...9 carried into a new leading 1
            digits = kPow10[14];
            ++X;
        }
        SetFifteenDigits(digits, X, d);
        return true;
    }
    return false;
}

void RoundTo15(double a, Decimal& d) {
    if (!RoundTo15ByIntegers(a, d)) RoundTo15ByShortestDigits(a, d);
}

// --- Formatting -------------------------------------------------------------------

char16_t* PutDigits(char16_t* p, const char16_t* digits, int n) { return std::copy_n(digits, n, p); }

char16_t* PutZeros(char16_t* p, int n) {
    for (int i = 0; i < n; ++i) p[i] = u'0';
    return p + n;
}

// Fixed notation for exponents -4 to 14, scientific otherwise. Writes at
// most 24 units.
char16_t* FormatDecimal(const Decimal& d, bool negative, char16_t* p) {
    if (negative) *p++ = u'-';
    const int X = d.exponent, k = d.count;
    if (X >= 0 && X <= 14) {
        if (k <= X + 1) {
            p = PutZeros(PutDigits(p, d.digits, k), X + 1 - k);
        } else {
            p = PutDigits(p, d.digits, X + 1);
            *p++ = u'.';
            p = PutDigits(p, d.digits + X + 1, k - X - 1);
        }
    } else if (X < 0 && X >= -4) {
        *p++ = u'0';
        *p++ = u'.';
        p = PutDigits(PutZeros(p, -X - 1), d.digits, k);
    } else {
        *p++ = d.digits[0];
        if (k > 1) {
            *p++ = u'.';
            p = PutDigits(p, d.digits + 1, k - 1);
        }
        *p++ = u'E';
        if (X < 0) *p++ = u'-';
        char e[8];
        const char* end = std::to_chars(e, e + sizeof e, X < 0 ? -X : X).ptr;
        for (const char* c = e; c != end; ++c) *p++ = static_cast<char16_t>(*c);
    }
    return p;
}

// Writes the decimal digits of v.
char16_t* PutInteger(char16_t* p, unsigned v) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    for (const char* c = buf; c != end; ++c) *p++ = static_cast<char16_t>(*c);
    return p;
}

}  // namespace

void AppendIntText(std::u16string& out, int v) {
    char16_t buf[16];
    char16_t* p = buf;
    if (v < 0) *p++ = u'-';
    p = PutInteger(p, v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v));
    out.append(buf, static_cast<std::size_t>(p - buf));
}

std::u16string IntToText(int v) {
    std::u16string s;
    AppendIntText(s, v);
    return s;
}

char16_t* PutRealText(char16_t* p, double x) {
    const double a = std::fabs(x);
    if (std::isnan(x)) return std::char_traits<char16_t>::copy(p, u"NAN", 3) + 3;
    if (std::isinf(x)) {
        return x < 0 ? std::char_traits<char16_t>::copy(p, u"-INF", 4) + 4
                     : std::char_traits<char16_t>::copy(p, u"INF", 3) + 3;
    }
    if (x == 0) {
        *p = u'0';
        return p + 1;
    }
    Decimal d;
    RoundTo15(a, d);
    return FormatDecimal(d, x < 0, p);
}

void AppendRealText(std::u16string& out, double x) {
    char16_t buf[kRealTextRoom];
    out.append(buf, static_cast<std::size_t>(PutRealText(buf, x) - buf));
}

std::u16string RealToText(double x) {
    std::u16string s;
    AppendRealText(s, x);
    return s;
}
