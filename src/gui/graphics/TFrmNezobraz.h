// The objects switched on for the current slot that found no place on the wheel, each with
// the reason.
#pragma once

#include "gui/common/DialogBase.h"
#include "gui/graphics/WheelHost.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace orvelan {

struct EngineState;

class TFrmNezobraz : public DialogBase {
    Q_OBJECT
public:
    TFrmNezobraz(const EngineState& engine, WheelHost host, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    // The phrase that says why object `object` of slot `slot` is not on the wheel.
    static int ReasonPhrase(const EngineState& engine, int slot, int object, bool housesShown);

protected:
    void SetCaptions() override;
    void Initialize() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const EngineState& engine_;
    WheelHost host_;
    QLabel* label_;
    QTableWidget* grid_;
    QPushButton* close_;
};

}  // namespace orvelan
