#pragma once
// A fresh calculator per test, with the engine settings reset and the
// diagnostic lines of expression copies captured instead of printed.

#include <gtest/gtest.h>

#include "engine/calculator.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi::testing {

class CalcTest : public ::testing::Test {
  protected:
    void SetUp() override { initCalculator(calc); }

    void pushReal(double v) { calc.stack.push(std::make_unique<RealObject>(v)); }
    void pushString(const char* s) { calc.stack.push(std::make_unique<StringObject>(s)); }
    std::string levelText(int n) const {
        const CalcObject* obj = calc.stack.level(n);
        return obj ? obj->toText() : "<none>";
    }
    const std::string& line(int i) const { return calc.displayLines[i]; }

    CapturedDiagnostics diagnostics;
    Calculator calc;
};

} // namespace rirezi::testing
