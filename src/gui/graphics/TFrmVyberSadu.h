// The choice of the interpretation set: the sets of texty.dbm by name, the chosen one's
// description below; the confirm button makes the set current.
#pragma once

#include <string>
#include <vector>

#include "gui/common/DialogBase.h"
#include "store/InterpretationSets.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orvelan {

class DataStore;

class TFrmVyberSadu : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmVyberSadu(DataStore& store, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    QPlainTextEdit* Description() const { return description_; }
    QPushButton* ButtonOK() const { return ok_; }
    // Makes the selected set current and closes the window (accepted).
    void Confirm();

signals:
    // The current set is now the one of table `table`.
    void SetChanged(const QString& table);

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void OnRow(int row);

    DataStore& store_;
    std::vector<InterpretationSet> sets_;
    QListWidget* list_;
    QPlainTextEdit* description_;
    QPushButton* ok_;
    QPushButton* help_;
    QPushButton* close_;
};

}  // namespace orvelan
