// The editor of the degree symbols: a symbol system, a degree 0..359 (or a sign's first
// degree) and the note of that key in the interface language. Every key visited gets its
// row, so the note always edits a row; a change is written when the key changes and when
// the window closes.
#pragma once

#include "gui/common/DialogBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvelan {

class DataStore;

class TFrmSymbol : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmSymbol(DataStore& store, QWidget* parent = nullptr);

    QRadioButton* RadioSystem(int typ) const { return radio_[typ - 1]; }
    QSpinBox* SpinDegree() const { return spin_; }
    QComboBox* ComboSign() const { return sign_; }
    QPlainTextEdit* Memo() const { return memo_; }
    int System() const;
    // Writes the shown note when it was changed; false when the write failed.
    bool PostEdit();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    void OnKey();
    void Load();

    DataStore& store_;
    int typ_ = 1;
    int uhel_ = 0;
    bool loading_ = false;
    bool modified_ = false;
    QGroupBox* group_;
    QRadioButton* radio_[3];
    QLabel* labelDegree_;
    QSpinBox* spin_;
    QLabel* labelSign_;
    QComboBox* sign_;
    QPlainTextEdit* memo_;
    QPushButton* buttonClose_;
};

}  // namespace orvelan
