/*
 * Turns the program's arguments into a ParsedOptions, and builds the usage and version texts as
 * strings for a caller to print. Flags without a value are matched in parseOptions itself; options
 * with a value go through a table of setters looked up by name. A setter refuses a value by
 * throwing, and parseOptions turns that into the error text. Reading stops at the first bad
 * argument, while a clash between options is looked for only once all of them have been read.
 */
#include "host/HostOptions.h"

#include "rxdefs.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace host {

namespace {

// Options that take a value, each with what it does to the options; a
// value it cannot take throws std::invalid_argument with what it expected.
// A later option is one more row here.
using Setter = std::function<void(HostOptions&, const std::string&)>;

// "800x600": both from 16 to 20000, what the renderer draws.
void setSize(HostOptions& options, const std::string& value)
{
    const auto x = value.find_first_of("xX");
    // Reads the characters from "from" up to, not including, "to" as one whole number. The digits
    // must fill that stretch, so in "800x600x2" the height stops at the second x and is refused,
    // as is the empty height of "800x". A number out of range has already been stored in out when
    // false comes back.
    auto number = [&value](std::size_t from, std::size_t to, int& out) {
        auto [end, error] = std::from_chars(value.data() + from, value.data() + to, out);
        return from < to && error == std::errc() && end == value.data() + to && out >= 16 && out <= 20000;
    };
    // The test for a missing x must stay first: it keeps npos from being used as an offset into
    // the text. For "800x600" x is 3, so the width is read from 0 to 3 and the height from 4 to 7.
    if (x == std::string::npos || !number(0, x, options.width) || !number(x + 1, value.size(), options.height))
        throw std::invalid_argument("--size needs WIDTHxHEIGHT, each from 16 to 20000 (800x600), not \"" + value + "\"");
    // Reached only when both numbers passed, so it tells a size that was asked for from the
    // default one, even when the two are equal.
    options.sized = true;
}

const std::map<std::string, Setter>& valueOptions()
{
    // Built on the first call and then kept. parseOptions compares an iterator from one call with
    // the end() of another, which is valid only because both calls return this same map. A
    // repeated option replaces its earlier value, except --plugin, which adds to the list in the
    // order given.
    static const std::map<std::string, Setter> options = {
        {"--script", [](HostOptions& o, const std::string& v) { o.script = v; }},
        {"--plugin", [](HostOptions& o, const std::string& v) { o.plugins.push_back(v); }},
        {"--registry", [](HostOptions& o, const std::string& v) { o.registry = v; }},
        {"--open", [](HostOptions& o, const std::string& v) { o.open = v; }},
        {"--save", [](HostOptions& o, const std::string& v) { o.save = v; }},
        {"--render", [](HostOptions& o, const std::string& v) { o.render = v; }},
        {"--timing", [](HostOptions& o, const std::string& v) { o.timing = v; }},
        {"--record", [](HostOptions& o, const std::string& v) { o.record = v; }},
        {"--size", &setSize},
    };
    return options;
}

} // namespace

// On failure the error is set and the options read before the bad argument stay filled in, so the
// error has to be looked at before the options are used.
ParsedOptions parseOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Flags are compared with the whole argument: "--help=yes" matches none of them and ends
        // as an unknown option. Reading goes on after --help, so a bad argument behind it is still
        // an error.
        if (argument == "--help" || argument == "-h") {
            parsed.options.help = true;
            continue;
        }
        if (argument == "--version") {
            parsed.options.version = true;
            continue;
        }
        if (argument == "--strict") {
            parsed.options.strict = true;
            continue;
        }
        if (argument == "--gui") {
            parsed.options.gui = true;
            continue;
        }
        if (argument == "--no-plugin") {
            parsed.options.noPlugin = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        // Splits at the first '=' only: "--save=a=b.dxf" gives the name "--save" and the value
        // "a=b.dxf". "--save=" gives an empty value, which still counts as given, so the next
        // argument is not taken for it.
        if (auto equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            parsed.error = "unknown option \"" + argument + "\"";
            return parsed;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                parsed.error = "option " + name + " needs a value";
                return parsed;
            }
            // The next argument is the value whatever it looks like, which lets "--script -"
            // through; "--save --strict" likewise names a file "--strict". Moving i on keeps the
            // loop from reading the value as an option.
            value = arguments[++i];
        }
        try {
            option->second(parsed.options, *value);
        } catch (const std::invalid_argument& e) {
            parsed.error = e.what();
            return parsed;
        }
    }
    // Tested after the loop so that the order of the two options makes no difference.
    if (parsed.options.noPlugin && !parsed.options.plugins.empty()) {
        parsed.error = "--no-plugin and --plugin exclude each other";
    }
    return parsed;
}

std::string usageText()
{
    // Written by hand, apart from the table and the flags above: a new option has to be added here
    // as well to be shown.
    return "Usage: cadhost [--script FILE|-] [--strict] [--plugin PATH]... [--no-plugin] [--registry FILE]\n"
           "               [--open FILE.dxf] [--save FILE.dxf] [--render FILE.png|.svg|.pdf] [--size WxH]\n"
           "               [--timing FILE] [--gui] [--record FILE] [--version] [--help]\n"
           "  --script FILE    run the command lines of FILE, then end (\"-\": standard input);\n"
           "                   without it the commands are read from the terminal\n"
           "                   (\"Command: \" prompt), or from standard input when that is\n"
           "                   no terminal (a pipe, a file)\n"
           "  --strict         a message box, file chooser, colour dialog or dialog that\n"
           "                   the script does not answer is a script error, and an\n"
           "                   object a command leaves open is an error of the session\n"
           "  --plugin PATH    load this application at the start (may be repeated);\n"
           "                   by default Plotvik.zrx beside cadhost is loaded\n"
           "  --no-plugin      start without loading any application\n"
           "  --registry FILE  the registry file (a registry export); by default\n"
           "                   cadhost.reg in the folder above cadhost's own\n"
           "  --open FILE      open this DXF drawing before the commands run\n"
           "  --save FILE      save the drawing as DXF when the commands have run\n"
           "  --render FILE    draw a picture of the current view (or the extents)\n"
           "                   when the commands have run; with --save or --render and\n"
           "                   no --script the terminal is not read\n"
           "  --size WxH       the picture's size in pixels (points for SVG and PDF);\n"
           "                   1600x1200 by default; with --gui the size of the view\n"
           "  --timing FILE    write, for every script line, the seconds since the start\n"
           "                   when it was taken, then when saving and rendering ended\n"
           "                   (tab-separated: seconds, line, text)\n"
           "  --gui            show the drawing in a window on the X display, with the\n"
           "                   command line under it; with --script the script runs in\n"
           "                   the window first\n"
           "  --record FILE    write every line the session took (typed, clicked or\n"
           "                   from the script) to FILE as a script that replays it\n"
           "  --version        the host's version\n";
}

std::string versionText()
{
    // PLOTVIK_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time; ZCRX_API_VERSION is a number and goes through to_string.
    return "cadhost " PLOTVIK_VERSION " (ZRX API version " + std::to_string(ZCRX_API_VERSION) + ")\n";
}

} // namespace host
