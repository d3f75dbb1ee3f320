#include "objects/algebraic_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "objects/diagnostics.h"
#include "objects/modes.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

struct OperatorInfo {
    OperatorKind kind;
    std::string_view text; // of a literal: ends in a zero
    int precedence;        // larger binds more tightly
};

// One row per operator kind, in enum order.
constexpr std::array<OperatorInfo, OPERATOR_KIND_COUNT> kOperators{{
    {OP_QUOTE, "", 0},   {OP_ADD, "+", 70},      {OP_SUB, "-", 70},     {OP_DIV, "/", 80},
    {OP_MUL, "*", 80},   {OP_EQUATION, "=", 10}, {OP_CALL, "f()", 100}, {OP_NEG, "-", 90},
    {OP_PLUS, "+", 90},  {OP_POW, "^", 95},      {OP_PAREN, "()", 100}, {OP_GT, ">", 60},
    {OP_LT, "<", 60},    {OP_GE, ">=", 60},      {OP_LE, "<=", 60},     {OP_NE, "!=", 50},
    {OP_EQ, "==", 50},   {OP_AND, " AND ", 30},  {OP_OR, " OR ", 20},   {OP_XOR, " XOR ", 25},
    {OP_ARGS, ";", 100},
}};

constexpr bool tableInEnumOrder() {
    for (std::size_t i = 0; i < kOperators.size(); ++i)
        if (kOperators[i].kind != i) return false;
    return true;
}
static_assert(tableInEnumOrder(), "operator table rows must follow OperatorKind");

const AlgebraicObject* asNode(const CalcObject* obj) {
    return obj && obj->type == TYPE_ALGEBRAIC ? static_cast<const AlgebraicObject*>(obj) : nullptr;
}

// Taking an operand: an expression contributes its root, anything else itself.
SharedObject takeOperand(ObjectPtr operand) {
    if (operand && operand->type == TYPE_ALGEBRAIC) {
        auto* top = static_cast<AlgebraicObject*>(operand.get());
        if (top->kind() == OP_QUOTE && top->right()) return top->releaseRight();
    }
    return operand;
}

// The top node of an expression handed over whole, taken to stand over a
// new root; null for any other object, which stays in `operand`.
AlgebraicPtr spareTop(ObjectPtr& operand) {
    if (!operand || operand->type != TYPE_ALGEBRAIC) return nullptr;
    auto* top = static_cast<AlgebraicObject*>(operand.get());
    if (top->kind() != OP_QUOTE || top->left() || !top->right()) return nullptr;
    operand.release();
    return AlgebraicPtr(top);
}

bool isNonAssociative(OperatorKind kind) {
    return kind == OP_SUB || kind == OP_DIV || (kind >= OP_GT && kind <= OP_EQ);
}

bool isRightAssociative(OperatorKind kind) { return kind == OP_POW || kind == OP_EQUATION; }

// The parenthesis rule: an operand that binds less tightly than its operator
// is wrapped. At equal precedence the operand on the side the parser would
// not group is wrapped as well, so that the text reads back as this tree:
// A-(B-C), A/(B*C), (A^B)^C. A negative number as the base of a power is
// wrapped too: -2^X would read back as -(2^X).
bool needsParens(const CalcObject* operand, OperatorKind kind, bool onLeft) {
    if (const AlgebraicObject* node = asNode(operand)) {
        int inner = operatorPrecedence(node->kind());
        int outer = operatorPrecedence(kind);
        if (inner < outer) return true;
        if (inner > outer) return false;
        return onLeft ? isRightAssociative(kind) : isNonAssociative(kind);
    }
    if (onLeft && kind == OP_POW && operand && operand->type == TYPE_REAL)
        return std::signbit(static_cast<const RealObject*>(operand)->value);
    return false;
}

SharedObject wrapIfNeeded(SharedObject operand, OperatorKind kind, bool onLeft) {
    if (!needsParens(operand.get(), kind, onLeft)) return operand;
    return std::make_shared<const AlgebraicObject>(OP_PAREN, nullptr, std::move(operand));
}

