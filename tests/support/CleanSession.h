#pragma once

// What a clean session is, for every test that drives the host or a
// session: no error line (no script error, unknown command, failed command
// or unreadable file; in strict mode no unanswered window and no object
// left open) and, for a run of cadhost, exit code 0. A session that is not
// clean fails the test with its transcript.

#include <gmock/gmock.h>

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

struct SessionOutcome {
    int exitCode = 0;                // of cadhost; 0 for a session in the test's process
    std::string output;              // the transcript (cadhost: its standard output)
    std::vector<std::string> errors; // the error lines (cadhost: its standard error)
};

// How a test's failure message shows one: "a session with exit code 3 and
// 2 error lines" (the matcher adds the lines and the transcript).
void PrintTo(const SessionOutcome& session, std::ostream* os);

// The outcome of the session run in the test's own process so far.
SessionOutcome sessionSoFar();

// At the end of a session in the test's process: every line of the script
// taken, no error line after the first `errorsTaken` (those the test has
// checked); otherwise the test fails, with the transcript. When the test
// failed before, the transcript is shown all the same.
void expectCleanEndOfSession(std::size_t errorsTaken = 0);

// The error lines a test causes on purpose: take() gives those written
// since it was last called, for the test to check; they no longer count
// against the session (pass count() to expectCleanEndOfSession).
class TakenErrors {
public:
    std::vector<std::string> take();
    std::size_t count() const { return count_; }

private:
    std::size_t count_ = 0;
};

// EXPECT_THAT(run, IsClean()).
::testing::Matcher<const SessionOutcome&> IsClean();
