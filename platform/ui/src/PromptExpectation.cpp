/*
 * Holds one process-wide prompt expectation, which a scope replaces for its lifetime and then
 * restores, so scopes must end in reverse order.
 */
#include "ui/PromptExpectation.h"

namespace ui {

namespace {

PromptExpectation& expected()
{
    static PromptExpectation now;
    return now;
}

} // namespace

PromptExpectation PromptExpectation::pointFrom(const double* base, Rubber rubber)
{
    PromptExpectation e{Kind::Point, rubber};
    // base must point at three readable doubles; their values are copied.
    for (int i = 0; i < 3; ++i) e.base[i] = base[i];
    return e;
}

PromptExpectationScope::PromptExpectationScope(const PromptExpectation& expectation) : earlier_(expected())
{
    expected() = expectation;
}

PromptExpectationScope::~PromptExpectationScope() { expected() = earlier_; }

const PromptExpectation& PromptExpectationScope::current() { return expected(); }

} // namespace ui
