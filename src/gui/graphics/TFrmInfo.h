// The object window: the positions of the object under the pointer, its aspects and
// parallels, the interpretations and degree symbols of its place, and the user's own note on
// the object. Opened by a right click on the wheel; its graph button shows the course of the
// aspect of the chosen row.
#pragma once

#include <functional>
#include <vector>

#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"
#include "gui/graphics/WheelHost.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace orvelan {

class DataStore;
struct EngineState;
class TFrmVyberSadu;

class TFrmInfo : public DialogBase {
    Q_OBJECT
public:
    struct Host {
        WheelHost wheel;
        // The course of the aspect of objects a and b of the current slot.
        std::function<void(int a, int b)> openAspectDetail;
    };

    TFrmInfo(DataStore& store, EngineState& engine, Host host, QWidget* parent = nullptr);

    // Shows object o of the current slot (inner: of the natal chart inside a two-ring wheel).
    void Open(int object, bool inner);

    int Object() const { return o_; }
    int DataSlot() const { return p_; }
    QTableWidget* Positions() const { return positions_; }
    QTableWidget* Aspects() const { return aspects_; }
    QTableWidget* Parallels() const { return parallels_; }
    QTabWidget* Pages() const { return pages_; }
    QTabWidget* GridPages() const { return gridPages_; }
    QPlainTextEdit* Interpretations() const { return interpretations_; }
    QPlainTextEdit* Symbols() const { return symbols_; }
    QPlainTextEdit* Note() const { return note_; }
    QCheckBox* CheckAllAspects() const { return allAspects_; }
    QCheckBox* CheckAllParallels() const { return allParallels_; }
    QCheckBox* CheckShowObject() const { return showObject_; }
    QPushButton* ButtonGraph() const { return graph_; }
    QPushButton* ButtonSada() const { return sada_; }
    // The set chooser opened by the set button (null until first opened).
    TFrmVyberSadu* SetChooser() const { return chooser_; }
    QSlider* Opacity() const { return opacity_; }
    // The object of a row of the aspect grid.
    int AspectRowObject(int row) const;

protected:
    void SetCaptions() override;
    void hideEvent(QHideEvent* event) override;

private:
    bool Outer() const { return s_ > 2 && !inner_; }
    bool TimeUnknown(int slot) const;
    void FillPositions();
    void FillAspects();
    void FillParallels();
    void FillTexts();
    void UpdateGraphButton();
    void OnAspectRow();
    void OnShowObject(bool on);
    void OnAllBox(QCheckBox* box, const char* key);
    void OnGraph();
    void OnSada();
    bool ChartUnchanged() const;

    DataStore& store_;
    EngineState& engine_;
    Host host_;
    int o_ = 0, s_ = 0, p_ = 0;
    bool inner_ = false;
    Clovek copy_;
    std::vector<int> rowObjects_;
    QTableWidget* positions_;
    QTabWidget* gridPages_;
    QTableWidget* aspects_;
    QTableWidget* parallels_;
    QCheckBox* allAspects_;
    QCheckBox* allParallels_;
    QCheckBox* showObject_;
    QTabWidget* pages_;
    QPlainTextEdit* interpretations_;
    QPlainTextEdit* symbols_;
    QPlainTextEdit* note_;
    QLabel* opacityLabel_;
    QSlider* opacity_;
    QPushButton* sada_;
    TFrmVyberSadu* chooser_ = nullptr;
    QPushButton* graph_;
    QPushButton* help_;
    QPushButton* close_;
};

}  // namespace orvelan
