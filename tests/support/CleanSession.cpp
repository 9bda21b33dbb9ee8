/*
 * Judges a session from the shared transcript and user-action stream and turns what is wrong into
 * test failures. The end check first drains the unread script lines, then copies the transcript,
 * drops the error lines the test has already taken and hands any others to the matcher. Both that
 * check and TakenErrors address errors by position, so the list must not be emptied in between.
 */
#include "CleanSession.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <ostream>
#include <vector>

namespace {

class CleanMatcher : public ::testing::MatcherInterface<const SessionOutcome&> {
public:
    bool MatchAndExplain(const SessionOutcome& session, ::testing::MatchResultListener* listener) const override
    {
        if (session.exitCode == 0 && session.errors.empty()) return true;
        *listener << "the error lines:";
        for (const std::string& line : session.errors) *listener << "\n  " << line;
        *listener << "\n--- transcript ---\n" << session.output << "\n--- end of the transcript ---";
        return false;
    }
    void DescribeTo(std::ostream* os) const override { *os << "is a session without errors that ended with exit code 0"; }
    void DescribeNegationTo(std::ostream* os) const override { *os << "is a session with errors or a non-zero exit code"; }
};

} // namespace

void PrintTo(const SessionOutcome& session, std::ostream* os)
{
    *os << "a session with exit code " << session.exitCode << " and " << session.errors.size() << " error lines";
}

SessionOutcome sessionSoFar()
{
    const auto& transcript = ui::Transcript::instance();
    return {0, transcript.text(), transcript.errors()};
}

std::vector<std::string> TakenErrors::take()
{
    const auto& all = ui::Transcript::instance().errors();
    // With count_ at 2 and five lines now written, this copies the third to the fifth and count_
    // becomes 5.
    std::vector<std::string> taken(all.begin() + static_cast<std::ptrdiff_t>(count_), all.end());
    count_ = all.size();
    return taken;
}

void expectCleanEndOfSession(std::size_t errorsTaken)
{
    // Only the lines of a script: a terminal's stream may be gone by now.
    std::vector<std::string> unread;
    if (!ui::UserActions::instance().interactive()) {
        ui::UserActions::instance().skipUntil([&unread](const ui::Action& action) {
            unread.push_back(action.where + ": \"" + action.text + "\"");
            return false;
        });
    }
    for (const std::string& line : unread) ADD_FAILURE() << "script input left unread: " << line;
    SessionOutcome session = sessionSoFar();
    session.errors.erase(session.errors.begin(), session.errors.begin() + static_cast<std::ptrdiff_t>(errorsTaken));
    if (!session.errors.empty()) {
        // The matcher prints the transcript itself, so the branch below shows it only when no
        // error line remains. Unread lines reported above already count as a failure there.
        EXPECT_THAT(session, IsClean());
    } else if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "--- transcript ---\n" << session.output << "\n--- end of the transcript ---";
    }
}

::testing::Matcher<const SessionOutcome&> IsClean() { return ::testing::MakeMatcher(new CleanMatcher); }
