#pragma once
// The command-line lexer: one token per call, read from state.input at
// state.position. Every call consumes at least one character or returns
// TOKEN_END, so no parse can loop.

#include <string>

#include "engine/parser.h"

namespace rirezi {

// Token codes. Single-character tokens ("=" "+" "-" "*" "/" "^" "(" ")" ","
// ";" "'" and a lone "!") are returned as their character code; the grammar
// declares the named ones with these same numbers. A "." without a digit, a
// "#" that begins no binary literal and the '"' of an unterminated string
// come back as their codes too, which no rule accepts.
enum Token : int {
    TOKEN_END = 0,
    TOKEN_GT = 258,
    TOKEN_LT = 259,
    TOKEN_GE = 260,
    TOKEN_LE = 261,
    TOKEN_EQ = 262,
    TOKEN_NE = 263,
    TOKEN_NUMBER = 264,
    TOKEN_BINARY = 265,
    TOKEN_STRING = 266,
    TOKEN_NAME = 267,
    TOKEN_AND = 268, // the words AND, OR, XOR: infix inside expressions
    TOKEN_OR = 269,
    TOKEN_XOR = 270,
};

// The value of the last token: a number for TOKEN_NUMBER and TOKEN_BINARY,
// the text for TOKEN_STRING and TOKEN_NAME.
struct LexValue {
    double number = 0.0;
    std::string text;
};

int nextToken(ParseState& state, LexValue& value);

// The word a keyword token stands for ("AND" for TOKEN_AND); empty for others.
const char* keywordText(int token);

} // namespace rirezi
