// "Now" for every window: the present local date and time of the computer. The program uses
// the system clock; tests install a clock of their own and move it by hand.
//
//   const QDateTime now = Clock::Instance().Now();
#pragma once

#include <QDateTime>

#include <memory>

namespace orvelan {

class Clock {
public:
    virtual ~Clock() = default;

    // The present local date and time.
    virtual QDateTime Now() const;

    // The clock every window reads; the system clock until another is installed.
    static const Clock& Instance();
    // Installs `clock` (nullptr: the system clock again).
    static void SetInstance(std::unique_ptr<Clock> clock);
};

}  // namespace orvelan
