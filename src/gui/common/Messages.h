// The short forms every window uses to tell or ask through the message dialog (TFrmDotaz).
//
//   Tell(Phrase(1209));                                   // a notice
//   if (Ask(Phrase(1251)) == TFrmDotaz::kYes) { ... }      // a question: 6 Yes, 7 No, 0 neither
//
// The caller puts the focus back on the field at fault after a notice.
#pragma once

#include <QString>

namespace orvelan {

// Shows `text` as a notice and waits until it is closed.
void Tell(const QString& text);
// Asks `text` as a yes/no question; returns TFrmDotaz::kYes, kNo or kNone (closed by the frame).
int Ask(const QString& text);

}  // namespace orvelan
