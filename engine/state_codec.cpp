#include "engine/state_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"

namespace rirezi {

namespace {

// The tag byte of each kind of object in the file; TAG_NODE is an operator
// node inside an expression.
enum Tag : std::uint8_t {
    TAG_REAL = 1,
    TAG_COMPLEX = 2,
    TAG_STRING = 3,
    TAG_NAME = 4,
    TAG_BINARY = 5,
    TAG_EXPRESSION = 6,
    TAG_NODE = 7,
};

// Which operands an operator node has.
constexpr std::uint8_t FIRST_OPERAND = 1;
constexpr std::uint8_t SECOND_OPERAND = 2;
constexpr std::uint8_t BOTH_OPERANDS = FIRST_OPERAND | SECOND_OPERAND;

// Binary integers are 32-bit words (objects/simple_objects.h).
constexpr std::uint8_t BINARY_WORD_SIZE = 32;

// The CRC-32 tables for eight bytes at a time: table k gives the sum of a
// byte followed by k zero bytes.
constexpr std::array<std::array<std::uint32_t, 256>, 8> CRC_TABLES = [] {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    return tables;
}();

// ---- writing ----

class Writer {
  public:
    void u8(std::uint8_t v) { out.push_back(char(v)); }
    void u32(std::uint32_t v) { little(v, 4); }
    void u64(std::uint64_t v) { little(v, 8); }
    void real(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
    void bytes(std::string_view text) {
        u32(std::uint32_t(text.size()));
        out.append(text);
    }

    std::string out;

  private:
    void little(std::uint64_t v, int count) {
        char piece[8];
        for (int i = 0; i < count; ++i)
            piece[i] = char(v >> (8 * i));
        out.append(piece, std::size_t(count));
    }
};

// A real, complex, string, name or binary object; false for any other.
bool writeLeaf(Writer& w, const CalcObject& obj) {
    switch (obj.type) {
    case TYPE_REAL:
        w.u8(TAG_REAL);
        w.real(static_cast<const RealObject&>(obj).value);
        return true;
    case TYPE_COMPLEX: {
        const auto& z = static_cast<const ComplexObject&>(obj);
        w.u8(TAG_COMPLEX);
        w.real(z.re);
        w.real(z.im);
        return true;
    }
    case TYPE_STRING:
        w.u8(TAG_STRING);
        w.bytes(static_cast<const StringObject&>(obj).text);
        return true;
    case TYPE_NAME:
        w.u8(TAG_NAME);
        w.bytes(static_cast<const NameObject&>(obj).name());
        return true;
    case TYPE_BINARY:
        w.u8(TAG_BINARY);
        w.u8(BINARY_WORD_SIZE);
        w.u64(static_cast<const BinaryObject&>(obj).value);
        return true;
    default: return false;
    }
}

std::uint8_t operandsOf(const AlgebraicObject& node) {
    return std::uint8_t((node.left() ? FIRST_OPERAND : 0) | (node.right() ? SECOND_OPERAND : 0));
}

// The expression under the quotes of a top node, in postorder, with a work
// list of its own (no recursion, whatever the depth).
void writeExpression(Writer& w, const AlgebraicObject& top) {
    const CalcObject* root = top.kind() == OP_QUOTE ? top.right() : &top;
    w.u8(TAG_EXPRESSION);
    if (!root) { // never made by the program: an empty record list, refused on reading
        w.u32(0);
        return;
    }
    w.u32(expressionNodes(*root));
    if (root->type != TYPE_ALGEBRAIC) {
        writeLeaf(w, *root);
        return;
    }
    struct Frame {
        const AlgebraicObject* node;
        int step; // 0: first operand next, 1: second next, 2: the node itself
    };
    std::vector<Frame> todo;
    todo.reserve(expressionHeight(*root));
    todo.push_back({static_cast<const AlgebraicObject*>(root), 0});
    while (!todo.empty()) {
        Frame& frame = todo.back();
        if (frame.step < 2) {
            const CalcObject* operand =
                frame.step++ == 0 ? frame.node->left() : frame.node->right();
            if (!operand) continue;
            if (operand->type == TYPE_ALGEBRAIC)
                todo.push_back(
                    {static_cast<const AlgebraicObject*>(operand), 0}); // `frame` is done with
            else
                writeLeaf(w, *operand);
            continue;
        }
        const AlgebraicObject& node = *frame.node;
        todo.pop_back();
        w.u8(TAG_NODE);
        w.u8(node.kind());
        w.u8(operandsOf(node));
    }
}

void writeObject(Writer& w, const CalcObject& obj) {
    if (obj.type == TYPE_ALGEBRAIC)
        writeExpression(w, static_cast<const AlgebraicObject&>(obj));
    else
        writeLeaf(w, obj);
}

// The objects a stack or variables list holds that the file can hold: the
// stack never holds anything else, nor the variables list other than named
// values.
bool writable(const CalcObject* obj) { return obj && obj->type != TYPE_ERROR; }

const NameObject* variableEntry(const CalcObject* obj) {
    if (!obj || obj->type != TYPE_NAME) return nullptr;
    const auto* entry = static_cast<const NameObject*>(obj);
    return writable(entry->value()) ? entry : nullptr;
}

// While the editor edits level 1 (engine/entry.h), the object it took and
// the text it gave the command line are kept aside; until that text
// changes, the state written is the one before the edit: the very object
// back on level 1, the line closed. So a kill while the editor is open
// loses the edit, never a digit of the object.
const CalcObject* takenForEdit(const Calculator& calc, StateParts parts) {
    const CalcObject* taken = calc.editTaken.object.get();
    if (parts != StateParts::All || !taken || !writable(taken) || !calc.entryActive ||
        calc.commandLine != calc.editTaken.text || calc.stack.full())
        return nullptr;
    return taken;
}

void writeLine(Writer& w, const Calculator& calc, StateParts parts) {
    const bool open = parts == StateParts::All && calc.entryActive && !takenForEdit(calc, parts);
    w.u8(open ? 1 : 0);
    if (!open) return;
    const auto cursor =
        std::min<std::size_t>(std::size_t(std::max(calc.cursor, 0)), calc.commandLine.size());
    w.u8(calc.inQuote ? 1 : 0);
    w.u32(std::uint32_t(cursor));
    w.bytes(calc.commandLine);
}

// The bytes of the object at each level kept, the deepest first, taken
// from `cached` by the level's serial where they are there; `cached` then
// holds the bytes of these objects alone.
// `above`, when given, is written after them as one more level.
template <class Encode>
void writeLevels(Writer& w, const ObjectArray& objects, bool kept, EncodedObjects* cached,
                 Encode encode, const CalcObject* above = nullptr) {
    std::vector<int> levels;
    if (kept)
        for (int level = objects.depth(); level >= 1; --level)
            if (encode(nullptr, objects.level(level))) levels.push_back(level);
    w.u32(std::uint32_t(levels.size() + (above ? 1 : 0)));
    EncodedObjects now;
    for (const int level : levels) {
        const std::uint64_t serial = objects.serial(level);
        if (cached) {
            if (auto it = cached->find(serial); it != cached->end()) {
                w.out += it->second;
                now.emplace(serial, std::move(it->second));
                continue;
            }
        }
        Writer piece;
        encode(&piece, objects.level(level));
        w.out += piece.out;
        if (cached) now.emplace(serial, std::move(piece.out));
    }
    if (above) encode(&w, above);
    if (cached) *cached = std::move(now);
}

// A level of the stack: the object. Without a writer, whether it is one
// the file can hold.
bool encodeLevel(Writer* w, const CalcObject* obj) {
    if (!writable(obj)) return false;
    if (w) writeObject(*w, *obj);
    return true;
}

// An entry of the variables list: its name, then its value.
bool encodeEntry(Writer* w, const CalcObject* obj) {
    const NameObject* entry = variableEntry(obj);
    if (!entry) return false;
    if (w) {
        w->bytes(entry->name());
        writeObject(*w, *entry->value());
    }
    return true;
}

// ---- reading ----

class Reader {
  public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool u8(std::uint8_t& v) {
        if (rest_.empty()) return false;
        v = std::uint8_t(rest_.front());
        rest_.remove_prefix(1);
        return true;
    }
    bool flag(bool& v) {
        std::uint8_t byte = 0;
        if (!u8(byte) || byte > 1) return false;
        v = byte == 1;
        return true;
    }
    bool u32(std::uint32_t& v) {
        std::uint64_t wide = 0;
        if (!little(wide, 4)) return false;
        v = std::uint32_t(wide);
        return true;
    }
    bool u64(std::uint64_t& v) { return little(v, 8); }
    bool real(double& v) {
        std::uint64_t bits = 0;
        if (!u64(bits)) return false;
        v = std::bit_cast<double>(bits);
        return true;
    }
    bool bytes(std::string& text) {
        std::uint32_t size = 0;
        if (!u32(size) || size > rest_.size()) return false;
        text.assign(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return true;
    }
    std::size_t left() const { return rest_.size(); }

  private:
    bool little(std::uint64_t& v, int count) {
        if (rest_.size() < std::size_t(count)) return false;
        v = 0;
        for (int i = 0; i < count; ++i)
            v |= std::uint64_t(std::uint8_t(rest_[std::size_t(i)])) << (8 * i);
        rest_.remove_prefix(std::size_t(count));
        return true;
    }

    std::string_view rest_;
};

// The leaf of tag `tag`: strings only outside expressions. Null when the
// bytes do not make one.
ObjectPtr readLeaf(Reader& r, std::uint8_t tag, bool inExpression) {
    switch (tag) {
    case TAG_REAL: {
        double v = 0;
        if (!r.real(v)) return nullptr;
        return std::make_unique<RealObject>(v);
    }
    case TAG_COMPLEX: {
        double re = 0, im = 0;
        if (!r.real(re) || !r.real(im)) return nullptr;
        return std::make_unique<ComplexObject>(re, im);
    }
    case TAG_STRING: {
        std::string text;
        if (inExpression || !r.bytes(text)) return nullptr;
        return std::make_unique<StringObject>(std::move(text));
    }
    case TAG_NAME: {
        std::string name;
        if (!r.bytes(name)) return nullptr;
        return std::make_unique<NameObject>(std::move(name));
    }
    case TAG_BINARY: {
        std::uint8_t wordSize = 0;
        std::uint64_t value = 0;
        if (!r.u8(wordSize) || wordSize != BINARY_WORD_SIZE || !r.u64(value) ||
            value >> BINARY_WORD_SIZE != 0)
            return nullptr;
        return std::make_unique<BinaryObject>(std::uint32_t(value));
    }
    default: return nullptr;
    }
}

bool isPrefix(OperatorKind kind) { return kind == OP_NEG || kind == OP_PLUS || kind == OP_PAREN; }

// An operand on the reader's work list: the object, and whether it is an
// argument separator (allowed only as the second operand of a call or of
// another separator).
struct Operand {
    ObjectPtr object;
    bool separator = false;
};

bool isArgs(const Operand& operand) { return operand.separator; }

// Whether a node of `kind` may have these operands, as the program's own
// builders make them.
bool operandsFit(OperatorKind kind, const Operand* first, const Operand* second) {
    if (kind == OP_QUOTE || kind >= OPERATOR_KIND_COUNT) return false;
    if (isPrefix(kind)) return !first && second && !isArgs(*second);
    if (kind == OP_CALL) return first && first->object->type == TYPE_NAME && !isArgs(*first);
    if (!first || !second || isArgs(*first)) return false;
    return kind == OP_ARGS || !isArgs(*second);
}

// One operator node from the records read so far; false when the node
// does not fit the form the program makes, or goes beyond the depth limit
// (the top node will stand above it).
bool readNode(Reader& r, std::vector<Operand>& work) {
    std::uint8_t kindByte = 0, operands = 0;
    if (!r.u8(kindByte) || !r.u8(operands) || operands == 0 || operands > BOTH_OPERANDS)
        return false;
    const std::size_t needed =
        (operands & FIRST_OPERAND ? 1 : 0) + (operands & SECOND_OPERAND ? 1 : 0);
    if (work.size() < needed) return false;
    Operand* second = operands & SECOND_OPERAND ? &work[work.size() - 1] : nullptr;
    Operand* first = operands & FIRST_OPERAND ? &work[work.size() - needed] : nullptr;
    const auto kind = OperatorKind(kindByte);
    if (kind >= OPERATOR_KIND_COUNT || !operandsFit(kind, first, second)) return false;
    auto node = std::make_unique<AlgebraicObject>(kind, first ? std::move(first->object) : nullptr,
                                                  second ? std::move(second->object) : nullptr);
    work.resize(work.size() - needed);
    if (node->height() >= MAX_EXPRESSION_DEPTH) return false;
    work.push_back({std::move(node), kind == OP_ARGS});
    return true;
}

ObjectPtr readExpression(Reader& r) {
    std::uint32_t count = 0;
    // Each record takes at least one byte.
    if (!r.u32(count) || count == 0 || count >= MAX_EXPRESSION_NODES || count > r.left())
        return nullptr;
    std::vector<Operand> work;
    work.reserve(std::min<std::size_t>(count, 1024));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t tag = 0;
        if (!r.u8(tag)) return nullptr;
        if (tag == TAG_NODE) {
            if (!readNode(r, work)) return nullptr;
            continue;
        }
        ObjectPtr leaf = readLeaf(r, tag, true);
        if (!leaf) return nullptr;
        work.push_back({std::move(leaf), false});
    }
    if (work.size() != 1 || isArgs(work.front())) return nullptr;
    auto top = std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(work.front().object));
    if (tooDeep(*top)) return nullptr;
    return top;
}

ObjectPtr readObject(Reader& r) {
    std::uint8_t tag = 0;
    if (!r.u8(tag)) return nullptr;
    if (tag == TAG_EXPRESSION) return readExpression(r);
    return readLeaf(r, tag, false);
}

bool readLine(Reader& r, SavedLine& line) {
    if (!r.flag(line.open)) return false;
    if (!line.open) return true;
    std::uint32_t cursor = 0;
    if (!r.flag(line.inQuote) || !r.u32(cursor) || !r.bytes(line.text)) return false;
    if (cursor > line.text.size()) return false;
    line.cursor = std::int32_t(cursor);
    return true;
}

bool readCount(Reader& r, std::uint32_t& count) {
    return r.u32(count) && count <= std::uint32_t(STACK_CAPACITY);
}

bool readStack(Reader& r, std::vector<ObjectPtr>& stack) {
    std::uint32_t depth = 0;
    if (!readCount(r, depth)) return false;
    for (std::uint32_t i = 0; i < depth; ++i) {
        ObjectPtr obj = readObject(r);
        if (!obj) return false;
        stack.push_back(std::move(obj));
    }
    return true;
}

bool nameTaken(const std::vector<ObjectPtr>& entries, const std::string& name) {
    return std::any_of(entries.begin(), entries.end(), [&name](const ObjectPtr& entry) {
        return static_cast<const NameObject&>(*entry).name() == name;
    });
}

bool readVariables(Reader& r, std::vector<ObjectPtr>& variables) {
    std::uint32_t count = 0;
    if (!readCount(r, count)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!r.bytes(name) || nameTaken(variables, name)) return false;
        ObjectPtr value = readObject(r);
        if (!value) return false;
        variables.push_back(std::make_unique<NameObject>(std::move(name), std::move(value)));
    }
    return true;
}

std::uint32_t storedChecksum(std::string_view tail) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(std::uint8_t(tail[std::size_t(i)])) << (8 * i);
    return v;
}

