// The choice of the aspect kinds the wheel draws for the current slot, and the switch that
// takes a kind out of (or back into) every computation ("EnableAsp").
#pragma once

#include "gui/common/DialogBase.h"
#include "gui/graphics/WheelHost.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;

namespace orvelan {

class DataStore;
struct EngineState;

class TFrmVyberAspektu : public DialogBase {
    Q_OBJECT
public:
    TFrmVyberAspektu(DataStore& store, EngineState& engine, WheelHost host, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    QPushButton* ButtonToggle() const { return toggle_; }
    // Enables or disables the selected kind for every computation.
    void ToggleSelected();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnItemChanged(QListWidgetItem* item);
    void ShowItem(int kind);

    DataStore& store_;
    EngineState& engine_;
    WheelHost host_;
    QListWidget* list_;
    QSlider* slider_;
    QPushButton* toggle_;
    QPushButton* close_;
    bool filling_ = false;
};

}  // namespace orvelan
