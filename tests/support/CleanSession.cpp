#include "CleanSession.h"

#include "ui/Transcript.h"

#include <ostream>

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

::testing::Matcher<const SessionOutcome&> IsClean() { return ::testing::MakeMatcher(new CleanMatcher); }
