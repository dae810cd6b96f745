// The set editor: the name and description of an interpretation set; a new set gets a table
// of its own. Opened only from the text editor.
#pragma once

#include <functional>
#include <string>

#include "gui/common/DialogBase.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvelan {

class DataStore;

class TFrmSada : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmSada(DataStore& store, QWidget* parent = nullptr);

    // Prepares the window for the set of table `tbl`, or for a new set with an empty table
    // name; then exec() it.
    void Prepare(const std::string& tbl);
    // The random numbers that name new set tables (tests give their own).
    void SetRandomSource(std::function<long()> draw) { draw_ = std::move(draw); }
    // The table of the set saved last.
    const std::string& SavedTable() const { return saved_; }

    QLineEdit* EditNazev() const { return editNazev_; }
    QPlainTextEdit* MemoPopis() const { return memoPopis_; }
    QPushButton* ButtonSave() const { return buttonSave_; }

protected:
    void SetCaptions() override;
    void Initialize() override;
    bool Save() override;

private:
    DataStore& store_;
    std::string tbl_;
    std::string saved_;
    std::function<long()> draw_;
    QLabel* labelNazev_ = nullptr;
    QLabel* labelPopis_ = nullptr;
    QLineEdit* editNazev_ = nullptr;
    QPlainTextEdit* memoPopis_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
};

}  // namespace orvelan
