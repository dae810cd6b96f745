// The about window: the program's title and version and the libraries it is built on,
// rebuilt in the interface language each time it is shown.
#pragma once

#include "gui/common/DialogBase.h"

class QPushButton;
class QTextBrowser;

namespace orvelan {

class TFrmAbout : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    QTextBrowser* Text() const { return text_; }

protected:
    void SetCaptions() override;

private:
    QTextBrowser* text_;
    QPushButton* close_;
};

}  // namespace orvelan
