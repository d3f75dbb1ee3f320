// The stack's pictures: what the undo history keeps of the stack and the
// variables. A picture stays as it was taken whatever the array does next,
// gives back the very objects with their numbers, and costs no copy.
#include "engine/calculator.h"
#include "objects/algebraic_object.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using ObjectArrayTest = testing::CalcTest;

ObjectPtr real(double v) { return std::make_unique<RealObject>(v); }

// The same objects on the same levels as in the picture.
bool holds(const ObjectArray& array, const ObjectArray::Picture& picture) {
    const ObjectArray::Levels& now = array.levels();
    return picture->count == now.count && now.sameOldest(*picture) == now.count;
}

TEST_F(ObjectArrayTest, APictureStaysAsTakenAndComesBackWithItsNumbers) {
    ObjectStack stack;
    for (double v : {1.0, 2.0, 3.0})
        stack.push(real(v));
    const ObjectArray::Picture picture = stack.picture();
    const CalcObject* top = stack.level(1);
    const std::uint64_t topSerial = stack.serial(1), bottomSerial = stack.serial(3);

    struct Change {
        const char* name;
        void (*change)(ObjectStack&);
    };
    const Change changes[] = {
        {"push", [](ObjectStack& s) { s.push(real(4)); }},
        {"pop", [](ObjectStack& s) { s.pop(); }},
        {"swap", [](ObjectStack& s) { s.swapTop(); }},
        {"remove", [](ObjectStack& s) { s.remove(2); }},
        {"clear", [](ObjectStack& s) { s.clear(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.change(stack);
        EXPECT_FALSE(holds(stack, picture));
        ASSERT_EQ(picture->count, 3);
        stack.restore(picture);
        EXPECT_TRUE(holds(stack, picture));
        EXPECT_EQ(stack.depth(), 3);
        EXPECT_EQ(stack.level(1), top) << "the very object";
        EXPECT_EQ(stack.serial(1), topSerial);
        EXPECT_EQ(stack.serial(3), bottomSerial);
    }
    // After a restore new objects get new numbers, never one of the picture's.
    stack.push(real(5));
    EXPECT_GT(stack.serial(1), topSerial);
    for (int n = 2; n <= 4; ++n)
        EXPECT_NE(stack.serial(1), stack.serial(n));
}

// Popping an object a picture still holds gives a copy of its own that
// shares the expression's tree (no copy's lines are written); one nothing
// else holds comes off as itself.
TEST_F(ObjectArrayTest, PoppingASharedObjectCopiesNothingLarge) {
    ObjectStack stack;
    stack.push(buildBinary(std::make_unique<NameObject>("A"), real(2), OP_ADD));
    const CalcObject* held = stack.level(1);
    const CalcObject* root = static_cast<const AlgebraicObject*>(held)->right();
    {
        const ObjectArray::Picture picture = stack.picture();
        diagnostics.lines.str("");
        ObjectPtr copy = stack.pop();
        EXPECT_NE(copy.get(), held);
        EXPECT_EQ(static_cast<const AlgebraicObject&>(*copy).right(), root);
        EXPECT_EQ(copy->toText(), "'A+2'");
        EXPECT_EQ(diagnostics.lines.str(), "");
        stack.restore(picture);
    }
    ObjectPtr self = stack.pop();
    EXPECT_EQ(self.get(), held);
}

} // namespace
} // namespace rirezi
