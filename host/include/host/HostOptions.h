#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// What the command line of cadhost asks for.
struct HostOptions {
    std::optional<std::string> script;   // --script FILE ("-": standard input); the terminal otherwise
    std::vector<std::string> plugins;     // --plugin PATH, in order; Plotvik.zrx beside cadhost otherwise
    bool noPlugin = false;                // --no-plugin: start without any application
    std::optional<std::string> registry;  // --registry FILE; cadhost.reg above bin/ otherwise
    bool help = false;                    // --help
    bool version = false;                 // --version
    bool strict = false;                  // --strict: a modal window the script does not answer is an error
    std::optional<std::string> open;      // --open FILE: the drawing to start with (DXF)
    std::optional<std::string> save;      // --save FILE: save the drawing as DXF at the end
    std::optional<std::string> render;    // --render FILE: a picture of it at the end (.png, .svg, .pdf)
    int width = 1600, height = 1200;      // --size WxH of that picture (with --gui: of the view)
    bool sized = false;                   // --size was given
    std::optional<std::string> timing;    // --timing FILE: when each script line was taken, for benchmarks
    bool gui = false;                     // --gui: the drawing in a window, with a command line under it
    std::optional<std::string> record;    // --record FILE: the session written as a script
};

struct ParsedOptions {
    HostOptions options;
    std::string error; // empty when the command line was understood
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string usageText();
// The text --version prints.
std::string versionText();

} // namespace host
