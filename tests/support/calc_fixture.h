#pragma once
// A fresh calculator per test, with the engine settings reset and the
// diagnostic lines of expression copies captured instead of printed.

#include <gtest/gtest.h>
#include <sstream>

#include "engine/calculator.h"
#include "engine/settings.h"
#include "objects/diagnostics.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"

namespace rirezi::testing {

class CalcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        initCalculator(calc);
        previous_ = setDiagnosticStream(&diagnostics);
    }
    void TearDown() override {
        setDiagnosticStream(previous_);
        resetEngineSettings();
    }

    void pushReal(double v) { calc.stack.push(std::make_unique<RealObject>(v)); }
    void pushString(const char* s) { calc.stack.push(std::make_unique<StringObject>(s)); }
    std::string levelText(int n) const {
        const CalcObject* obj = calc.stack.level(n);
        return obj ? obj->toText() : "<none>";
    }
    const std::string& line(int i) const { return calc.displayLines[i]; }

    Calculator calc;
    std::ostringstream diagnostics;

  private:
    std::ostream* previous_ = nullptr;
};

} // namespace rirezi::testing
