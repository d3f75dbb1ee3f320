#include "objects/edit_text.h"

#include "objects/modes.h"

namespace rirezi {

namespace {

// Every object's text reads the number format at the moment it is made:
// for the one call it is the standard format, and the user's format comes
// back when the call ends, however it ends.
class StandardFormatForOneText {
  public:
    StandardFormatForOneText() : format_(formatMode), digits_(digitCount) {
        formatMode = 0;
        digitCount = 12;
    }
    ~StandardFormatForOneText() {
        formatMode = format_;
        digitCount = digits_;
    }
    StandardFormatForOneText(const StandardFormatForOneText&) = delete;
    StandardFormatForOneText& operator=(const StandardFormatForOneText&) = delete;

  private:
    int format_, digits_;
};

} // namespace

std::string standardText(const CalcObject& obj) {
    const StandardFormatForOneText standard;
    return obj.toText();
}

} // namespace rirezi
