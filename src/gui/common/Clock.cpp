/*
 * Keeps one installable clock in a function-local slot; Instance returns it when one is set, else
 * a static clock that reads QDateTime::currentDateTime.
 */
#include "gui/common/Clock.h"

namespace orvelan {

namespace {
std::unique_ptr<Clock>& Installed() {
    static std::unique_ptr<Clock> clock;
    return clock;
}
}  // namespace

QDateTime Clock::Now() const { return QDateTime::currentDateTime(); }

const Clock& Clock::Instance() {
    static const Clock system;
    const auto& installed = Installed();
    return installed ? *installed : system;
}

void Clock::SetInstance(std::unique_ptr<Clock> clock) { Installed() = std::move(clock); }

}  // namespace orvelan
