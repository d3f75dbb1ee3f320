#pragma once
// For tests of objects: the engine settings start from their initial values
// and the diagnostic "CA -> " lines are captured instead of printed, each
// test with the whole budget of lines.

#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/settings.h"
#include "objects/diagnostics.h"

namespace rirezi::testing {

// The captured lines. The lines are queued before they reach the stream:
// reading or clearing the text writes the queued ones out first, so a test
// sees every line written so far.
class CapturedLines : public std::ostringstream {
  public:
    std::string str() const {
        flushDiagnostics();
        return std::ostringstream::str();
    }
    void str(const std::string& text) {
        flushDiagnostics();
        std::ostringstream::str(text);
    }
};

class CapturedDiagnostics {
  public:
    CapturedDiagnostics() {
        resetEngineSettings();
        resetDiagnosticBudget();
        previous_ = setDiagnosticStream(&lines);
    }
    ~CapturedDiagnostics() {
        setDiagnosticStream(previous_);
        resetEngineSettings();
    }
    CapturedDiagnostics(const CapturedDiagnostics&) = delete;
    CapturedDiagnostics& operator=(const CapturedDiagnostics&) = delete;

    CapturedLines lines;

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
