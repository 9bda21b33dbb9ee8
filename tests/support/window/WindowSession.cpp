/*
 * Runs the program as a child process on the virtual display, sends it input through the xdotool
 * command and learns what it did by polling the state file it writes. A successful waitForPrompt
 * or waitForFrame stores its reading in state_, and pixelOf and worldOf calculate from that, so
 * their results are as fresh as the last successful wait. The first successful waitForPrompt also
 * finds the X window that moveTo, clickAt and dragFrom aim at, so it has to come before them.
 */
#include "WindowSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which readState and findPart take as nothing
// to read yet.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Makes one shell word of the text. A single quote inside closes the quoting, is escaped and opens
// it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

WindowSession::WindowSession(const VirtualDisplay& display, const fs::path& folder, std::vector<std::string> arguments)
    : display_(display.name()), folder_(folder), stateFile_(folder / "window-state")
{
    arguments.insert(arguments.begin(), {std::string(PLOTVIK_BINARY_DIR) + "/bin/cadhost", "--gui"});
    const std::string out = (folder_ / "window-stdout").string(), err = (folder_ / "window-stderr").string();
    // The parent goes on at once, before the program is up. A program that could not be executed
    // shows later as exit code 127.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setenv("DISPLAY", display_.c_str(), 1);
        ::setenv("GDK_BACKEND", "x11", 1);
        ::setenv("GSK_RENDERER", "cairo", 1);
        // The window paints with cairo alone. Without this the toolkit still
        // probes OpenGL, loads and unloads the software rasteriser, and what
        // that module keeps is reported as a leak of an unknown module under
        // the sanitizer build, which no suppression can name.
        ::setenv("GDK_DEBUG", "gl-disable", 1);
        ::setenv("GTK_A11Y", "none", 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
        ::setenv("CADHOST_GUI_STATE", stateFile_.c_str(), 1);
        // The toolkit keeps what it made for the process's life; under the
        // sanitizer build that is not counted against the program.
        ::setenv("LSAN_OPTIONS", toolkitLeakOptions().c_str(), 1);
        std::freopen("/dev/null", "r", stdin);
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        ::chdir(PLOTVIK_BINARY_DIR);
        // The pointers lead into the strings of `arguments`, which must stay unchanged until
        // execv, and execv needs the closing null pointer.
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

WindowSession::~WindowSession()
{
    // An exit code other than -1 means the child was already waited for, and its pid may since
    // belong to another process. Only a child not yet collected is killed, and the wait keeps it
    // from staying a zombie.
    if (pid_ > 0 && exitCode_ == -1) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// The first line holds the word prompt, its number, its kind and the text; labelled groups of
// numbers follow, whose labels are read but not compared. A file that ends too early gives false
// with `state` partly filled, so callers pass a local and copy it only on success.
bool WindowSession::readState(State& state) const
{
    std::istringstream in(readAll(stateFile_));
    std::string word;
    if (!(in >> word >> state.prompt >> state.kind) || word != "prompt") return false;
    std::getline(in, state.text);
    // getline keeps the blank between kind and text; just that one is dropped.
    if (!state.text.empty() && state.text.front() == ' ') state.text.erase(0, 1);
    return static_cast<bool>(in >> word >> state.areaX >> state.areaY >> state.width >> state.height >> word >>
                             state.centerX >> state.centerY >> state.scale >> word >> state.frames >> state.frameMs >>
                             word >> state.paintings >> state.paintingMs);
}

bool WindowSession::waitForPrompt(const std::string& part, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        State now;
        // The number must have grown, so one prompt cannot satisfy two waits: after 3 was
        // accepted, a file still at 3 is passed over and 4 with the right text is taken.
        if (readState(now) && now.prompt > state_.prompt && now.text.find(part) != std::string::npos) {
            state_ = now;
            if (window_.empty()) {
                window_ = xdotool("search --sync --onlyvisible --name '^cadhost'");
                // xdotool prints one window id a line. Cutting at the first line break keeps the
                // first id and removes the break, which would otherwise split later shell
                // commands.
                if (auto br = window_.find('\n'); br != std::string::npos) window_.resize(br);
                xdotool("windowfocus --sync " + window_);
                // The pointer leaves for a corner of the screen the window
                // does not cover, so that it enters the window with the
                // first move: a window mapped under a resting pointer may
                // not learn that the pointer is in it.
                xdotool("mousemove 1915 1395");
            }
            return true;
        }
        int status = 0;
        // An ended program brings no further prompt, so the wait stops early. The code is kept
        // because a child can be collected only once; 128 stands for an end by any signal.
        if (exitCode_ == -1 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string WindowSession::xdotool(const std::string& arguments) const
{
    // The shell parses the whole string, so free text has to go through quoted() first. Error
    // messages come back mixed into the result.
    const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " 2>&1";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

void WindowSession::enter(const std::string& line)
{
    if (!line.empty()) xdotool("type --delay 2 " + quoted(line));
    key("Return");
}

void WindowSession::key(const std::string& name) { xdotool("key " + name); }

void WindowSession::type(const std::string& text) { xdotool("type --delay 2 " + quoted(text)); }

std::pair<int, int> WindowSession::pixelOf(double x, double y) const
{
    const State& s = state_;
    // World y grows upward and pixel y downward, hence the changed sign. With an 800 by 600 view
    // at (100, 50), centre (10, 5) and scale 4, the point (20, 10) gives 100 + 40 + 400 = 540 and
    // 50 + 300 - 20 = 330.
    return {static_cast<int>(std::lround(s.areaX + (x - s.centerX) * s.scale + s.width / 2.0)),
            static_cast<int>(std::lround(s.areaY + s.height / 2.0 - (y - s.centerY) * s.scale))};
}

std::pair<double, double> WindowSession::worldOf(std::pair<int, int> pixel) const
{
    // As the view computes it, from the pixel within the view.
    const State& s = state_;
    // The inverse of pixelOf: in its example, pixel (540, 330) gives (20, 10) again. Since pixelOf
    // rounds, a point in general returns up to half a pixel off, 0.125 units at scale 4, so
    // compare with this result and not with the point asked for.
    const double sx = pixel.first - s.areaX, sy = pixel.second - s.areaY;
    return {(sx - s.width / 2.0) / s.scale + s.centerX, (s.height / 2.0 - sy) / s.scale + s.centerY};
}

void WindowSession::moveTo(std::pair<int, int> pixel)
{
    xdotool("mousemove --window " + window_ + " " + std::to_string(pixel.first) + " " + std::to_string(pixel.second));
}

void WindowSession::clickAt(std::pair<int, int> pixel, int button)
{
    moveTo(pixel);
    xdotool("click " + std::to_string(button));
}

void WindowSession::dragFrom(std::pair<int, int> from, std::pair<int, int> to)
{
    moveTo(from);
    xdotool("mousedown 1");
    // The stop halfway gives the program a movement with the button held before the pointer
    // reaches the end.
    moveTo({(from.first + to.first) / 2, (from.second + to.second) / 2});
    moveTo(to);
    xdotool("mouseup 1");
}

void WindowSession::capture(const std::string& path) const
{
    const char* folder = std::getenv("PLOTVIK_WINDOW_PICTURES");
    if (folder == nullptr || *folder == '\0') return;
    const fs::path kept = fs::path(folder) / fs::path(path).filename();
    const std::string command = "DISPLAY=" + display_ + " import -window root " + quoted(kept.string()) + " >/dev/null 2>&1";
    (void)!std::system(command.c_str());
}

bool WindowSession::waitForFrame(const std::function<bool(const State&)>& wanted, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        State now;
        if (readState(now) && wanted(now)) {
            // This moves the prompt number on as well: a prompt already showing in the accepted
            // state no longer counts as new for waitForPrompt.
            state_ = now;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

std::optional<WindowSession::Part> WindowSession::findPart(const std::string& name, const std::string& title) const
{
    std::istringstream in(readAll(fs::path(stateFile_.string() + ".windows")));
    // Holds the latest window line read; each part line below it starts as a copy and so inherits
    // its id and title.
    Part window;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "window") {
            words >> window.window;
            std::getline(words >> std::ws, window.title);
            continue;
        }
        Part part = window;
        std::string rest;
        // Four numbers stand between kind and name: "button 10 20 80 24 OK" is found as "button
        // OK". Lines of another shape are skipped, and the first match in the file wins.
        if (!(words >> part.x >> part.y >> part.width >> part.height) || !std::getline(words >> std::ws, rest)) continue;
        if (kind + " " + rest == name && (title.empty() || part.title == title)) return part;
    }
    return std::nullopt;
}

std::optional<WindowSession::Part> WindowSession::waitForPart(const std::string& name, const std::string& title,
                                                              std::chrono::milliseconds within) const
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    // The test comes last, so the part is looked for at least once even with no time allowed.
    do {
        if (auto part = findPart(name, title)) return part;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

bool WindowSession::click(const std::string& name, const std::string& title)
{
    auto part = waitForPart(name, title);
    if (!part) return false;
    // A window that has just shown may still be laid out again (a question
    // of the toolkit sizes itself after its first frame): the click waits
    // until the part has stayed where it is for a moment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Two equal readings 80 ms apart count as settled. A part that keeps moving is clicked at its
    // last reading after five seconds, and one that disappears gives false.
    for (auto same = part; std::chrono::steady_clock::now() < deadline; part = same) {
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        same = findPart(name, title);
        if (!same) return false;
        if (same->window == part->window && same->x == part->x && same->y == part->y &&
            same->width == part->width && same->height == part->height)
            break;
    }
    // The part's numbers are relative to its own X window, so that id is used and not window_. A
    // part at x 10 and 80 wide is clicked at 50.
    xdotool("mousemove --window " + part->window + " " + std::to_string(part->x + part->width / 2) + " " +
            std::to_string(part->y + part->height / 2));
    xdotool("click 1");
    return true;
}

void WindowSession::xdotoolDo(const std::string& arguments) const { xdotool(arguments); }

int WindowSession::waitForExit(std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    // A code already noted, here or in waitForPrompt, is returned at once. Exit statuses run from
    // 0 to 255, so -1 can only mean that no end was seen.
    while (exitCode_ == -1 && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exitCode_;
}

std::string WindowSession::toolkitLeakOptions()
{
    return std::string("suppressions=") + PLOTVIK_GUI_LSAN_SUPPRESSIONS + ":print_suppressions=0";
}

// While the program runs, this holds only what it has flushed so far; wait for its exit to read
// everything.
std::string WindowSession::output() const { return readAll(folder_ / "window-stdout"); }
std::string WindowSession::errors() const { return readAll(folder_ / "window-stderr"); }
