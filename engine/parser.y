/* The command-line grammar.
 *
 * A command line is a sequence of object literals; each completed literal
 * is pushed at once, so the objects before an error stay on the stack.
 * With a command hook, a command word standing where a literal could begin
 * (engine/typed_names.h: SIN, +, DUP) is the token COMMAND, which runs the
 * command through the hook there, so AND, OR and XOR at the top level are
 * then commands rather than names.
 * Arithmetic exists only inside single quotes. The same grammar reads one
 * expression for fromText: the first token, made up by yylex from
 * state.mode, picks the start.
 *
 * Inside expressions the grammar also reads the forms that symbolic results
 * show: a function applied to arguments separated by ";" (SIN(X+1),
 * %(X;Y)), a quoted expression as an operand (('A+B')^2) and the infix
 * words AND, OR and XOR. At the top level none of these exist, so a
 * command line means what it always meant.
 *
 * Values are owning raw pointers; every action hands them to a helper
 * below that takes them over, and %destructor frees those of a literal
 * left unfinished by an error. */

%define api.pure full
%expect 0
%define api.token.prefix {TOK_}
%parse-param {rirezi::ParseState& state}
%lex-param {rirezi::ParseState& state}

%code requires {
#include <string>
#include <vector>

#include "objects/calc_object.h"

namespace rirezi {
struct ParseState;
}
}

%code {
#include <string_view>

#include "engine/lexer.h"
#include "engine/parser.h"
#include "engine/typed_names.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"

// The parser's state and value stacks start at 200 entries and double
// when full, up to 10000 entries; past that the parse is refused as a
// "parser stack overflow".
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

int yylex(YYSTYPE* value, rirezi::ParseState& state);
void yyerror(rirezi::ParseState& state, const char* message);

namespace rirezi {
namespace {

bool push(ParseState& state, CalcObject* object, bool lookaheadRead);
bool runWord(ParseState& state, int code, bool lookaheadRead);
CalcObject* real(double value);
CalcObject* complexNumber(double re, double im);
CalcObject* binaryInteger(double value);
CalcObject* stringLiteral(std::string* text);
CalcObject* nameLeaf(std::string* text);
CalcObject* wordName(int token);
CalcObject* binaryNode(ParseState& state, CalcObject* left, CalcObject* right, OperatorKind kind);
CalcObject* negation(ParseState& state, CalcObject* operand);
CalcObject* call(ParseState& state, std::string* function, std::vector<ObjectPtr>* args);
std::vector<ObjectPtr>* firstArgument(CalcObject* arg);
std::vector<ObjectPtr>* nextArgument(ParseState& state, std::vector<ObjectPtr>* args,
                                     CalcObject* arg);
void finish(ParseState& state, CalcObject* expression);
CalcObject* quotedObject(CalcObject* value);

} // namespace
} // namespace rirezi

using namespace rirezi;

// An action whose helper refused (full stack, expression too deep) stops
// the parse; the helper has already taken over the rule's values.
// A push also marks where the next literal begins: at the look-ahead token
// when the parser has read one already, otherwise at the next token read.
#define PUSH(object) do { if (!push(state, (object), yychar != TOK_YYEMPTY)) YYABORT; } while (0)
#define BUILT(result, value) do { if (!((result) = (value))) YYABORT; } while (0)
}

%union {
    double number;
    int token;
    std::string* text;
    rirezi::CalcObject* object;
    std::vector<rirezi::ObjectPtr>* args;
}

%token GT 258 LT 259 GE 260 LE 261 EQ 262 NE 263
%token <number> NUMBER 264 BINARY 265
%token <text> STRING 266 NAME 267
%token AND 268 OR 269 XOR 270
%token START_LINE START_EXPRESSION
%token <token> COMMAND

%type <object> expr
%type <number> part
%type <token> word
%type <args> args

%destructor { delete $$; } <text> <object> <args>

/* Lowest first. */
%right '='
%left OR
%left XOR
%left AND
%left EQ NE
%left GT LT GE LE
%left '+' '-'
%left '*' '/'
%precedence UNARY
%right '^'