// The comparison and equation signs are not name terminators: a name runs on
// over "<", ">", "=" and "!", so 'A<B' would read back as one name. When the
// text left of such a sign ends in a name (or in INF or NAN, which are read
// as names first), a blank keeps the two apart: 'A <B', '2<B', 'X+1 =Y'.
bool endsInName(const CalcObject* obj) {
    while (obj) {
        switch (obj->type) {
        case TYPE_NAME: return true;
        case TYPE_REAL: {
            std::string text = obj->toText();
            return !text.empty() && text.back() >= 'A' && text.back() <= 'Z';
        }
        case TYPE_ALGEBRAIC: {
            auto* node = static_cast<const AlgebraicObject*>(obj);
            if (node->kind() == OP_PAREN || node->kind() == OP_CALL) return false;
            obj = node->right();
            break;
        }
        default: return false;
        }
    }
    return false;
}

bool isRelation(OperatorKind kind) {
    return kind == OP_EQUATION || (kind >= OP_GT && kind <= OP_EQ);
}

} // namespace

const char* operatorText(OperatorKind kind) {
    return kind < OPERATOR_KIND_COUNT ? kOperators[kind].text.data() : "";
}

int operatorPrecedence(OperatorKind kind) {
    return kind < OPERATOR_KIND_COUNT ? kOperators[kind].precedence : 0;
}

std::uint32_t expressionHeight(const CalcObject& obj) {
    const AlgebraicObject* node = asNode(&obj);
    return node ? node->height() : 0;
}

std::uint32_t expressionNodes(const CalcObject& obj) {
    const AlgebraicObject* node = asNode(&obj);
    return node ? node->nodes() : 1;
}

AlgebraicObject::AlgebraicObject(OperatorKind kind, SharedObject left, SharedObject right)
    : CalcObject(TYPE_ALGEBRAIC), left_(std::move(left)), right_(std::move(right)), kind_(kind) {
    countNodes();
}

void AlgebraicObject::countNodes() {
    std::uint32_t below = 0;
    nodes_ = 1;
    if (left_) {
        below = expressionHeight(*left_);
        nodes_ += expressionNodes(*left_);
    }
    if (right_) {
        below = std::max(below, expressionHeight(*right_));
        nodes_ += expressionNodes(*right_);
    }
    height_ = below + 1;
}

namespace {

// How a node of a kind reads: before, the first operand (`left`, when
// `hasFirst`), between, the second operand (`right`), after. Only prefix
// operators and brackets have a text before, and they have no first
// operand. A relation puts a blank before its sign when the text left of it
// ends in a name (see endsInName).
struct NodeForm {
    std::string_view before;
    bool hasFirst;
    std::string_view between;
    std::string_view after;
};

constexpr NodeForm formOfKind(OperatorKind kind) {
    switch (kind) {
    case OP_QUOTE: return {"'", false, "", "'"};
    case OP_NEG:
    case OP_PLUS: return {kOperators[kind].text, false, "", ""};
    case OP_PAREN: return {"(", false, "", ")"};
    case OP_CALL: return {"", true, "(", ")"};
    default: return {"", true, kOperators[kind].text, ""};
    }
}

constexpr std::array<NodeForm, OPERATOR_KIND_COUNT> kForms = [] {
    std::array<NodeForm, OPERATOR_KIND_COUNT> forms{};
    for (std::size_t i = 0; i < forms.size(); ++i)
        forms[i] = formOfKind(static_cast<OperatorKind>(i));
    return forms;
}();

const NodeForm& formOf(const AlgebraicObject& node) { return kForms[node.kind()]; }

inline bool gapBeforeSign(const AlgebraicObject& node) {
    return isRelation(node.kind()) && endsInName(node.left());
}

} // namespace

// The stack display asks for the text of every level it shows after each
// key, and a long expression is shown for many keys. A top node therefore
// keeps its text, together with the settings that the texts of its leaves
// depend on (objects/modes.h: reals follow the format and the digit
// count, binary integers the base); the text is built again when they
// differ. The tree under a top node never changes while it stays whole.
struct AlgebraicObject::KeptText {
    TextFormats formats;
    std::string text;

