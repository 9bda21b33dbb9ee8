#pragma once

// What the prompt now waiting for an answer asks for, so that a window can
// offer the right way of giving it: a click for a point (with a rubber line
// or rectangle from a base point), a pick for an entity, clicks and windows
// for a selection. The editor sets it around each prompt it shows; the
// answer still comes as a line of the user-action stream.

namespace ui {

struct PromptExpectation {
    enum class Kind { Text, Point, Entity, Selection };
    enum class Rubber { None, Line, Rectangle };
    Kind kind = Kind::Text;
    Rubber rubber = Rubber::None;
    // The base point in user coordinates, when rubber is not None.
    double base[3] = {0.0, 0.0, 0.0};

    static PromptExpectation point() { return {Kind::Point}; }
    static PromptExpectation pointFrom(const double* base, Rubber rubber);
    static PromptExpectation entity() { return {Kind::Entity}; }
    static PromptExpectation selection() { return {Kind::Selection}; }
};

// Sets what the prompts inside its lifetime ask for; scopes nest and the
// innermost one counts. Outside every scope the prompt asks for text.
class PromptExpectationScope {
public:
    explicit PromptExpectationScope(const PromptExpectation& expectation);
    ~PromptExpectationScope();
    PromptExpectationScope(const PromptExpectationScope&) = delete;
    PromptExpectationScope& operator=(const PromptExpectationScope&) = delete;

    static const PromptExpectation& current();

private:
    PromptExpectation earlier_;
};

} // namespace ui
