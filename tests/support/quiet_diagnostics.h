#pragma once
// For tests of objects: the engine settings start from their initial values
// and the diagnostic "CA -> " lines are captured instead of printed.

#include <gtest/gtest.h>
#include <sstream>

#include "engine/settings.h"
#include "objects/diagnostics.h"

namespace rirezi::testing {

class CapturedDiagnostics {
  public:
    CapturedDiagnostics() {
        resetEngineSettings();
        previous_ = setDiagnosticStream(&lines);
    }
    ~CapturedDiagnostics() {
        setDiagnosticStream(previous_);
        resetEngineSettings();
    }
    CapturedDiagnostics(const CapturedDiagnostics&) = delete;
    CapturedDiagnostics& operator=(const CapturedDiagnostics&) = delete;

    std::ostringstream lines;

  private:
    std::ostream* previous_ = nullptr;
};

class ObjectTest : public ::testing::Test {
  protected:
    CapturedDiagnostics diagnostics;
};

template <class Param>
class ObjectParamTest : public ::testing::TestWithParam<Param> {
  protected:
    CapturedDiagnostics diagnostics;
};

} // namespace rirezi::testing
