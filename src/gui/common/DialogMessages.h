// The start-up messages of the data store shown in the message dialog, each waiting for the
// user before the start-up goes on.
#pragma once

#include "store/StartupMessages.h"

namespace orvelan {

class DialogMessages : public StartupMessages {
public:
    void Show(const std::string& text) override;
};

}  // namespace orvelan
