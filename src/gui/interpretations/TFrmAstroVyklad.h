// The interpretation text editor: choose the current set, pick a key from the lists (kind,
// first object with sign and house, aspect, second object with sign and house), see the
// titles of the texts under that key, and add, change or delete texts. The set editor opens
// from here.
#pragma once

#include <array>
#include <vector>

#include "engine/ChartTables.h"
#include "gui/common/DialogBase.h"
#include "gui/interpretations/TextTitle.h"
#include "store/InterpretationEditing.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace orvelan {

class DataStore;
class TFrmSada;

class TFrmAstroVyklad : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmAstroVyklad(DataStore& store, QWidget* parent = nullptr);

    // The lists' choice (objects by catalogue number) and the key it makes.
    TextChoice Choice() const;
    // Sets the lists to a choice (as the user would, one list after another).
    void SetChoice(const TextChoice& choice);
    // The texts listed under the current key.
    const std::vector<InterpretationText>& Rows() const { return rows_; }
    // Whether a text is being added or an edited one is not saved yet.
    bool Pending() const;

    QTableWidget* GridSady() const { return gridSady_; }
    QRadioButton* RadioTyp(int typ) const { return radio_[static_cast<std::size_t>(typ - 1)]; }
    QComboBox* ComboPlaneta1() const { return combo_[0]; }
    QComboBox* ComboZnameni1() const { return combo_[1]; }
    QComboBox* ComboDum1() const { return combo_[2]; }
    QComboBox* ComboAspekt() const { return combo_[3]; }
    QComboBox* ComboPlaneta2() const { return combo_[4]; }
    QComboBox* ComboZnameni2() const { return combo_[5]; }
    QComboBox* ComboDum2() const { return combo_[6]; }
    QTableWidget* GridTitul() const { return gridTitul_; }
    QLineEdit* EditTitul() const { return editTitul_; }
    QPlainTextEdit* MemoVyklad() const { return memoVyklad_; }
    QPushButton* ButtonSave() const { return buttonSave_; }
    QPushButton* ButtonCancel() const { return buttonCancel_; }
    QPushButton* ButtonDelete() const { return buttonDelete_; }
    QPushButton* ButtonNew() const { return buttonNew_; }
    QPushButton* ButtonEditSet() const { return buttonOpravit_; }
    QPushButton* ButtonNewSet() const { return buttonNova_; }
    QPushButton* ButtonDeleteSet() const { return buttonSmazat_; }
    TFrmSada& SetEditor();

protected:
    void SetCaptions() override;
    void Initialize() override;
    bool Save() override;
    void Discard() override;
    void done(int result) override;

private:
    void FillLists();
    void FillSets();
    // The texts under the current key listed again; the first one shown.
    void Refilter(std::int64_t keepRow = 0);
    void ShowRow(int index);
    void UpdateButtons();
    void SetEditable(bool on);
    // Before the shown text is dropped: true when it may go (nothing pending, saved, or
    // discarded by the user); false keeps it (the user cancelled or the save failed).
    bool ConfirmDrop();
    void RememberLists();
    void RestoreLists();
    void OnListChanged();
    void OnKindChanged();
    void OnTitleRow();
    void OnSetClicked();
    void OnNew();
    void OnDelete();
    void OnEditSet(bool newSet);
    void OnDeleteSet();
    QString ObjectName(int id) const;

    DataStore& store_;
    std::vector<MinorBodyElements> minorBodies_;
    std::vector<InterpretationText> rows_;
    std::vector<std::string> setTables_;
    int current_ = -1;
    bool inserting_ = false;
    bool dirty_ = false;
    bool loading_ = false;
    TextKey insertKey_;
    int previousTyp_ = 1;
    std::array<int, 7> previous_{};
    TFrmSada* setEditor_ = nullptr;

    QLabel* labelSady_ = nullptr;
    QTableWidget* gridSady_ = nullptr;
    QPushButton* buttonOpravit_ = nullptr;
    QPushButton* buttonNova_ = nullptr;
    QPushButton* buttonSmazat_ = nullptr;
    QGroupBox* radioTyp_ = nullptr;
    std::array<QRadioButton*, 3> radio_{};
    QGroupBox* groupPrvni_ = nullptr;
    QGroupBox* groupDruhy_ = nullptr;
    std::array<QLabel*, 7> labels_{};
    std::array<QComboBox*, 7> combo_{};
    QLabel* labelVyklady_ = nullptr;
    QTableWidget* gridTitul_ = nullptr;
    QLabel* labelTitul_ = nullptr;
    QLineEdit* editTitul_ = nullptr;
    QLabel* labelText_ = nullptr;
    QPlainTextEdit* memoVyklad_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
    QPushButton* buttonDelete_ = nullptr;
    QPushButton* buttonNew_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
};

}  // namespace orvelan
