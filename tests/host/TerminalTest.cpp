// cadhost at a terminal, driven through a pseudo-terminal as a person's
// keyboard: line editing and history, completion, Escape and Ctrl-C
// cancelling, Ctrl-D and QUIT ending the session.

#include "CadHostTest.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace {

// One cadhost on a pseudo-terminal. What it writes is collected; `until`
// waits (at most a few seconds) for a text to appear after what was seen.
//
// Keys are typed once the prompt that takes them is shown, as a person
// does: typed earlier, while no line is being edited, the terminal's own
// line discipline would take Ctrl-D and Ctrl-C for itself.
class Terminal {
public:
    explicit Terminal(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), std::string(PLOTVIK_BINARY_DIR) + "/bin/cadhost");
        winsize size{24, 200, 0, 0};
        pid_ = ::forkpty(&fd_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (std::string& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::chdir(PLOTVIK_BINARY_DIR);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Terminal()
    {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
    }

    // The line editor shows its prompt before it takes the terminal out of
    // the line discipline's cooked mode; Ctrl-D typed in between would be
    // the discipline's end of input, not a key. So the keys wait (a moment
    // at most) for the editor to read them raw.
    void type(const std::string& keys)
    {
        for (int i = 0; i < 200; ++i) {
            termios modes{};
            if (::tcgetattr(fd_, &modes) != 0 || (modes.c_lflag & ICANON) == 0) break;
            ::usleep(10000);
        }
        (void)!::write(fd_, keys.data(), keys.size());
    }

    // A paste longer than the terminal's buffers: written as the terminal
    // takes it, with the echo read meanwhile, so that neither side waits on
    // the other.
    void paste(const std::string& keys)
    {
        const int flags = ::fcntl(fd_, F_GETFL);
        ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
        std::size_t at = 0;
        char buffer[4096];
        while (at < keys.size()) {
            pollfd p{fd_, POLLIN | POLLOUT, 0};
            if (::poll(&p, 1, 10000) <= 0) break;
            if (p.revents & POLLIN) {
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
            }
            if (p.revents & POLLOUT) {
                const ssize_t n = ::write(fd_, keys.data() + at, std::min<std::size_t>(keys.size() - at, 512));
                if (n > 0) at += static_cast<std::size_t>(n);
            }
            if (p.revents & (POLLERR | POLLHUP)) break;
        }
        ::fcntl(fd_, F_SETFL, flags);
    }

    // True when the text came (within the time given); the output seen so
    // far is then consumed up to its end.
    bool until(const std::string& text, std::chrono::milliseconds within = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (;;) {
            if (auto at = output_.find(text, seen_); at != std::string::npos) {
                seen_ = at + text.size();
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return false;
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // The exit status once it ended by itself, -1 when it did not end.
    int exitCode()
    {
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            until("\x01never", std::chrono::milliseconds(50)); // drains what is left
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(50000);
        }
        return -1;
    }

    const std::string& output() const { return output_; }

private:
    int fd_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string output_;
    std::size_t seen_ = 0;
};

const char* const kUp = "\x1b[A";

} // namespace

TEST(TerminalTest, EscapeAndCtrlCCancelTheCommandAndTheSessionGoesOn)
{
    Terminal terminal({"--no-plugin"});
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    for (const char* cancel : {"\x1b", "\x03"}) {
        terminal.type("CIRCLE\r");
        ASSERT_TRUE(terminal.until("Specify center point for circle: ")) << terminal.output();
        terminal.type("0,");
        terminal.type(cancel);
        EXPECT_TRUE(terminal.until("*Cancel*")) << terminal.output();
        EXPECT_TRUE(terminal.until("Command: ")) << terminal.output();
    }
    // At the command prompt they only say so.
    terminal.type("\x03");
    EXPECT_TRUE(terminal.until("*Cancel*")) << terminal.output();
    terminal.type("QUIT\r");
    EXPECT_TRUE(terminal.until("End of the session.")) << terminal.output();
    EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
}

TEST(TerminalTest, UpBringsBackTheLastLinesAndTabCompletesCommandsAndKeywords)
{
    Terminal terminal({"--no-plugin"});
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    terminal.type("CIRC\t\r");
    ASSERT_TRUE(terminal.until("Specify center point for circle: ")) << terminal.output();
    terminal.type("10,20\r");
    ASSERT_TRUE(terminal.until("Specify radius of circle: ")) << terminal.output();
    terminal.type("5\r");
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    // Up goes back through the lines taken (5, 10,20, CIRCLE): the same
    // circle again, each line from the history.
    const std::string up3 = std::string(kUp) + kUp + kUp;
    terminal.type(up3 + "\r");
    ASSERT_TRUE(terminal.until("Specify center point for circle: ")) << terminal.output();
    terminal.type(up3 + "\r");
    ASSERT_TRUE(terminal.until("Specify radius of circle: ")) << terminal.output();
    terminal.type(up3 + "\r");
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    // A keyword from the prompt's brackets.
    terminal.type("ZOOM\r");
    ASSERT_TRUE(terminal.until("[Extents/Window]")) << terminal.output();
    terminal.type("Ext\t\r");
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    terminal.type("LIST\r");
    ASSERT_TRUE(terminal.until("Select objects: ")) << terminal.output();
    terminal.type("ALL\r");
    EXPECT_TRUE(terminal.until("2 found")) << terminal.output();
    ASSERT_TRUE(terminal.until("Select objects: ")) << terminal.output();
    terminal.type("\r");
    for (int circle = 0; circle < 2; ++circle) {
        EXPECT_TRUE(terminal.until("center point: X=10.0000  Y=20.0000")) << terminal.output();
        EXPECT_TRUE(terminal.until("radius: 5.0000")) << terminal.output();
    }
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    terminal.type("\x04");
    ASSERT_TRUE(terminal.until("Save changes to the new drawing? [Yes/No/Cancel] <Yes>: ")) << terminal.output();
    terminal.type("N\r");
    EXPECT_TRUE(terminal.until("End of the session. The new drawing is not saved.")) << terminal.output();
    EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
}

// The line editor takes a line in time linear in its length: an 80 kB
// paste at "Command: " is read well within a second (it once took two
// minutes, asking for the whole line after every byte).
TEST(TerminalTest, ALongLineIsReadInTimeLinearInItsLength)
{
    Terminal terminal({"--no-plugin"});
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    const std::string line(80000, 'x');
    const auto start = std::chrono::steady_clock::now();
    terminal.paste(line + "\r");
    ASSERT_TRUE(terminal.until("Unknown command \"" + std::string(100, 'x'), std::chrono::seconds(30)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0) << "an 80 kB line took " << seconds << " s";
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output().substr(0, 500);
    terminal.type("QUIT\r");
    EXPECT_TRUE(terminal.until("End of the session.")) << terminal.output().substr(0, 500);
    EXPECT_EQ(terminal.exitCode(), 3) << "the unknown command is an error of the session";
}

// A dialog at the terminal: the host shows its caption and controls, the
// prompt names the dialog, a file chooser says which answer it expects and
// takes a path typed bare.
TEST(TerminalTest, ADialogShowsItsControlsAndItsPromptAndTakesTheLinesOfThePerson)
{
    Terminal terminal({});
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    terminal.type("Wykres\r");
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\":")) << terminal.output();
    EXPECT_TRUE(terminal.until("25022  button        Draw graph")) << terminal.output();
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\"> ")) << terminal.output();
    terminal.type("@text 25054 ,\r");
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\"> ")) << terminal.output();
    terminal.type("@click \"Load from file\"\r");
    ASSERT_TRUE(terminal.until("Answer the file dialog: @file PATH, or *cancel*: ")) << terminal.output();
    terminal.type(std::string(PLOTVIK_SOURCE_DIR) + "/examples/first-graph/temperatures.csv\r");
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\"> ")) << terminal.output();
    terminal.type("@sh\t\r");
    EXPECT_TRUE(terminal.until("25009  list                                             15 rows")) << terminal.output();
    terminal.type("@close\r");
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    terminal.type("EXIT\r");
    EXPECT_TRUE(terminal.until("End of the session.")) << terminal.output();
    EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
}