%%

start:
    START_LINE input
  | START_EXPRESSION expr                          { finish(state, $2); }
  ;

input:
    %empty
  | objects
  ;

objects:
    object
  | objects object
  ;

object:
    NUMBER                                         { PUSH(real($1)); }
  | '(' part ',' part ')'                          { PUSH(complexNumber($2, $4)); }
  | BINARY                                         { PUSH(binaryInteger($1)); }
  | '+' NUMBER                                     { PUSH(real($2)); }
  | '-' NUMBER                                     { PUSH(real(-$2)); }
  | '\'' expr '\''                                 { PUSH(quotedObject($2)); }
  | STRING                                         { PUSH(stringLiteral($1)); }
  | NAME                                           { PUSH(nameLeaf($1)); }
  | word                                           { PUSH(wordName($1)); }
  | COMMAND                                        { if (!runWord(state, $1, yychar != TOK_YYEMPTY)) YYABORT; }
  ;

/* One part of a complex literal: a number with an optional sign. */
part:
    NUMBER                                         { $$ = $1; }
  | '+' NUMBER                                     { $$ = $2; }
  | '-' NUMBER                                     { $$ = -$2; }
  ;

word:
    AND                                            { $$ = TOK_AND; }
  | OR                                             { $$ = TOK_OR; }
  | XOR                                            { $$ = TOK_XOR; }
  ;

expr:
    NUMBER                                         { $$ = real($1); }
  | '(' part ',' part ')'                          { $$ = complexNumber($2, $4); }
  | BINARY                                         { $$ = binaryInteger($1); }
  | NAME                                           { $$ = nameLeaf($1); }
  | word                                           { $$ = wordName($1); }
  | NAME '(' args ')'                              { BUILT($$, call(state, $1, $3)); }
  | '\'' expr '\''                                 { $$ = $2; }
  | '(' expr ')'                                   { $$ = $2; }
  | expr '=' expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_EQUATION)); }
  | expr OR expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_OR)); }
  | expr XOR expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_XOR)); }
  | expr AND expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_AND)); }
  | expr EQ expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_EQ)); }
  | expr NE expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_NE)); }
  | expr GT expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_GT)); }
  | expr LT expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_LT)); }
  | expr GE expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_GE)); }
  | expr LE expr                                   { BUILT($$, binaryNode(state, $1, $3, OP_LE)); }
  | expr '+' expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_ADD)); }
  | expr '-' expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_SUB)); }
  | expr '*' expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_MUL)); }
  | expr '/' expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_DIV)); }
  | '-' expr %prec UNARY                           { BUILT($$, negation(state, $2)); }
  | '+' expr %prec UNARY                           { $$ = $2; }
  | expr '^' expr                                  { BUILT($$, binaryNode(state, $1, $3, OP_POW)); }
  ;

/* Left-recursive, so a long argument list does not grow the parser's stack. */
args:
    expr                                           { $$ = firstArgument($1); }
  | args ';' expr                                  { BUILT($$, nextArgument(state, $1, $3)); }
  ;

%%

// The grammar's token numbers are the lexer's.
constexpr bool sameToken(int grammar, rirezi::Token lexer) { return grammar == lexer; }
static_assert(sameToken(TOK_YYEOF, rirezi::TOKEN_END));
static_assert(sameToken(TOK_GT, rirezi::TOKEN_GT) && sameToken(TOK_LT, rirezi::TOKEN_LT));
static_assert(sameToken(TOK_GE, rirezi::TOKEN_GE) && sameToken(TOK_LE, rirezi::TOKEN_LE));
static_assert(sameToken(TOK_EQ, rirezi::TOKEN_EQ) && sameToken(TOK_NE, rirezi::TOKEN_NE));
static_assert(sameToken(TOK_NUMBER, rirezi::TOKEN_NUMBER));
static_assert(sameToken(TOK_BINARY, rirezi::TOKEN_BINARY));
static_assert(sameToken(TOK_STRING, rirezi::TOKEN_STRING));
static_assert(sameToken(TOK_NAME, rirezi::TOKEN_NAME));
static_assert(sameToken(TOK_AND, rirezi::TOKEN_AND) && sameToken(TOK_OR, rirezi::TOKEN_OR));
static_assert(sameToken(TOK_XOR, rirezi::TOKEN_XOR));