    bool current() const { return formats == currentTextFormats(); }
};

std::string AlgebraicObject::toText() const {
    if (kind_ != OP_QUOTE) return buildText();
    if (!text_ || !text_->current())
        text_ = std::make_unique<KeptText>(KeptText{currentTextFormats(), buildText()});
    return text_->text;
}

std::string AlgebraicObject::toTextTail(std::size_t count) const {
    if (kind_ == OP_QUOTE && text_ && text_->current()) {
        const std::string& whole = text_->text;
        return whole.size() > count ? whole.substr(whole.size() - count) : whole;
    }
    return buildTail(count);
}

SharedObject AlgebraicObject::releaseRight() {
    text_.reset();
    return std::move(right_);
}

void AlgebraicObject::takeRoot(SharedObject root) {
    text_.reset();
    right_ = std::move(root);
    countNodes();
}

ObjectPtr AlgebraicObject::sharingCopy() const {
    return std::make_unique<AlgebraicObject>(kind_, left_, right_);
}

// The text is built with an explicit work list rather than by recursion, so
// its cost is linear in the text and no depth can exhaust the C++ stack.
// The node being written and how far its form has come are kept at hand;
// the list holds the nodes above it, each waiting for an operand.
std::string AlgebraicObject::buildText() const {
    struct Frame {
        const AlgebraicObject* node;
        int step; // 0: nothing written yet, 1: first operand done, 2: second done
    };
    std::string out;
    out.reserve(4 * std::size_t{nodes_}); // a few characters a node; grows when not enough
    // Most pieces are one character: those go in without a copy call.
    auto put = [&out](std::string_view piece) {
        if (piece.size() == 1)
            out.push_back(piece.front());
        else if (!piece.empty())
            out += piece;
    };
    std::vector<Frame> above;
    above.reserve(height_);
    Frame at{this, 0};
    for (;;) {
        const NodeForm& form = formOf(*at.node);
        const CalcObject* next = nullptr;
        if (at.step == 0) {
            put(form.before);
            if (form.hasFirst) next = at.node->left();
        } else if (at.step == 1) {
            if (gapBeforeSign(*at.node)) out += ' ';
            put(form.between);
            next = at.node->right();
        } else {
            put(form.after);
            if (above.empty()) break;
            at = above.back();
            above.pop_back();
            continue;
        }
        ++at.step;
        if (!next) continue;
        if (next->type == TYPE_ALGEBRAIC) {
            above.push_back(at);
            at = {static_cast<const AlgebraicObject*>(next), 0};
        } else if (next->type == TYPE_NAME) {
            put(static_cast<const NameObject*>(next)->name()); // bare inside expressions
        } else {
            put(next->toText());
        }
    }
    return out;
}

// The end of the text, written from its last character backwards: the walk
// of buildText in reverse (after, second operand, between, blank, first
// operand, before), each piece put in back to front, until `count`
// characters are there. Only the nodes whose text reaches into those
// characters and the nodes above them are visited, so the stack display
// pays for what a line shows, not for the size of the expression.
std::string AlgebraicObject::buildTail(std::size_t count) const {
    struct Frame {
        const AlgebraicObject* node;
        int step; // 0: nothing written yet, 1: second operand done, 2: first done
    };
    std::string back; // the end of the text, last character first
    back.reserve(count + 1);
    auto put = [&back](std::string_view piece) { back.append(piece.rbegin(), piece.rend()); };
    std::vector<Frame> above;
    Frame at{this, 0};
    while (back.size() < count) {
        const NodeForm& form = formOf(*at.node);
        const CalcObject* next = nullptr;
        if (at.step == 0) {
            put(form.after);
            next = at.node->right();
        } else if (at.step == 1) {
            put(form.between);
            if (gapBeforeSign(*at.node)) back += ' ';
            if (form.hasFirst) next = at.node->left();
        } else {
            put(form.before);
            if (above.empty()) break;
            at = above.back();
            above.pop_back();
            continue;
        }
        ++at.step;
        if (!next) continue;
        if (next->type == TYPE_ALGEBRAIC) {
            above.push_back(at);
            at = {static_cast<const AlgebraicObject*>(next), 0};
        } else if (next->type == TYPE_NAME) {
            put(static_cast<const NameObject*>(next)->name()); // bare inside expressions
        } else {
            put(next->toText());
        }
    }
    if (back.size() > count) back.resize(count);
    std::reverse(back.begin(), back.end());
    return back;
}