// At an open dialog's prompt Escape and Ctrl-C do the dialog's cancel (it
// closes, as by its Close button) and the session goes on; at a message
// box Escape answers as its only button and the dialog stays; QUIT and
// Ctrl-D close the dialog and end the session as at "Command: ". Each was
// once a script error naming "*cancel*" or QUIT, and only @close left.
TEST(TerminalTest, EscapeCtrlCCtrlDAndQuitLeaveAnOpenDialog)
{
    const std::string prompt = "Dialog 25000 \"Plotvik\"> ";
    const std::string closed = "[dialog 25000 \"Plotvik\" closed with 2]";
    for (const char* ending : {"QUIT\r", "\x04"}) {
        SCOPED_TRACE(ending[0] == 'Q' ? "QUIT" : "Ctrl-D");
        Terminal terminal({});
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        for (const char* cancel : {"\x1b", "\x03"}) {
            terminal.type("Wykres\r");
            ASSERT_TRUE(terminal.until(prompt)) << terminal.output();
            terminal.type(cancel);
            EXPECT_TRUE(terminal.until(closed)) << terminal.output();
            ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        }
        terminal.type("Wykres\r");
        ASSERT_TRUE(terminal.until(prompt)) << terminal.output();
        terminal.type("@tab 25000 2\r");
        ASSERT_TRUE(terminal.until(prompt)) << terminal.output();
        terminal.type("@text 25051 0\r");
        ASSERT_TRUE(terminal.until(prompt)) << terminal.output();
        terminal.type("@click \"Calculate\"\r");
        ASSERT_TRUE(terminal.until("Please enter a number between 0.001 and 1000.")) << terminal.output();
        ASSERT_TRUE(terminal.until("Answer the message box: @msgbox BUTTON: ")) << terminal.output();
        terminal.type("\x1b");
        ASSERT_TRUE(terminal.until(prompt)) << "the dialog stays\n" << terminal.output();
        terminal.type(ending);
        EXPECT_TRUE(terminal.until(closed)) << terminal.output();
        EXPECT_TRUE(terminal.until("End of the session.")) << terminal.output();
        EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
        EXPECT_EQ(terminal.output().find("Script error"), std::string::npos) << terminal.output();
    }
}

