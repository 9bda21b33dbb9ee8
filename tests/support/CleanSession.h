#pragma once

// What a clean session is, for every test that drives the host or a
// session: no error line (no script error, unknown command, failed command
// or unreadable file; in strict mode no unanswered window and no object
// left open) and, for a run of cadhost, exit code 0. A session that is not
// clean fails the test with its transcript.

#include <gmock/gmock.h>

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

// EXPECT_THAT(run, IsClean()).
::testing::Matcher<const SessionOutcome&> IsClean();
