#include <gtest/gtest.h>

#include "HandMadeChart.h"
#include "engine/EngineError.h"
#include "engine/Parallels.h"

using namespace orvelan;
using orvelan::testing::HandMadeEngine;

TEST(Parallels, DeclinationAndLatitude) {
    HandMadeEngine h;
    const int s = slot::Nat;
    h.At(s, obj::Sun).deklinace = 10.3;
    h.At(s, obj::Moon).deklinace = -10.9;
    h.At(s, obj::Mars).deklinace = 0.0;
    h.At(s, obj::Venus).deklinace = 0.5;
    h.At(s, obj::Sun).sirka = 0.3;
    h.At(s, obj::Moon).sirka = -0.9;  // 0.6 apart: beyond the latitude orb of 0.5
    h.At(s, obj::Mars).sirka = -0.1;
    h.At(s, obj::Venus).sirka = 0.2;  // 0.1 apart, opposite signs
    ComputeDeclinationParallels(*h.e, s);
    ComputeLatitudeParallels(*h.e, s);
    const auto& d = h.e->chart[s].declinationParallels;
    const auto& l = h.e->chart[s].latitudeParallels;
    // +10.3° and -10.9° with "DeklOrbis" 1: a contraparallel, 0.6 apart.
    EXPECT_EQ(d.at(obj::Sun, obj::Moon).kind, 2);
    EXPECT_NEAR(d.at(obj::Sun, obj::Moon).difference, 0.6, 1e-12);
    EXPECT_EQ(d.at(obj::Moon, obj::Sun).kind, 2);
    // Zero declination counts as positive: a parallel with +0.5.
    EXPECT_EQ(d.at(obj::Mars, obj::Venus).kind, 1);
    EXPECT_EQ(d.at(obj::Sun, obj::Sun).kind, 0);
    EXPECT_EQ(l.at(obj::Sun, obj::Moon).kind, 0);
    EXPECT_EQ(l.at(obj::Venus, obj::Mars).kind, 4);
    EXPECT_EQ(l.at(obj::Sun, obj::Venus).kind, 3);
    // Objects without values take part in nothing.
    EXPECT_EQ(d.at(obj::Sun, obj::Jupiter).kind, 0);

    // A wider orb from the settings; a latitude orb of half of it (1.5).
    h.settings.Set("DeklOrbis", "3");
    ComputeLatitudeParallels(*h.e, s);
    EXPECT_EQ(l.at(obj::Sun, obj::Moon).kind, 4);
    h.settings.Set("DeklOrbis", "1.5");
    EXPECT_THROW(ComputeDeclinationParallels(*h.e, s), SettingError);
}

TEST(Parallels, CrossChartsAndYears) {
    HandMadeEngine h;
    h.At(slot::Nat, obj::Sun).deklinace = 20.0;
    h.At(slot::Tranz, obj::Sun).deklinace = 20.4;  // the same object in both charts counts
    h.At(slot::Tranz, obj::FirstMinorBody).deklinace = -19.8;
    h.SetMoment(slot::Nat, 1890, 5, 5, false);  // natal year outside 1900..2100
    ComputeDeclinationParallels(*h.e, slot::Tranz);
    const auto& d = h.e->chart[slot::Tranz].declinationParallels;
    EXPECT_EQ(d.at(obj::Sun, obj::Sun).kind, 1);
    EXPECT_EQ(d.at(obj::Sun, obj::FirstMinorBody).kind, 0);
    h.SetMoment(slot::Nat, 1990, 5, 5, false);
    ComputeDeclinationParallels(*h.e, slot::Tranz);
    EXPECT_EQ(d.at(obj::Sun, obj::FirstMinorBody).kind, 2);
    EXPECT_EQ(d.at(obj::FirstMinorBody, obj::Sun).kind, 0);  // rows are natal objects only
}
