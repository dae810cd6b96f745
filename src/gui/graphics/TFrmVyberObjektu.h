// The choice of the objects the wheel shows: five check lists (planets, minor bodies, lots,
// fixed stars, others) over the current slot's display mask. Every tick redraws the wheel;
// closing writes all six object masks.
#pragma once

#include <array>

#include "gui/common/DialogBase.h"
#include "gui/graphics/WheelHost.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QTabWidget;

namespace orvelan {

class DataStore;
struct EngineState;

class TFrmVyberObjektu : public DialogBase {
    Q_OBJECT
public:
    TFrmVyberObjektu(DataStore& store, EngineState& engine, WheelHost host, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }
    QListWidget* List(int page) const { return lists_[static_cast<std::size_t>(page)]; }
    // The list item of an object.
    QListWidgetItem* ItemOf(int object) const;

protected:
    void SetCaptions() override;
    void Initialize() override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnItemChanged(QListWidgetItem* item);

    DataStore& store_;
    EngineState& engine_;
    WheelHost host_;
    QTabWidget* pages_;
    std::array<QListWidget*, 5> lists_{};
    QSlider* slider_;
    QPushButton* close_;
    bool filling_ = false;
};

}  // namespace orvelan
