// The editor of the numerology texts: choose the kind (life number or digit count), the
// number and the count; the row of that key is shown for editing, or a new one can be made.
#pragma once

#include "gui/common/DialogBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvelan {

class DataStore;

class TFrmVykladyNumera : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmVykladyNumera(DataStore& store, QWidget* parent = nullptr);

    QRadioButton* RadioTyp(int typ) const { return radio_[typ - 1]; }
    QComboBox* ComboCislo() const { return comboCislo_; }
    QComboBox* ComboKrat() const { return comboKrat_; }
    QLineEdit* EditTitul() const { return editTitul_; }
    QPlainTextEdit* MemoText() const { return memoText_; }
    QPushButton* ButtonNew() const { return buttonNew_; }
    QPushButton* ButtonSave() const { return buttonSave_; }
    QPushButton* ButtonDiscard() const { return buttonDiscard_; }
    QPushButton* ButtonDelete() const { return buttonDelete_; }
    // Shows the key of a report line when the window opens (typ 1 or 2, number, count).
    void SelectKey(int typ, int cislo, int krat);

protected:
    void SetCaptions() override;
    void Initialize() override;
    bool Save() override;
    void Discard() override;
    void done(int result) override;

private:
    int Typ() const;
    int Krat() const;
    void Filter();
    void OnNew();
    void OnDelete();
    void SetEditable(bool on);

    DataStore& store_;
    bool hasRow_ = false;
    bool inserting_ = false;
    bool loading_ = false;
    QGroupBox* radioTyp1_ = nullptr;
    QRadioButton* radio_[2] = {nullptr, nullptr};
    QLabel* labelCislo_ = nullptr;
    QLabel* labelKrat_ = nullptr;
    QLabel* labelTitul_ = nullptr;
    QLabel* labelText_ = nullptr;
    QComboBox* comboCislo_ = nullptr;
    QComboBox* comboKrat_ = nullptr;
    QLineEdit* editTitul_ = nullptr;
    QPlainTextEdit* memoText_ = nullptr;
    QPushButton* buttonNew_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
    QPushButton* buttonDiscard_ = nullptr;
    QPushButton* buttonDelete_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
};

}  // namespace orvelan