namespace {

// The characters the lexer reads as blanks.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A command word where the next object would begin: the whole word up to
// the next blank, standing after a blank or at the start of the text, when
// it spells a command. Only where a new object begins (literalPending), so
// never inside quotes, a complex number or a string, and only with a hook.
int commandWordAt(rirezi::ParseState& state, YYSTYPE* value) {
    if (state.mode != rirezi::PARSE_LINE || !state.commandHook || !state.literalPending) return 0;
    std::int32_t start = state.position;
    while (isBlank(state.input[start]))
        ++start;
    if (start > 0 && !isBlank(state.input[start - 1])) return 0;
    std::int32_t end = start;
    while (state.input[end] != '\0' && !isBlank(state.input[end]))
        ++end;
    const int code = rirezi::commandWordCode(
        std::string_view(state.input + start, static_cast<std::size_t>(end - start)));
    if (code == rirezi::NOT_A_COMMAND) return 0;
    state.tokenStart = start;
    state.position = end;
    value->token = code;
    return TOK_COMMAND;
}

} // namespace

// The first token is made up from the parse mode; the rest come from the
// lexer, whose heap texts the grammar then owns.
int yylex(YYSTYPE* value, rirezi::ParseState& state) {
    if (!state.startSent) {
        state.startSent = true;
        return state.mode == rirezi::PARSE_LINE ? TOK_START_LINE : TOK_START_EXPRESSION;
    }
    if (const int command = commandWordAt(state, value)) {
        state.literalStart = state.tokenStart;
        state.literalPending = false;
        state.lookahead = command;
        return command;
    }
    rirezi::LexValue lexed;
    const int token = rirezi::nextToken(state, lexed);
    if (state.literalPending) {
        state.literalStart = state.tokenStart;
        state.literalPending = false;
    }
    switch (token) {
    case TOK_NUMBER:
    case TOK_BINARY: value->number = lexed.number; break;
    case TOK_STRING:
    case TOK_NAME: value->text = new std::string(std::move(lexed.text)); break;
    default: break;
    }
    state.lookahead = token;
    return token;
}

// Bison says "syntax error" or, when its stacks would pass YYMAXDEPTH,
// "memory exhausted"; the hook hears the calculator's own words.
void yyerror(rirezi::ParseState& state, const char* message) {
    const bool exhausted = std::string_view(message) == "memory exhausted";
    if (!exhausted) ++state.errorCount;
    if (state.errorHook) state.errorHook(exhausted ? "parser stack overflow" : "parse error");
}