AlgebraicObject::~AlgebraicObject() {
    // The chain of owners would delete one level per nested call: the
    // operator nodes below that nothing else holds are moved onto a list
    // first and deleted from there, each with no such node left under it.
    // A node some other expression also holds only loses this owner; the
    // last of its owners deletes it the same way.
    std::vector<SharedObject> pending;
    auto detach = [&pending](SharedObject& child) {
        if (child && child->type == TYPE_ALGEBRAIC && child.use_count() == 1)
            pending.push_back(std::move(child));
    };
    detach(left_);
    detach(right_);
    while (!pending.empty()) {
        SharedObject node = std::move(pending.back());
        pending.pop_back();
        // The list holds the only reference, so nothing sees the node change.
        auto* inner = const_cast<AlgebraicObject*>(static_cast<const AlgebraicObject*>(node.get()));
        detach(inner->left_);
        detach(inner->right_);
    }
}

namespace {

// A walk over a tree in the order of a copy, children first, left before
// right: it makes the copy when asked, and puts together and writes each
// node's diagnostic line while the lines are wanted. The copies and the
// texts of finished subtrees wait on their stacks for the parent, so each
// line is made from the texts its children just gave back and no subtree
// is walked twice. Once the lines are no longer wanted (the budget ran out
// on the way) no text is made for the rest of the walk.
class CopyWalk {
  public:
    explicit CopyWalk(bool makeCopy) : makeCopy_(makeCopy), lines_(diagnosticsWanted()) {}

    ObjectPtr run(const AlgebraicObject& root) {
        if (!makeCopy_ && !lines_) return nullptr;
        todo_.reserve(root.height());
        todo_.push_back({&root, 0});
        while (!todo_.empty()) {
            Frame& frame = todo_.back();
            if (frame.step < 2) {
                const CalcObject* child =
                    frame.step++ == 0 ? frame.node->left() : frame.node->right();
                visit(child); // may grow todo_: `frame` is not used again
                continue;
            }
            const AlgebraicObject* node = frame.node;
            todo_.pop_back();
            finish(*node, todo_.empty());
            if (!makeCopy_ && !lines_) return nullptr; // nothing left to do
        }
        return std::move(top_);
    }

  private:
    struct Frame {
        const AlgebraicObject* node;
        int step; // 0: left next, 1: right next, 2: both children done
    };

