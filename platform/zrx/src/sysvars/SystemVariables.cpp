#include "zrx/SystemVariables.h"

#include "ui/CaselessText.h"

namespace zrx {

SystemVariables& SystemVariables::instance()
{
    static SystemVariables variables;
    return variables;
}

SystemVariables::SystemVariables()
{
    // The variables the plug-in reads or sets, with the defaults of a fresh
    // metric drawing in the host.
    defineShort("CMDECHO", 1, 0, 1);
    defineShort("FILEDIA", 1, 0, 1);
    defineShort("PICKSTYLE", 1, 0, 3);
    // The running object snaps, one bit a mode: 1 endpoint, 2 midpoint, 4
    // centre, 8 node, 16 quadrant, 32 intersection, 64 insertion, 128
    // perpendicular, 256 tangent, 512 nearest, 1024 geometric centre, 2048
    // apparent intersection, 4096 extension, 8192 parallel. The default is
    // the host's: endpoint, centre, intersection and extension.
    defineShort("OSMODE", 4133, 0, 16383);
    // A text height is above 0, an arrow size and a dimension scale at
    // least 0. None is larger than a length whose products (a text's
    // extents, an arrow scaled by the dimension scale, a graph's data
    // beside them) still lie well within the range of numbers.
    constexpr double greatestLength = 1e100;
    defineReal("TEXTSIZE", 2.5, {0.0, false, greatestLength});
    defineString("TEXTSTYLE", "Standard");
    defineReal("DIMASZ", 2.5, {0.0, true, greatestLength});
    defineReal("DIMSCALE", 1.0, {0.0, true, greatestLength});
}

void SystemVariables::defineShort(const std::string& name, short value, short least, short greatest)
{
    // The value goes in twice, as the current value and as the default that resetToDefaults brings
    // back.
    variables_[ui::upperCase(name)] = {value, value, least, greatest};
}

void SystemVariables::defineReal(const std::string& name, double value, RealRange range)
{
    variables_[ui::upperCase(name)] = {value, value, 0, 0, range};
}

void SystemVariables::defineString(const std::string& name, const std::string& value)
{
    variables_[ui::upperCase(name)] = {value, value};
}

std::optional<SystemVariables::Value> SystemVariables::get(const std::string& name) const
{
    auto found = variables_.find(ui::upperCase(name));
    if (found == variables_.end()) return std::nullopt;
    return found->second.value;
}

bool SystemVariables::set(const std::string& name, const Value& value)
{
    auto found = variables_.find(ui::upperCase(name));
    if (found == variables_.end()) return false;
    Variable& variable = found->second;
    if (value.index() != variable.value.index()) return false;
    if (const short* number = std::get_if<short>(&value)) {
        if (*number < variable.least || *number > variable.greatest) return false;
    }
    // Not-a-number fails every comparison, so the range refuses it too.
    if (const double* real = std::get_if<double>(&value); real != nullptr && !variable.reals.holds(*real)) return false;
    variable.value = value;
    return true;
}

std::vector<std::string> SystemVariables::names() const
{
    // The names come out in upper case, as they are keyed.
    std::vector<std::string> all;
    for (const auto& [name, variable] : variables_) all.push_back(name);
    return all;
}

std::optional<std::pair<short, short>> SystemVariables::range(const std::string& name) const
{
    auto found = variables_.find(ui::upperCase(name));
    // Reals and strings have no range and answer like an unknown name.
    if (found == variables_.end() || !std::holds_alternative<short>(found->second.value)) return std::nullopt;
    return std::make_pair(found->second.least, found->second.greatest);
}

std::optional<SystemVariables::RealRange> SystemVariables::realRange(const std::string& name) const
{
    auto found = variables_.find(ui::upperCase(name));
    if (found == variables_.end() || !std::holds_alternative<double>(found->second.value)) return std::nullopt;
    return found->second.reals;
}

void SystemVariables::resetToDefaults()
{
    for (auto& [name, variable] : variables_) variable.value = variable.defaultValue;
}

} // namespace zrx
