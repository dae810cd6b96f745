// "Sumář": how the planets of a workspace's chart fall into qualities, elements, polarities
// and halves, with the characteristics text, the classes of each drawn object and the
// planets' dignities; for the partner and transit workspaces the comparison of the natal
// chart with the other one and the percentage of their agreement.
#pragma once

#include <functional>

#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"

class QLabel;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;

namespace orvelan {

struct EngineState;

class TFrmSumar : public DialogBase {
    Q_OBJECT
public:
    TFrmSumar(const EngineState& engine, QWidget* parent = nullptr);

    // Fills the window for workspace slot `slot` (0..4) from the engine's charts and shows
    // it. `placed` tells which objects stand on the workspace's wheel.
    void ShowFor(int slot, std::function<bool(int object)> placed);

    QLabel* LabelNadpis() const { return labelNadpis_; }
    QTableWidget* GridKvalita() const { return gridKvalita_; }
    QTableWidget* GridZivel() const { return gridZivel_; }
    QTableWidget* GridPolarita() const { return gridPolarita_; }
    QTableWidget* GridPolovina() const { return gridPolovina_; }
    QLabel* LabelDolni() const { return labelDolni_; }
    QTextEdit* MemoCharakteristika() const { return memoCharakteristika_; }
    QTabWidget* Pages() const { return pages_; }
    QTableWidget* GridDetail() const { return gridDetail_; }
    QTableWidget* GridSila() const { return gridSila_; }

protected:
    void SetCaptions() override;
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Fill();
    void FillSummaryGrids();
    void FillDetail();
    void FillStrength();
    void StoreSize();

    const EngineState& engine_;
    int slot_ = slot::Nat;
    std::function<bool(int)> placed_;

    QLabel* labelNadpis_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* pageSumar_ = nullptr;
    QWidget* pageDetail_ = nullptr;
    QWidget* pageSila_ = nullptr;
    QLabel* labelKvalita_ = nullptr;
    QLabel* labelZivel_ = nullptr;
    QLabel* labelPolarita_ = nullptr;
    QLabel* labelPolovina_ = nullptr;
    QTableWidget* gridKvalita_ = nullptr;
    QTableWidget* gridZivel_ = nullptr;
    QTableWidget* gridPolarita_ = nullptr;
    QTableWidget* gridPolovina_ = nullptr;
    QVBoxLayout* sumarLayout_ = nullptr;
    QLabel* labelDolni_ = nullptr;
    QTextEdit* memoCharakteristika_ = nullptr;
    QTableWidget* gridDetail_ = nullptr;
    QTableWidget* gridSila_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
};

}  // namespace orvelan