namespace {

class SaveQuestionTest : public CadHostTest {};

std::size_t pointsIn(const std::filesystem::path& drawing)
{
    std::ifstream in(drawing);
    std::string line, before;
    std::size_t points = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "POINT" && before == "  0") ++points;
        before = line;
    }
    return points;
}

} // namespace

// A person who ends the session with objects the drawing file does not hold
// is asked whether to save them; Cancel goes on with the session, Yes saves,
// No leaves the file as it was.
TEST_F(SaveQuestionTest, QuitExitAndCtrlDAskBeforeUnsavedObjectsAreLost)
{
    const std::string saved = (folder_ / "asked.dxf").string();
    {
        Terminal terminal({"--no-plugin"});
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("QUIT\r");
        EXPECT_TRUE(terminal.until("End of the session.")) << "nothing to save, nothing asked\n" << terminal.output();
        EXPECT_EQ(terminal.output().find("Save changes"), std::string::npos) << terminal.output();
        EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
    }
    {
        Terminal terminal({"--no-plugin"});
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("POINT\r");
        ASSERT_TRUE(terminal.until("Specify a point: ")) << terminal.output();
        terminal.type("1,1\r");
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("QUIT\r");
        ASSERT_TRUE(terminal.until("Save changes to the new drawing? [Yes/No/Cancel] <Yes>: ")) << terminal.output();
        terminal.type("C\r");
        ASSERT_TRUE(terminal.until("Command: ")) << "Cancel goes on with the session\n" << terminal.output();
        terminal.type("\x04");
        ASSERT_TRUE(terminal.until("Save changes to the new drawing? [Yes/No/Cancel] <Yes>: ")) << terminal.output();
        terminal.type("\r");
        ASSERT_TRUE(terminal.until("Enter the name to save the drawing as (.dxf): ")) << terminal.output();
        terminal.type(saved + "\r");
        EXPECT_TRUE(terminal.until("Saved " + saved + ".")) << terminal.output();
        EXPECT_TRUE(terminal.until("End of the session.\r\n")) << terminal.output();
        EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
    }
    EXPECT_EQ(pointsIn(saved), 1u);
    {
        Terminal terminal({"--no-plugin", "--open", saved});
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("POINT\r");
        ASSERT_TRUE(terminal.until("Specify a point: ")) << terminal.output();
        terminal.type("2,2\r");
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("EXIT\r");
        ASSERT_TRUE(terminal.until("Save changes to " + saved + "? [Yes/No/Cancel] <Yes>: ")) << terminal.output();
        terminal.type("no\r");
        EXPECT_TRUE(terminal.until("End of the session. The changes to " + saved + " since it was opened or saved are not saved."))
            << terminal.output();
        EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
    }
    EXPECT_EQ(pointsIn(saved), 1u) << "No leaves the file as it was";
    {
        Terminal terminal({"--no-plugin", "--open", saved});
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("POINT\r");
        ASSERT_TRUE(terminal.until("Specify a point: ")) << terminal.output();
        terminal.type("2,2\r");
        ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
        terminal.type("\x04");
        ASSERT_TRUE(terminal.until("Save changes to " + saved + "? [Yes/No/Cancel] <Yes>: ")) << terminal.output();
        terminal.type("Y\r");
        EXPECT_TRUE(terminal.until("Saved " + saved + ".")) << terminal.output();
        EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
    }
    EXPECT_EQ(pointsIn(saved), 2u) << "Yes saves the drawing to its file";
}

