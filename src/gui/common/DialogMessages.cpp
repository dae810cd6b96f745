/*
 * Shows each start-up message of the store as a blocking notice through Tell.
 */
#include "gui/common/DialogMessages.h"

#include "gui/common/Messages.h"

namespace orvelan {

void DialogMessages::Show(const std::string& text) { Tell(QString::fromStdString(text)); }

}  // namespace orvelan
