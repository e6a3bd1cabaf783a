// A slow, plainly exact reference for writing reals: the complete decimal
// expansion of a double by big-integer arithmetic, rounded to 15 significant
// digits with a following digit of 5 or more rounding up, and written in the
// general format. Only for checking the writer, which takes the shortest
// round-trip digits of std::to_chars.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace exact {

// a = m * 2^e with integers m, e, for a finite positive double.
inline void Decompose(double a, std::uint64_t& m, int& e) {
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    m = bits & ((1ull << 52) - 1);
    if (field == 0) {
        e = -1074;
    } else {
        m |= 1ull << 52;
        e = field - 1075;
    }
}

// Little-endian limbs of base 10^9.
using Big = std::vector<std::uint32_t>;
constexpr std::uint64_t kBase = 1000000000;

inline void MultiplySmall(Big& n, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : n) {
        const std::uint64_t v = limb * factor + carry;
        limb = static_cast<std::uint32_t>(v % kBase);
        carry = v / kBase;
    }
    while (carry) {
        n.push_back(static_cast<std::uint32_t>(carry % kBase));
        carry /= kBase;
    }
}

inline std::string ToDecimal(const Big& n) {
    std::string s = std::to_string(n.back());
    const std::size_t head = s.size();
    s.resize(head + 9 * (n.size() - 1));
    char* p = s.data() + head;
    for (std::size_t i = n.size() - 1; i-- > 0; p += 9) {
        std::uint32_t v = n[i];
        for (int k = 8; k >= 0; --k, v /= 10) p[k] = static_cast<char>('0' + v % 10);
    }
    return s;
}

// All significant digits of a > 0 and the decimal exponent of the first.
inline std::string Digits(double a, int& exponent) {
    std::uint64_t m;
    int e;
    Decompose(a, m, e);
    Big n{static_cast<std::uint32_t>(m % kBase), static_cast<std::uint32_t>(m / kBase % kBase),
          static_cast<std::uint32_t>(m / kBase / kBase)};
    while (n.size() > 1 && n.back() == 0) n.pop_back();
    n.reserve(96);
    int shift10 = 0;
    if (e >= 0) {
        for (; e >= 29; e -= 29) MultiplySmall(n, 1ull << 29);
        MultiplySmall(n, 1ull << e);
    } else {  // m * 2^e = m * 5^-e * 10^e
        shift10 = e;
        int k = -e;
        for (; k >= 13; k -= 13) MultiplySmall(n, 1220703125ull);
        std::uint64_t p = 1;
        while (k-- > 0) p *= 5;
        MultiplySmall(n, p);
    }
    std::string d = ToDecimal(n);
    exponent = static_cast<int>(d.size()) - 1 + shift10;
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    return d;
}

inline std::string RealToText(double x) {
    if (x != x) return "NAN";
    if (x == 1.0 / 0.0) return "INF";
    if (x == -1.0 / 0.0) return "-INF";
    if (x == 0) return "0";
    int X;
    std::string d = Digits(x < 0 ? -x : x, X);
    if (d.size() > 15) {
        const bool up = d[15] >= '5';
        d.resize(15);
        if (up) {
            int i = 14;
            while (i >= 0 && d[i] == '9') d[i--] = '0';
            if (i < 0) {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++X;
            } else {
                ++d[i];
            }
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    const int k = static_cast<int>(d.size());
    std::string s = x < 0 ? "-" : "";
    if (X >= 0 && X <= 14) {
        s.append(d, 0, static_cast<std::size_t>(std::min(k, X + 1)));
        if (X + 1 > k) s.append(static_cast<std::size_t>(X + 1 - k), '0');
        if (k > X + 1) s.append(1, '.').append(d, static_cast<std::size_t>(X + 1));
    } else if (X < 0 && X >= -4) {
        s.append("0.").append(static_cast<std::size_t>(-X - 1), '0').append(d);
    } else {
        s.append(1, d[0]);
        if (k > 1) s.append(1, '.').append(d, 1);
        s.append(1, 'E').append(std::to_string(X));
    }
    return s;
}

}  // namespace exact
