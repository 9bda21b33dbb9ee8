// Every input kept in the seed corpus, and every one that ever found a
// fault, goes through its target again on each run of the tests: the
// sanitizer build then catches any fault that comes back, without clang.
#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

std::map<std::string, fuzz::Target>& fuzz::targets()
{
    static std::map<std::string, Target> all;
    return all;
}

namespace {

const fs::path kCorpus = fs::path(PLOTVIK_SOURCE_DIR) / "tests/fuzz/corpus";

std::vector<std::string> targetNames()
{
    std::vector<std::string> names;
    for (const auto& [name, target] : fuzz::targets()) names.push_back(name);
    return names;
}

class ReplayCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayCorpus, EveryKeptInputComesBack)
{
    fs::path folder = kCorpus / GetParam();
    ASSERT_TRUE(fs::is_directory(folder)) << "every target keeps seeds in " << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;
    fuzz::Target target = fuzz::targets().at(GetParam());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, ReplayCorpus, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ReplayCorpusFolders, EachFolderBelongsToATarget)
{
    for (const auto& entry : fs::directory_iterator(kCorpus))
        EXPECT_EQ(1u, fuzz::targets().count(entry.path().filename().string())) << entry.path();
}

} // namespace
