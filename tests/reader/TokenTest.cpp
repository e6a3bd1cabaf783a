// The tokenizer: separators, the token count, quote mode and the 400 slots.
#include <random>
#include <string>
#include <vector>

#include "ReaderSupport.h"

namespace readertest {
namespace {

using Toks = std::vector<std::u16string>;

struct TokenCase {
    std::u16string line;
    Toks tokens;
};

TEST(Tokenizer, CutsLinesByTheLexicalRules) {
    const TokenCase cases[] = {
        {u"hk 30", {u"hk", u"30"}},
        {u"hk\t30", {u"hk", u"30"}},
        {u"hk 30 ", {u"hk", u"30", u""}},          // a trailing blank opens a token
        {u"hk 30 \t ", {u"hk", u"30", u""}},       // ... only one
        {u"   hk  \t 30", {u"hk", u"30"}},          // no empty tokens in front or between
        {u"", {u""}},
        {u" \t  ", {u""}},
        {u"ch 1 2 3 4 \"a  b \"c\" ", {u"ch", u"1", u"2", u"3", u"4", u"a  b \"c\" "}},
        {u"ch 1 2 3 4 \"", {u"ch", u"1", u"2", u"3", u"4", u""}},
        {u"ch 1 2 3 4\"x y", {u"ch", u"1", u"2", u"3", u"4x y"}},  // quote joins the open token
        {u"cn\"$ＭＳ 明朝", {u"cn$ＭＳ 明朝"}},
        {u"file=C:\\My Drawings\\a \"b\".jww", {u"file=C:\\My Drawings\\a \"b\".jww"}},
        {u"x a=b \"c d", {u"x", u"a=b \"c d"}},    // "=" is kept and starts quote mode
        {u"=", {u"="}},
        {u"\"", {u""}},
        {u"a\u3000b", {u"a\u3000b"}},               // an ideographic space is no separator
        {u"\U0001F600 \xD800 \xDC00x\xD800", {u"\U0001F600", u"\xD800", u"\xDC00x\xD800"}},
        {std::u16string(u"a\0b c", 5), {std::u16string(u"a\0b", 3), u"c"}},
        {u"a\rb\nc \x01", {u"a\rb\nc", u"\x01"}},  // a single line: no line ends
        {u"x\x1F\x7Fy", {u"x\x1F\x7Fy"}},
    };
    for (const auto& c : cases) {
        Reader r;
        EXPECT_EQ(r.Tokens(c.line), c.tokens) << "line: " << testing::PrintToString(c.line);
    }
}

TEST(Tokenizer, QuoteSplitTokenDoesNotLeakIntoTheNextLine) {
    Reader r;
    EXPECT_EQ(r.Tokens(u"ab\"cd ef"), (Toks{u"abcd ef"}));
    EXPECT_EQ(r.Tokens(u"x\"y"), (Toks{u"xy"}));
    EXPECT_EQ(r.Tokens(u"p q"), (Toks{u"p", u"q"}));
}

std::u16string Numbered(int count, std::u16string_view tail = {}) {
    std::u16string line;
    for (int k = 0; k < count; ++k) {
        if (k) line += u' ';
        for (char c : std::to_string(k)) line += static_cast<char16_t>(c);
    }
    line += tail;
    return line;
}

// A separator after the 400th token ends the line: further tokens are
// dropped and N stays at 400.
TEST(Tokenizer, KeepsAtMost400TokensAndDropsTheRest) {
    Reader r;
    const Toks t = r.Tokens(Numbered(450));
    ASSERT_EQ(t.size(), 400u);
    EXPECT_EQ(t[0], u"0");
    EXPECT_EQ(t[399], u"399");

    EXPECT_EQ(r.Tokens(Numbered(399, u" ")).size(), 400u);  // trailing blank: 400th empty
    EXPECT_EQ(r.Tokens(Numbered(399, u" ")).back(), u"");
    EXPECT_EQ(r.Tokens(Numbered(400, u" ")).size(), 400u);
    EXPECT_EQ(r.Tokens(Numbered(400, u" \"x y")).back(), u"399");
    EXPECT_EQ(r.Tokens(Numbered(400, u"\"x y")).back(), u"399x y");  // quote in the 400th
}

TEST(Tokenizer, LongLinesStayWhole) {
    Reader r;
    const std::u16string word(1 << 20, u'a');
    const Toks t = r.Tokens(u"ch 1 2 3 4 \"" + word + u" " + word);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[5].size(), 2 * word.size() + 1);
    EXPECT_EQ(r.Tokens(word + u" x"), (Toks{word, u"x"}));
}

// The lexical rules character by character, as plainly as they read.
Toks ReferenceTokens(std::u16string_view line) {
    Toks t(1);
    bool quote = false;
    for (char16_t c : line) {
        if (quote) {
            t.back() += c;
        } else if (c == u'"') {
            quote = true;
        } else if (c == u'=') {
            t.back() += c;
            quote = true;
        } else if (c == u' ' || c == u'\t') {
            if (!t.back().empty()) {
                if (t.size() == 400) break;  // the table is full: the rest is dropped
                t.emplace_back();
            }
        } else {
            t.back() += c;
        }
    }
    return t;
}

std::u16string RandomLine(std::mt19937& rng) {
    static const char16_t alphabet[] = {u'a', u'1', u'.', u' ', u' ', u'\t', u'"', u'=', u'\r',
                                        u'\n', 0, 1, 0x1F, 0x7F, 0xFF, 0x3000, 0xD800, 0xDC00,
                                        0xFFFF, 0x8020, 0x2022,
                                        // units whose low byte is a blank, a tab, a quote,
                                        // "=", CR, LF or NUL
                                        0x0120, 0x0109, 0x7F22, 0x013D, 0x010D, 0x0A0A, 0x0100};
    std::u16string line;
    const std::size_t len = rng() % 70;
    const bool sparse = rng() % 2;  // mostly letters, or any mix
    for (std::size_t k = 0; k < len; ++k) {
        line += sparse && rng() % 4 ? u'x' : alphabet[rng() % std::size(alphabet)];
    }
    return line;
}

TEST(Tokenizer, AgreesWithTheCharacterRulesOnRandomLines) {
    std::mt19937 rng(3);
    Reader r;
    for (int round = 0; round < 20000; ++round) {
        const std::u16string line = RandomLine(rng);
        ASSERT_EQ(r.Tokens(line), ReferenceTokens(line)) << testing::PrintToString(line);
        // In a file the line ends at its first CR, LF or NUL.
        const std::u16string text = u"ab\n" + line + u"\n";
        const std::size_t end = text.find_first_of(std::u16string_view(u"\r\n\0", 3), 3);
        ASSERT_EQ(TokenizeFileLine(text, 3, r.r_Line), end);
        Toks got;
        for (int k = 0; k < r.r_Line.n; ++k) got.emplace_back(r.r_Line[k]);
        ASSERT_EQ(got, ReferenceTokens(std::u16string_view(text).substr(3, end - 3)))
            << testing::PrintToString(line);
    }
}

TEST(Tokenizer, AgreesWithTheCharacterRulesAcrossTheTableLimit) {
    std::mt19937 rng(5);
    Reader r;
    for (int round = 0; round < 300; ++round) {
        std::u16string line;
        const int words = 390 + static_cast<int>(rng() % 20);
        for (int k = 0; k < words; ++k) {
            line += std::u16string(1 + rng() % 3, u'w');
            line += rng() % 5 ? u" " : u" \t ";
        }
        line += RandomLine(rng);
        ASSERT_EQ(r.Tokens(line), ReferenceTokens(line));
    }
}

}  // namespace
}  // namespace readertest