    template <class T>
    static T pop(std::vector<T>& stack) {
        T top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    void visit(const CalcObject* child) {
        if (child && child->type == TYPE_ALGEBRAIC) {
            todo_.push_back({static_cast<const AlgebraicObject*>(child), 0});
            return;
        }
        if (makeCopy_) copies_.push_back(child ? SharedObject(child->duplicate()) : nullptr);
        if (lines_) {
            LineText& text = texts_.emplace_back(); // as part of an expression: names bare
            if (child && child->type == TYPE_NAME)
                text.append(static_cast<const NameObject*>(child)->name());
            else if (child)
                text.append(child->toText());
        }
    }

    // The copy of the walk's root is the one the caller owns; the nodes
    // below it are made shared at once.
    void finish(const AlgebraicObject& node, bool isRoot) {
        if (makeCopy_) {
            SharedObject right = pop(copies_);
            SharedObject left = pop(copies_);
            if (isRoot)
                top_ = std::make_unique<AlgebraicObject>(node.kind(), std::move(left),
                                                         std::move(right));
            else
                copies_.push_back(std::make_shared<const AlgebraicObject>(
                    node.kind(), std::move(left), std::move(right)));
        }
        if (!lines_) return;
        if (!diagnosticsWanted()) {
            lines_ = false;
            texts_.clear();
            return;
        }
        LineText right = pop(texts_);
        LineText left = pop(texts_);
        writeDiagnosticLine(texts_.emplace_back(lineText(node, std::move(left), right)));
    }

    // The first operand's text is taken over as the start: a node with a
    // first operand has no text before it.
    static LineText lineText(const AlgebraicObject& node, LineText first, const LineText& second) {
        const NodeForm& form = formOf(node);
        LineText text;
        if (form.hasFirst)
            text = std::move(first);
        else
            text.append(form.before);
        if (gapBeforeSign(node)) text.append(" ");
        text.append(form.between);
        text.append(second);
        text.append(form.after);
        return text;
    }

    std::vector<Frame> todo_;
    std::vector<SharedObject> copies_;
    ObjectPtr top_;
    std::vector<LineText> texts_;
    bool makeCopy_;
    bool lines_;
};

} // namespace

ObjectPtr AlgebraicObject::duplicate() const { return CopyWalk(true).run(*this); }

void writeCopyLines(const CalcObject& obj) {
    if (obj.type != TYPE_ALGEBRAIC || !diagnosticsWanted()) return;
    CopyWalk(false).run(static_cast<const AlgebraicObject&>(obj));
}

AlgebraicPtr buildBinary(ObjectPtr left, ObjectPtr right, OperatorKind kind) {
    AlgebraicPtr top = spareTop(left);
    SharedObject l =
        wrapIfNeeded(top ? top->releaseRight() : takeOperand(std::move(left)), kind, true);
    SharedObject r = wrapIfNeeded(takeOperand(std::move(right)), kind, false);
    auto node = std::make_shared<const AlgebraicObject>(kind, std::move(l), std::move(r));
    if (!top) return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(node));
    top->takeRoot(std::move(node));
    return top;
}

AlgebraicPtr buildUnary(ObjectPtr operand, OperatorKind kind) {
    SharedObject x = takeOperand(std::move(operand));
    if (kind == OP_NEG) {
        if (const AlgebraicObject* node = asNode(x.get()); node && node->kind() == OP_NEG) {
            // The two negations cancel; brackets that only served the inner
            // minus go with it, so -(-(A+B)) shows 'A+B'. The nodes may be
            // shared: the new expression takes their operands, leaving them.
            SharedObject inner = node->sharedRight();
            if (const AlgebraicObject* paren = asNode(inner.get());
                paren && paren->kind() == OP_PAREN)
                inner = paren->sharedRight();
            return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(inner));
        }
    }
    if (const AlgebraicObject* node = asNode(x.get());
        node && operatorPrecedence(node->kind()) < operatorPrecedence(kind))
        x = std::make_shared<const AlgebraicObject>(OP_PAREN, nullptr, std::move(x));
    auto node = std::make_shared<const AlgebraicObject>(kind, nullptr, std::move(x));
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(node));
}

AlgebraicPtr buildCall(std::string name, std::vector<ObjectPtr> args) {
    SharedObject chain;
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        SharedObject arg = takeOperand(std::move(*it));
        chain = chain ? std::make_shared<const AlgebraicObject>(OP_ARGS, std::move(arg),
                                                                std::move(chain))
                      : std::move(arg);
    }
    auto call = std::make_shared<const AlgebraicObject>(
        OP_CALL, std::make_shared<const NameObject>(std::move(name)), std::move(chain));
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(call));
}

AlgebraicPtr quoteExpression(ObjectPtr value) {
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, takeOperand(std::move(value)));
}

// The copy itself would be thrown away at once: only its lines are made.
ObjectPtr finishSymbolic(AlgebraicPtr built) {
    if (tooDeep(*built)) return makeError();
    writeCopyLines(*built);
    return built;
}

} // namespace rirezi
