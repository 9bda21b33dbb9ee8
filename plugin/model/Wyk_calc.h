#pragma once

#include "Punkty.h"
#include "Wyk_calc_Param.h"

// A function generator: turns a range, a step and up to four coefficients
// into points. Invalid values are reported by validate as a message for the
// caller to show; generate never reports.
class Wyk_calc {
public:
    Wyk_calc() = default;
    Wyk_calc(const Wyk_calc&) = delete;
    Wyk_calc& operator=(const Wyk_calc&) = delete;
    virtual ~Wyk_calc() = default;

    // Appends the generated points.
    virtual void generate(Punkty& points) const = 0;
    virtual CString formula() const { return formulaText; }
    // begin and end, then as many coefficients as the function takes; the
    // rest are ignored.
    virtual void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) = 0;
    // TRUE when the values can be used; otherwise the message for the user,
    // perhaps with one value repaired, and FALSE.
    virtual BOOL validate(CString& message);
    // A new record (the caller deletes it) of the fields to show.
    virtual Wyk_calc_Param* describeParameters() const;

    void setRange(double newBegin, double newEnd);
    void setStep(double newStep) { step = newStep; }
    double getBegin() const { return begin; }
    double getEnd() const { return end; }
    double getStep() const { return step; }

    // Adds the offset's x, y and z to every point.
    static void shift(Punkty& points, const Punkt& offset);

protected:
    // The points f(x) for x = begin, begin + step, ... while x <= end (or
    // x < end without includeEnd). x is accumulated by repeated addition, so
    // rounding decides the last point near the end. Nothing for a step that
    // is not positive; the walk also stops where adding the step no longer
    // moves x, so it always ends.
    template <class PointAt>
    void generateRange(Punkty& points, PointAt pointAt, bool includeEnd = true) const
    {
        if (!(step > 0)) return;
        for (double x = begin; includeEnd ? x <= end : x < end;) {
            points.Add(pointAt(x));
            double next = x + step;
            if (next == x) break;
            x = next;
        }
    }

    CString formulaText = "NONE";
    double begin = 0.0;
    double end = 0.0;
    double step = 1.0;
};