namespace rirezi {
namespace {

// An expression grew deeper than the walks over it may go: refused like
// the parser's own stack overflowing.
CalcObject* refuseTooDeep(ParseState& state) {
    state.overflow = true;
    if (state.errorHook) state.errorHook("parser stack overflow");
    return nullptr;
}

CalcObject* checkDepth(ParseState& state, AlgebraicPtr built) {
    if (tooDeep(*built)) return refuseTooDeep(state);
    return built.release();
}

bool push(ParseState& state, CalcObject* object, bool lookaheadRead) {
    ObjectPtr owned(object);
    if (!state.stack || !state.stack->push(std::move(owned))) {
        state.stackFull = true;
        return false;
    }
    if (lookaheadRead)
        state.literalStart = state.tokenStart;
    else
        state.literalPending = true;
    return true;
}

// A command word runs through the hook; the next literal begins after it,
// as after a push. A failed command ends the parse with the word unread.
bool runWord(ParseState& state, int code, bool lookaheadRead) {
    if (!state.commandHook(code)) {
        state.commandFailed = true;
        return false;
    }
    if (lookaheadRead)
        state.literalStart = state.tokenStart;
    else
        state.literalPending = true;
    return true;
}

// A quoted literal pushes the value of its expression. An expression that
// came down to a single leaf ('--A' is A again) is that leaf, as '5' is the
// real 5, so its text reads back as the same object.
CalcObject* quotedObject(CalcObject* value) {
    if (value->type != TYPE_ALGEBRAIC) return value;
    auto* top = static_cast<AlgebraicObject*>(value);
    if (top->kind() != OP_QUOTE || !top->right() || top->right()->type == TYPE_ALGEBRAIC) return value;
    std::unique_ptr<AlgebraicObject> owned(top);
    return owned->right()->duplicate().release(); // a leaf: a copy costs nothing
}

CalcObject* real(double value) { return new RealObject(value); }

CalcObject* complexNumber(double re, double im) { return new ComplexObject(re, im); }

CalcObject* binaryInteger(double value) { return new BinaryObject(binaryFromDouble(value)); }

CalcObject* stringLiteral(std::string* text) {
    std::unique_ptr<std::string> owned(text);
    return new StringObject(std::move(*owned));
}

CalcObject* nameLeaf(std::string* text) {
    std::unique_ptr<std::string> owned(text);
    return new NameObject(std::move(*owned));
}

// AND, OR and XOR where an object or an operand stands are plain names.
CalcObject* wordName(int token) { return new NameObject(keywordText(token)); }

CalcObject* binaryNode(ParseState& state, CalcObject* left, CalcObject* right, OperatorKind kind) {
    return checkDepth(state, buildBinary(ObjectPtr(left), ObjectPtr(right), kind));
}

CalcObject* negation(ParseState& state, CalcObject* operand) {
    return checkDepth(state, buildUnary(ObjectPtr(operand), OP_NEG));
}

CalcObject* call(ParseState& state, std::string* function, std::vector<ObjectPtr>* args) {
    std::unique_ptr<std::string> ownedName(function);
    std::unique_ptr<std::vector<ObjectPtr>> ownedArgs(args);
    return checkDepth(state, buildCall(std::move(*ownedName), std::move(*ownedArgs)));
}

std::vector<ObjectPtr>* firstArgument(CalcObject* arg) {
    auto* args = new std::vector<ObjectPtr>;
    args->emplace_back(arg);
    return args;
}

// The arguments hang from a chain of separator nodes as deep as the list
// is long, so a list longer than the depth limit is refused before it is
// built.
std::vector<ObjectPtr>* nextArgument(ParseState& state, std::vector<ObjectPtr>* args,
                                     CalcObject* arg) {
    std::unique_ptr<std::vector<ObjectPtr>> owned(args);
    owned->emplace_back(arg);
    if (owned->size() > MAX_EXPRESSION_DEPTH) {
        refuseTooDeep(state);
        return nullptr;
    }
    return owned.release();
}

void finish(ParseState& state, CalcObject* expression) { state.expression.reset(expression); }

// One parse of a fresh state from the start of state.input, in state.mode.
int runParse(ParseState& state) {
    const int result = yyparse(state);
    return state.overflow ? PARSE_OVERFLOW : result;
}

} // namespace

ParseOutcome parseLine(ObjectStack& stack, const std::string& text, ParseErrorHook errorHook,
                       CommandHook commandHook) {
    ParseState state;
    state.errorHook = std::move(errorHook);
    state.commandHook = std::move(commandHook);
    state.input = text.c_str();
    state.stack = &stack;
    state.mode = PARSE_LINE;
    const int result = runParse(state);
    return {result,         state.stackFull, state.commandFailed, state.literalStart,
            state.position, state.errorCount};
}

AlgebraicPtr fromText(const std::string& text) {
    ParseState state;
    state.mode = PARSE_EXPRESSION;
    state.input = text.c_str();
    if (runParse(state) != PARSE_OK || !state.expression) return nullptr;
    return quoteExpression(std::move(state.expression));
}

ObjectPtr symbolicFromText(const std::string& text) {
    AlgebraicPtr read = fromText(text);
    if (!read) return makeError();
    // The lines of the one more copy every symbolic result leaves; the
    // expression read is handed on itself.
    writeCopyLines(*read);
    return read;
}

} // namespace rirezi
