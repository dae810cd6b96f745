// The clock of the window tests: "now" is what the test sets, and it moves only when the test
// moves it.
//
//   TestClock& clock = TestClock::Install(QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
//   clock.Set(clock.Now().addSecs(60));
//   ...
//   Clock::SetInstance(nullptr);   // the system clock again
#pragma once

#include <QDateTime>

#include <memory>

#include "gui/common/Clock.h"

namespace orvelan::testing {

class TestClock : public Clock {
public:
    explicit TestClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime Now() const override { return now_; }
    void Set(QDateTime now) { now_ = std::move(now); }

    // Makes a clock at `now` the program's clock; it lives until another one is installed.
    static TestClock& Install(QDateTime now) {
        auto clock = std::make_unique<TestClock>(std::move(now));
        TestClock& installed = *clock;
        Clock::SetInstance(std::move(clock));
        return installed;
    }

private:
    QDateTime now_;
};

}  // namespace orvelan::testing