StateDecodeProblem readBody(std::string_view body, SavedState& state) {
    Reader r(body);
    if (!readLine(r, state.line) || !readStack(r, state.stack) ||
        !readVariables(r, state.variables) || r.left() != 0)
        return StateDecodeProblem::Damaged;
    return StateDecodeProblem::None;
}

} // namespace

std::uint32_t stateChecksum(std::string_view bytes) {
    const auto& t = CRC_TABLES;
    const auto at = [&bytes](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[i])); };
    std::uint32_t c = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t low = c ^ (at(i) | at(i + 1) << 8 | at(i + 2) << 16 | at(i + 3) << 24);
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
            t[4][low >> 24] ^ t[3][at(i + 4)] ^ t[2][at(i + 5)] ^ t[1][at(i + 6)] ^ t[0][at(i + 7)];
    }
    for (; i < bytes.size(); ++i)
        c = t[0][(c ^ at(i)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string encodeState(const Calculator& calc, StateParts parts, StateEncodingCache* cache) {
    Writer w;
    w.out.append(STATE_FILE_MARK);
    w.u32(STATE_FORMAT_VERSION);
    writeLine(w, calc, parts);
    writeLevels(w, calc.stack, parts == StateParts::All, cache ? &cache->stack : nullptr,
                encodeLevel, takenForEdit(calc, parts));
    writeLevels(w, calc.variables, true, cache ? &cache->variables : nullptr, encodeEntry);
    w.u32(stateChecksum(w.out));
    return std::move(w.out);
}

StateDecodeProblem decodeState(std::string_view bytes, SavedState& state) {
    state = {};
    constexpr std::size_t VERSION_END = STATE_FILE_MARK.size() + 4;
    if (bytes.size() < VERSION_END + 4 || !bytes.starts_with(STATE_FILE_MARK))
        return StateDecodeProblem::Damaged;
    Reader header(bytes.substr(STATE_FILE_MARK.size(), 4));
    std::uint32_t version = 0;
    header.u32(version);
    if (version > STATE_FORMAT_VERSION) return StateDecodeProblem::NewerVersion;
    if (version == 0) return StateDecodeProblem::Damaged;
    const std::string_view checked = bytes.substr(0, bytes.size() - 4);
    if (stateChecksum(checked) != storedChecksum(bytes.substr(bytes.size() - 4)))
        return StateDecodeProblem::Damaged;
    const StateDecodeProblem problem = readBody(checked.substr(VERSION_END), state);
    if (problem != StateDecodeProblem::None) state = {};
    return problem;
}

} // namespace rirezi
