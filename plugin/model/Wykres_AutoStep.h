#pragma once

// Automatic steps: a unit of 0 for an axis or a grid (0 in the settings
// tree, "Jednostka:0.0000" in a profile) lets the data choose the step.
// An axis gets the step of 1, 2 or 5 times a power of ten that puts 5 to
// 10 ticks over the data's range on it; its base grid takes that step and
// its additional grid a fifth of it, or half of it when a fifth would give
// more than 50 lines.

// Whether a unit asks for an automatic step.
inline bool isAutomaticUnit(double unit) { return unit == 0.0; }

// The lines a grid of this step draws over [least, greatest]: one at every
// multiple of the step from the last one not above least, up to but not at
// greatest.
double linesOver(double step, double least, double greatest);

// The least of 1, 2 or 5 times a power of ten that draws at most 10 lines
// over [least, greatest], which are then at least 5; where that step would
// draw only 4, 2.5 times the power of ten, which draws 8 or 9. A range of
// 0 takes the
// range from 0 to its value instead (from 0 to 1 at 0); a range that is not
// a finite number gives 1.
double automaticStep(double least, double greatest);

// A fifth of the axis' step, or half of it when a fifth would draw more
// than 50 lines over [least, greatest].
double additionalGridStep(double axisStep, double least, double greatest);

// The decimals a label needs to show multiples of the step exactly: 0 for
// 20, 1 for 0.5 and for 2.5, 6 for 2e-6.
int decimalsOfStep(double step);
