#pragma once

#include "VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// One cadhost --gui on a virtual display, driven by xdotool as a person
// drives it: keys typed into the window, clicks at world points of the
// view. The window says which prompt waits and where its view lies in the
// file CADHOST_GUI_STATE names; every step waits for the prompt it needs,
// never for a fixed time.
class WindowSession {
public:
    struct State {
        int prompt = 0;
        std::string kind; // command, text, point, entity, selection
        std::string text;
        double areaX = 0, areaY = 0;
        int width = 0, height = 0;
        double centerX = 0, centerY = 0, scale = 1;
        long frames = 0;       // frames drawn so far
        double frameMs = 0;    // how long the last one took
        long paintings = 0;    // full paintings of the drawing so far
        double paintingMs = 0; // how long the last one took
    };

    WindowSession(const VirtualDisplay& display, const std::filesystem::path& folder, std::vector<std::string> arguments);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Waits for a prompt after the last one waited for whose text holds
    // `part`; false when none came in time.
    bool waitForPrompt(const std::string& part, std::chrono::milliseconds within = std::chrono::seconds(20));
    const State& state() const { return state_; }
    // Waits for a state the test wants (a frame drawn, a painting done).
    bool waitForFrame(const std::function<bool(const State&)>& wanted, std::chrono::milliseconds within = std::chrono::seconds(20));
    pid_t pid() const { return pid_; }
    // Any other xdotool command ("mousedown 2").
    void xdotoolDo(const std::string& arguments) const;

    // Text typed into the window, then Enter.
    void enter(const std::string& line);
    void key(const std::string& name);
    // The pixel of the window nearest to the world point, and the world
    // point the view makes of that pixel.
    std::pair<int, int> pixelOf(double x, double y) const;
    std::pair<double, double> worldOf(std::pair<int, int> pixel) const;
    // A part of a window over the drawing window where the window's layout
    // (FILE.windows beside the state file) puts it: "control 25017", "item
    // 25002 Settings/X Axis/Unit", "cell 25009 0 0", "tab 25000 1",
    // "button OK", "color 5".
    struct Part {
        std::string window; // the X window
        std::string title;
        int x = 0, y = 0, width = 0, height = 0; // in that X window
    };
    // Waits for the part in a window shown (of that title, when given).
    std::optional<Part> waitForPart(const std::string& name, const std::string& title = "",
                                    std::chrono::milliseconds within = std::chrono::seconds(20)) const;
    // A left click in the middle of the part, once it shows; false when it
    // did not in time.
    bool click(const std::string& name, const std::string& title = "");
    // Text typed into the window that has the keyboard, without Enter.
    void type(const std::string& text);
    // Moves the pointer there and clicks (1 left, 2 middle, 3 right).
    void clickAt(std::pair<int, int> pixel, int button = 1);
    void moveTo(std::pair<int, int> pixel);
    void dragFrom(std::pair<int, int> from, std::pair<int, int> to);
    // A picture of the screen (PNG), taken only where PLOTVIK_WINDOW_PICTURES
    // names a folder to keep it in, under the file name of `path`. A
    // capture reads the whole screen, and a click soon after it is lost
    // now and then under load, so the tests' runs take none by default.
    void capture(const std::string& path) const;

    // LSAN_OPTIONS for a program that runs the toolkit: what the toolkit
    // keeps for the process's life is not counted against the program.
    static std::string toolkitLeakOptions();

    // The exit code once the program has ended (-1 when it did not in time).
    int waitForExit(std::chrono::milliseconds within = std::chrono::seconds(20));
    std::string output() const;
    std::string errors() const;

private:
    bool readState(State& state) const;
    std::optional<Part> findPart(const std::string& name, const std::string& title) const;
    std::string xdotool(const std::string& arguments) const;

    std::string display_;
    std::filesystem::path folder_;
    std::filesystem::path stateFile_;
    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::string window_;
    State state_;
};
