/*
 * Tell and Ask put the text and mode into TFrmDotaz's static fields and run its single instance
 * modally; Ask returns what exec returns.
 */
#include "gui/common/Messages.h"

#include "gui/common/TFrmDotaz.h"

namespace orvelan {

void Tell(const QString& text) {
    TFrmDotaz::Text = text;
    TFrmDotaz::Mode = TFrmDotaz::kNotice;
    TFrmDotaz::Instance().exec();
}

int Ask(const QString& text) {
    TFrmDotaz::Text = text;
    TFrmDotaz::Mode = TFrmDotaz::kQuestion;
    return TFrmDotaz::Instance().exec();
}

}  // namespace orvelan