namespace {

// A series of 100,000 points with a label each, one a line: its graph
// is more than 100,000 objects.
std::string bigSeries()
{
    std::string text;
    for (int i = 0; i < 100000; ++i) text += std::to_string(i) + ";" + std::to_string(i % 7) + ";0;p\n";
    return text;
}

class ProgressTest : public CadHostTest {};

// Drawing a graph of more than 100,000 objects shows how far it got, on
// standard error at a terminal only: a script's run writes no such line.
TEST_F(ProgressTest, LongWorkShowsAProgressLineAtATerminalOnly)
{
    const std::string series = write("big.csv", bigSeries());
    Run run = runScript("Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + series + "\n@click \"Draw graph\"\n0,0\n@close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    EXPECT_EQ(run.output.find("Drawing: "), std::string::npos) << "standard error is no terminal here";

    Terminal terminal({});
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output();
    terminal.type("Wykres\r");
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\"> ")) << terminal.output();
    terminal.type("@click \"Load from file\"\r");
    ASSERT_TRUE(terminal.until("Answer the file dialog: @file PATH, or *cancel*: ")) << terminal.output();
    terminal.type(series + "\r");
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\"> ")) << terminal.output().substr(0, 3000);
    terminal.type("@click \"Draw graph\"\r");
    ASSERT_TRUE(terminal.until("point: ")) << terminal.output().substr(0, 3000);
    terminal.type("0,0\r");
    EXPECT_TRUE(terminal.until("Drawing: 100000 objects")) << terminal.output().substr(0, 3000);
    ASSERT_TRUE(terminal.until("Dialog 25000 \"Plotvik\"> ")) << terminal.output().substr(0, 3000);
    terminal.type("@close\r");
    ASSERT_TRUE(terminal.until("Command: ")) << terminal.output().substr(0, 3000);
    terminal.type("QUIT\r");
    ASSERT_TRUE(terminal.until("<Yes>: ")) << "the graph is not saved yet\n" << terminal.output().substr(0, 3000);
    terminal.type("N\r");
    EXPECT_EQ(terminal.exitCode(), 0);
}

} // namespace
