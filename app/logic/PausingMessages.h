#pragma once
// The time a message box or a question stands open is the user's reading,
// not the work's: the stopwatch of a run pauses until the box is closed, so
// that "Total time" says how long the work took.
#include <string>

#include "engine/StopWatch.h"
#include "engine/UserMessages.h"

namespace vm {

class PausingMessages : public UserMessages {
public:
    // watch may be a member of the owner not built yet: it is used only
    // when a message is shown.
    PausingMessages(UserMessages& shownBy, TStopWatch& watch) : shownBy_(shownBy), watch_(watch) {}

    void show(const std::string& text) override;
    bool ask(const std::string& text) override;
    const MessageTexts& texts() const override { return shownBy_.texts(); }

private:
    UserMessages& shownBy_;
    TStopWatch& watch_;
};

}  // namespace vm
