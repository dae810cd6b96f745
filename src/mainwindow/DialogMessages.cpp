/*
 * Shows a standard string through Tell, converted to QString.
 */
#include "mainwindow/DialogMessages.h"

#include "help/Messages.h"

namespace orvelan {

void DialogMessages::Show(const std::string& text) { Tell(QString::fromStdString(text)); }

}  // namespace orvelan
