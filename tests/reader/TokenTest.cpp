// The tokenizer: separators, the token count, quote mode and the 400 slots.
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

}  // namespace
}  // namespace readertest
