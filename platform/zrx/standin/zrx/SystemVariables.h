#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zrx {

// The host's system variables, each with a fixed type: a 16-bit integer
// or a real, each with its allowed range, or a string. Names compare
// without case.
class SystemVariables {
public:
    using Value = std::variant<short, double, std::string>;

    static SystemVariables& instance();

    std::optional<Value> get(const std::string& name) const;
    // Sets the value; false for an unknown name, a value of another type, or
    // a number outside the variable's range (a real that is not finite is
    // outside every range).
    bool set(const std::string& name, const Value& value);
    // The names, in alphabetical order (upper case).
    std::vector<std::string> names() const;
    // The range of an integer variable; nothing for another kind or name.
    std::optional<std::pair<short, short>> range(const std::string& name) const;
    // The range of a real variable: from `least` (itself allowed or not) to
    // `greatest`.
    struct RealRange {
        double least;
        bool leastAllowed;
        double greatest;
        bool holds(double value) const { return (leastAllowed ? value >= least : value > least) && value <= greatest; }
    };
    std::optional<RealRange> realRange(const std::string& name) const;
    // Puts every variable back to the host's default (tests start from it).
    void resetToDefaults();

private:
    SystemVariables();
    struct Variable {
        Value value;
        Value defaultValue;
        short least = 0;
        short greatest = 0;
        RealRange reals{0.0, true, 0.0};
    };
    void defineShort(const std::string& name, short value, short least, short greatest);
    void defineReal(const std::string& name, double value, RealRange range);
    void defineString(const std::string& name, const std::string& value);

    std::map<std::string, Variable> variables_; // keyed by the upper-case name
};

} // namespace zrx
