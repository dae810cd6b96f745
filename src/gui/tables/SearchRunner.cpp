/*
 * Runs one worker thread per search and polls the SearchControl counters every 100 ms to move the
 * progress bar, so the worker never touches widgets. When the thread finishes, the handler on the
 * runner's thread stops polling, shows the final count, clears thread_ and then calls done.
 */
#include "gui/tables/SearchRunner.h"

#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace orvelan {

SearchRunner::SearchRunner(QProgressBar* progress, QObject* parent)
    : QObject(parent), progress_(progress), timer_(new QTimer(this)) {
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &SearchRunner::Tick);
}

SearchRunner::~SearchRunner() { Wait(); }

void SearchRunner::Start(std::function<void(SearchControl&)> work, std::function<void()> done) {
    // A second Start during a run is ignored.
    if (thread_) return;
    control_.cancel = false;
    control_.done = 0;
    control_.total = 0;
    done_ = std::move(done);
    thread_ = QThread::create([this, work = std::move(work)] { work(control_); });
    connect(thread_, &QThread::finished, this, [this] {
        timer_->stop();
        Tick();
        thread_->deleteLater();
        thread_ = nullptr;
        if (done_) done_();
    });
    if (progress_) {
        progress_->setValue(0);
        progress_->show();
    }
    timer_->start();
    thread_->start();
}

void SearchRunner::Interrupt() { control_.cancel = true; }

void SearchRunner::Wait() {
    if (!thread_) return;
    control_.cancel = true;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

void SearchRunner::Tick() {
    if (!progress_) return;
    // A total still 0 gives a range of 0..1 instead of an empty one.
    progress_->setMaximum(std::max(1, control_.total.load()));
    progress_->setValue(control_.done.load());
}

}  // namespace orvelan
