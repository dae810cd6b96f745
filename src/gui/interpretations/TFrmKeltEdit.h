// The editor of the Celtic tree texts: the trees by name (editable) beside the chosen tree's
// text, both in the interface language. A change is written when another tree is chosen and
// when the window closes.
#pragma once

#include <vector>

#include "gui/common/DialogBase.h"
#include "store/ReportTexts.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace orvelan {

class DataStore;

class TFrmKeltEdit : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmKeltEdit(DataStore& store, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    QPlainTextEdit* Memo() const { return memo_; }
    // Writes the shown tree when it was changed; false when the write failed (the message
    // was shown, the edit stays).
    bool PostEdit();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    void ShowTree(int row);

    DataStore& store_;
    std::vector<CelticTree> trees_;
    int shown_ = -1;
    bool loading_ = false;
    bool modified_ = false;
    QTableWidget* grid_;
    QPlainTextEdit* memo_;
    QPushButton* buttonHelp_;
    QPushButton* buttonClose_;
};

}  // namespace orvelan
