// The strength score (`Body`) of the ten planets.
#pragma once

namespace orvelan {

struct EngineState;
struct ChartData;

// The score of planet 1..10 from its dignity row, speed, motion, house, the Moon's phase,
// its distance from the Sun and its aspects in the chart's aspect grid (row = the planet).
int StrengthPoints(const ChartData& chart, int planet);

// Fills `Body` of objects 1..10; reads the dignity rows and the aspects already computed.
void ComputePoints(EngineState& e, int slot);

}  // namespace orvelan
