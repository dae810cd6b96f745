// Runs a search of the engine on a worker thread while the window stays live: the progress
// bar follows the search's control, the interrupt button sets its cancel flag, and `done`
// runs on the window's thread when the worker has finished (also after an interrupt).
//
//   runner_->Start([this](SearchControl& c) { rows_ = SearchAspectPeriods(tables_, request_, &c); },
//                  [this] { ShowRows(); });
#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "engine/PeriodSearch.h"

class QProgressBar;
class QThread;
class QTimer;

namespace orvelan {

class SearchRunner : public QObject {
    Q_OBJECT
public:
    SearchRunner(QProgressBar* progress, QObject* parent);
    ~SearchRunner() override;

    void Start(std::function<void(SearchControl&)> work, std::function<void()> done);
    void Interrupt();
    bool Running() const { return thread_ != nullptr; }
    bool Interrupted() const { return control_.cancel; }
    // Waits for the worker (the window is closing).
    void Wait();

private:
    void Tick();

    QProgressBar* progress_;
    QTimer* timer_;
    QThread* thread_ = nullptr;
    SearchControl control_;
    std::function<void()> done_;
};

}  // namespace orvelan
