// Directions by the rule that a day after the birth stands for a year of life.
#pragma once

namespace orvelan {

// The moment N days after the natal moment, at the birth's Universal Time of day.
double DirectedJD(double natalJD, int age);

// The age a chosen day stands for: the calendar days from the local birth date to that
// date (the birth date gives 0, the day before it -1).
int DirectedAge(double chosenDate, double natalLocal);

// A chosen day taken as its 00:00 Universal Time.
double DirectedDayJD(double chosenDate);

// The ages whose directed moment lies in the program's years 1601..3000, within the age
// box's own limits -100000..100000.
struct AgeRange {
    int low = 0, high = 0;
};
AgeRange DirectionAgeRange(double natalJD);
constexpr int kDirectionAgeLimit = 100000;

}  // namespace orvelan
