// The window that shows a numerology report as a rich-text document, with the button that
// opens the editor of the numerology texts.
#pragma once

#include "gui/common/DialogBase.h"
#include "gui/interpretations/NumerologyReport.h"

class QPushButton;
class QTextEdit;

namespace orvelan {

class DataStore;

class NumerologyReportWindow : public DialogBase {
    Q_OBJECT
public:
    NumerologyReportWindow(DataStore& store, NumerologyReportInput input, QWidget* parent = nullptr);

    QTextEdit* Rtf1() const { return rtf1_; }
    QPushButton* ButtonEdit() const { return buttonEdit_; }

protected:
    void SetCaptions() override;

private:
    void Build();

    DataStore& store_;
    NumerologyReportInput input_;
    QTextEdit* rtf1_ = nullptr;
    QPushButton* buttonEdit_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
};

}  // namespace orvelan
