// The diagnostic lines of expression copies: their order and form, texts cut
// at the limit, the budget of one run, nothing built when they go nowhere,
// and the buffer they wait in.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/real_object.h"
#include "tests/support/counting_stream.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi {
namespace {

ObjectPtr name(const std::string& n) { return std::make_unique<NameObject>(n); }
ObjectPtr num(double v) { return std::make_unique<RealObject>(v); }
ObjectPtr bin(ObjectPtr l, OperatorKind k, ObjectPtr r) {
    return buildBinary(std::move(l), std::move(r), k);
}

// X0+X1+...: the text passes the limit after about 250 terms.
ObjectPtr leftSum(int terms) {
    ObjectPtr expr = name("X0");
    for (int i = 1; i < terms; ++i)
        expr = bin(std::move(expr), OP_ADD, name("X" + std::to_string(i)));
    return expr;
}

// X0^X1^...^Xn, grouped from the right: the long text is the right operand.
ObjectPtr rightPower(int terms) {
    ObjectPtr expr = name("X" + std::to_string(terms - 1));
    for (int i = terms - 2; i >= 0; --i)
        expr = bin(name("X" + std::to_string(i)), OP_POW, std::move(expr));
    return expr;
}

// SIN(SIN(...(A<B)...)): brackets after the text, and a relation's blank.
ObjectPtr nestedCalls(int depth) {
    ObjectPtr expr = bin(name("A"), OP_LT, name("B"));
    for (int i = 0; i < depth; ++i) {
        std::vector<ObjectPtr> args;
        args.push_back(std::move(expr));
        expr = buildCall("SIN", std::move(args));
    }
    return expr;
}

// What a line holds for a text: the text itself, or its first
// DIAGNOSTIC_TEXT_LIMIT characters and the cut mark.
std::string lineFor(const std::string& text) {
    if (text.size() <= DIAGNOSTIC_TEXT_LIMIT) return "CA -> " + text + "\n";
    return "CA -> " + text.substr(0, DIAGNOSTIC_TEXT_LIMIT) + std::string(DIAGNOSTIC_CUT_MARK) +
           "\n";
}

// The lines a copy must write, children first, left before right, each
// from the node's own text (toText of an inner node is its bare text).
std::string expectedLines(const CalcObject& root) {
    std::string lines;
    struct Frame {
        const AlgebraicObject* node;
        bool childrenDone;
    };
    std::vector<Frame> todo{{static_cast<const AlgebraicObject*>(&root), false}};
    while (!todo.empty()) {
        Frame frame = todo.back();
        todo.pop_back();
        if (frame.childrenDone) {
            lines += lineFor(frame.node->toText());
            continue;
        }
        todo.push_back({frame.node, true});
        for (const CalcObject* child : {frame.node->right(), frame.node->left()})
            if (child && child->type == TYPE_ALGEBRAIC)
                todo.push_back({static_cast<const AlgebraicObject*>(child), false});
    }
    return lines;
}

// A leaf that counts how often its text is asked for: the texts of the
// lines are built from the leaves up.
class CountingLeaf final : public CalcObject {
  public:
    explicit CountingLeaf(int& count) : CalcObject(TYPE_STRING), count_(count) {}
    std::string toText() const override {
        ++count_;
        return "Q";
    }
    ObjectPtr duplicate() const override { return std::make_unique<CountingLeaf>(count_); }

  private:
    int& count_;
};

ObjectPtr countingSum(int& count, int terms) {
    ObjectPtr expr = std::make_unique<CountingLeaf>(count);
    for (int i = 1; i < terms; ++i)
        expr = bin(std::move(expr), OP_ADD, std::make_unique<CountingLeaf>(count));
    return expr;
}

// Points the lines at a stream of the test for one scope.
class LinesTo {
  public:
    explicit LinesTo(std::ostream& stream) : previous_(setDiagnosticStream(&stream)) {}
    ~LinesTo() { setDiagnosticStream(previous_); }
    LinesTo(const LinesTo&) = delete;
    LinesTo& operator=(const LinesTo&) = delete;

