// The lexer: which tokens a text splits into, and that it can never stall.
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "engine/settings.h"

namespace rirezi {
namespace {

// A token as a short text: the character for single-character tokens, the
// kind and value for the rest.
std::string describe(int token, const LexValue& value) {
    char number[64];
    std::snprintf(number, sizeof number, "%.17g", value.number);
    switch (token) {
    case TOKEN_GT: return ">";
    case TOKEN_LT: return "<";
    case TOKEN_GE: return ">=";
    case TOKEN_LE: return "<=";
    case TOKEN_EQ: return "==";
    case TOKEN_NE: return "!=";
    case TOKEN_NUMBER: return std::string("n:") + number;
    case TOKEN_BINARY: return std::string("b:") + number;
    case TOKEN_STRING: return "s:" + value.text;
    case TOKEN_NAME: return "id:" + value.text;
    case TOKEN_AND:
    case TOKEN_OR:
    case TOKEN_XOR: return std::string("w:") + keywordText(token);
    default: return std::string(1, static_cast<char>(token));
    }
}

std::vector<std::string> tokens(const char* text) {
    ParseState state;
    state.input = text;
    std::vector<std::string> out;
    for (;;) {
        LexValue value;
        const int token = nextToken(state, value);
        if (token == TOKEN_END) return out;
        out.push_back(describe(token, value));
    }
}

using Tokens = std::vector<std::string>;

TEST(LexerTest, SplitsTextsIntoTokens) {
    const struct {
        const char* text;
        Tokens expected;
    } rows[] = {
        {"< <= > >= = == ! !=", {"<", "<=", ">", ">=", "=", "==", "!", "!="}},
        {"'()*+,-/^;", {"'", "(", ")", "*", "+", ",", "-", "/", "^", ";"}},
        {"1E3 1e-2 .25 1. 7", {"n:1000", "n:0.01", "n:0.25", "n:1", "n:7"}},
        {"1E", {"n:1", "id:E"}},
        {"1E+", {"n:1", "id:E", "+"}},
        {"2.5.5", {"n:2.5", "n:0.5"}},
        {"1e400 1e-400 0.0e999", {"n:inf", "n:0", "n:0"}},
        {"A,B<C=D!\"E\" X", {"id:A,B<C=D!\"E\"", "id:X"}},
        {"X;Y+Z", {"id:X", ";", "id:Y", "+", "id:Z"}},
        {"AND OR XOR ANDY xor", {"w:AND", "w:OR", "w:XOR", "id:ANDY", "id:xor"}},
        {"'X'AND'Y'", {"'", "id:X", "'", "w:AND", "'", "id:Y", "'"}},
        {"INF NAN INF, INFX -INF", {"n:inf", "n:nan", "n:inf", ",", "id:INFX", "-", "n:inf"}},
        {"\"a 'b'\" \"\"", {"s:a 'b'", "s:"}},
        // Stray characters come back as themselves, which no rule accepts;
        // an unterminated string takes the rest of the text.
        {"1 \"open", {"n:1", "\""}},
        {"1 . 2", {"n:1", ".", "n:2"}},
        {"1 #G 2", {"n:1", "#", "id:G", "n:2"}},
        {"#1Fh #101b # 7o #12d", {"b:31", "b:5", "b:7", "b:12"}},
        {"#0b #11", {"b:0", "b:11"}},             // zero takes a suffix like any value
        {"#1bh #1bhX", {"b:27", "b:1", "id:hX"}}, // the reading that ends the literal wins
        {"#1b+#0h,#0d)", {"b:1", "+", "b:0", ",", "b:0", ")"}},
        {"#4294967296d", {"b:4294967295"}},
        // Tabs, line feeds and carriage returns separate tokens as a blank
        // does, and end names and the words INF and NAN; in a string they
        // are kept.
        {"1\n2\r\n3\t4", {"n:1", "n:2", "n:3", "n:4"}},
        {"A\nB\tC\rD", {"id:A", "id:B", "id:C", "id:D"}},
        {"AND\nINF\tNAN\r", {"w:AND", "n:inf", "n:nan"}},
        {"\"a\nb\tc\r\"", {"s:a\nb\tc\r"}},
        {"#\n7o #\t1Fh #\r\n5", {"b:7", "b:31", "#", "n:5"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(tokens(row.text), row.expected);
    }
}

TEST(LexerTest, LiteralsWithoutSuffixUseTheDisplayBase) {
    const struct {
        int base;
        const char* text;
        Tokens expected;
    } rows[] = {
        {1, "#FF # 0h #10", {"b:255", "b:0", "b:16"}},
        // b and d are hexadecimal digits too: after digits of their own base
        // they are its suffix, unless the hexadecimal reading runs on further.
        {1,
         "#0b #0d #1b #1d #0bh #1b0 #bd",
         {"b:0", "b:0", "b:1", "b:1", "b:11", "b:432", "b:189"}},
        {2, "#99 # 0d #0h", {"b:99", "b:0", "b:0"}},
        {3, "#10 # 0o #8", {"b:8", "b:0", "b:0", "n:8"}},
        {4, "#102 # 0b", {"b:2", "n:2", "b:0"}},
        {0, "#10 # 0d", {"b:10", "b:0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        baseMode = row.base;
        EXPECT_EQ(tokens(row.text), row.expected);
    }
    resetEngineSettings();
}

// Whatever the text, every call either consumes a character or returns the
// end, and the end, once reached, stays.
TEST(LexerTest, AlwaysConsumesOrEnds) {
    const std::string alphabet = "0123456789.eE+-*/^()'\";,#!<>= \t\n\rabfhodXAINDFR";
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i)
            text += alphabet[pick(random)];
        SCOPED_TRACE(text);
        ParseState state;
        state.input = text.c_str();
        int token;
        do {
            const std::int32_t before = state.position;
            LexValue value;
            token = nextToken(state, value);
            ASSERT_TRUE(token == TOKEN_END || state.position > before);
            ASSERT_LE(state.position, static_cast<std::int32_t>(text.size()));
        } while (token != TOKEN_END);
        LexValue value;
        EXPECT_EQ(nextToken(state, value), TOKEN_END);
    }
}

} // namespace
} // namespace rirezi