  private:
    std::ostream* previous_;
};

using DiagnosticsTest = testing::ObjectTest;

TEST_F(DiagnosticsTest, LinesKeepTheirOrderAndFormAndLongTextsAreCut) {
    struct Row {
        const char* name;
        ObjectPtr expr;
    };
    Row rows[] = {
        {"short", bin(name("A"), OP_ADD, bin(name("B"), OP_MUL, name("C")))},
        {"longLeftOperand", leftSum(400)},
        {"longRightOperand", rightPower(400)},
        {"longInsideBrackets", nestedCalls(300)},
        {"longNameLeaf", buildUnary(name(std::string(3000, 'N')), OP_NEG)},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        diagnostics.lines.str("");
        ObjectPtr copy = row.expr->duplicate();
        EXPECT_EQ(diagnostics.lines.str(), expectedLines(*row.expr));
        EXPECT_EQ(copy->toText(), row.expr->toText()) << "the copy itself is whole";
    }
}

TEST_F(DiagnosticsTest, ATextOfExactlyTheLimitIsNotCut) {
    // '-N...N': the negation's text is the name and one sign.
    struct Row {
        std::size_t nameLength;
        bool negationCut;
    } rows[] = {{DIAGNOSTIC_TEXT_LIMIT - 2, false},
                {DIAGNOSTIC_TEXT_LIMIT - 1, false},
                {DIAGNOSTIC_TEXT_LIMIT, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nameLength);
        const std::string longName(row.nameLength, 'N');
        ObjectPtr expr = buildUnary(name(longName), OP_NEG);
        diagnostics.lines.str("");
        expr->duplicate();
        const std::string negation = "-" + longName;
        const std::string top = "'" + negation + "'";
        const std::string cut(DIAGNOSTIC_CUT_MARK);
        EXPECT_EQ(diagnostics.lines.str(),
                  "CA -> " + (row.negationCut ? negation.substr(0, 1000) + cut : negation) +
                      "\nCA -> " + top.substr(0, 1000) + (top.size() > 1000 ? cut : "") + "\n");
    }
}

TEST_F(DiagnosticsTest, AfterTheBudgetOneLastLineAndThenNothing) {
    const std::string leftOut(DIAGNOSTIC_LEFT_OUT.substr(0, DIAGNOSTIC_LEFT_OUT.size() - 1));
    testing::CountingStream counted(leftOut);
    LinesTo to(counted);
    // About 10 MB of lines per copy, every line but the shortest cut.
    ObjectPtr expr = leftSum(5000);
    int copies = 0;
    for (; copies < 20 && counted.watchedLines() == 0; ++copies) {
        expr->duplicate();
        flushDiagnostics();
    }
    EXPECT_GT(copies, 5);
    EXPECT_LT(copies, 20);
    EXPECT_EQ(counted.lastLine(), leftOut);
    EXPECT_LE(counted.bytes(), DIAGNOSTIC_BUDGET + DIAGNOSTIC_LEFT_OUT.size());
    EXPECT_GT(counted.bytes(), DIAGNOSTIC_BUDGET - 2000) << "the budget is used up first";
    EXPECT_EQ(counted.longestLine(), 6 + DIAGNOSTIC_TEXT_LIMIT + DIAGNOSTIC_CUT_MARK.size());
    EXPECT_EQ(counted.openBytes(), 0u);

    // Spent for the rest of the run: copies write nothing more.
    const std::size_t bytes = counted.bytes();
    EXPECT_FALSE(diagnosticsWanted());
    expr->duplicate();
    flushDiagnostics();
    EXPECT_EQ(counted.bytes(), bytes);
    EXPECT_EQ(counted.watchedLines(), 1u);

    resetDiagnosticBudget();
    bin(name("A"), OP_ADD, name("B"))->duplicate();
    flushDiagnostics();
    EXPECT_EQ(counted.lastLine(), "CA -> 'A+B'");
}

TEST_F(DiagnosticsTest, NoTextIsBuiltWhenTheLinesGoNowhere) {
    int texts = 0;
    ObjectPtr expr = countingSum(texts, 50);
    struct Row {
        const char* name;
        void (*prepare)();
        bool built;
    } rows[] = {
        {"captured", [] {}, true},
        {"discarded", [] { discardDiagnostics(); }, false},
        {"budgetSpent",
         [] {
             LineText text;
             text.append(std::string(DIAGNOSTIC_TEXT_LIMIT, 'T'));
             while (diagnosticsWanted())
                 writeDiagnosticLine(text);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::CountingStream counted;
        LinesTo to(counted);
        resetDiagnosticBudget();
        row.prepare();
        texts = 0;
        ObjectPtr copy = expr->duplicate();
        EXPECT_EQ(texts > 0, row.built);
        EXPECT_EQ(expressionNodes(*copy), expressionNodes(*expr));
    }
}

TEST_F(DiagnosticsTest, RestoringTheStreamOfADiscardedRunDiscardsAgain) {
    int texts = 0;
    ObjectPtr expr = countingSum(texts, 3);
    std::ostringstream elsewhere;
    LinesTo to(elsewhere);
    discardDiagnostics();
    std::ostream* discarded = setDiagnosticStream(&elsewhere);
    expr->duplicate();
    EXPECT_GT(texts, 0);
    setDiagnosticStream(discarded);
    texts = 0;
    expr->duplicate();
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(setDiagnosticStream(&elsewhere), discarded);
    flushDiagnostics();
    EXPECT_EQ(elsewhere.str(), "CA -> Q+Q\nCA -> Q+Q+Q\nCA -> 'Q+Q+Q'\n");
}

TEST_F(DiagnosticsTest, LinesWaitInABufferUntilFlushed) {
    std::ostringstream target, next;
    LinesTo to(target);
    ObjectPtr expr = bin(name("X"), OP_ADD, num(1));
    expr->duplicate();
    EXPECT_EQ(target.str(), "");
    flushDiagnostics();
    EXPECT_EQ(target.str(), "CA -> X+1\nCA -> 'X+1'\n");

    // Changing the stream first writes out what the old one is owed.
    expr->duplicate();
    setDiagnosticStream(&next);
    EXPECT_EQ(target.str(), "CA -> X+1\nCA -> 'X+1'\nCA -> X+1\nCA -> 'X+1'\n");
    EXPECT_EQ(next.str(), "");
}

TEST_F(DiagnosticsTest, AFullBufferIsWrittenWithoutWaiting) {
    testing::CountingStream counted;
    LinesTo to(counted);
    ObjectPtr expr = leftSum(2000); // about 3 MB of lines
    expr->duplicate();
    EXPECT_GT(counted.bytes(), DIAGNOSTIC_BUFFER_LIMIT);
    EXPECT_EQ(counted.openBytes(), 0u) << "only whole lines";
    const std::size_t early = counted.bytes();
    flushDiagnostics();
    EXPECT_LE(counted.bytes() - early, DIAGNOSTIC_BUFFER_LIMIT + 1010) << "the buffer stays small";
}

} // namespace
} // namespace rirezi
