/*
 * Supplies what the model tests share: a string table that is installed once for the whole run,
 * and a private folder with reset process state for each test. The environment is registered while
 * static objects are initialised, so its SetUp runs before the first test and its TearDown after
 * the last. The file helpers read and write in binary, so line ends reach the tests byte for byte.
 */
#include "ModelTestSupport.h"

#include "ProcessState.h"

#include "PlotvikResources.h"
#include "mfc/Resources.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// The module's string table is in the resource chain for every test, as
// the module's entry puts it there when the host loads the module.
class PlotvikResources : public ::testing::Environment {
public:
    void SetUp() override
    {
        ui::Transcript::instance().setEcho(false);
        module = std::make_unique<mfc::ResourceModule>("Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader());
        ASSERT_TRUE(module->ok()) << ui::Transcript::instance().text();
    }
    void TearDown() override { module.reset(); }

private:
    std::unique_ptr<mfc::ResourceModule> module;
};

// GoogleTest owns and deletes the environment; the pointer exists only so that the registration
// runs as an initialiser.
[[maybe_unused]] ::testing::Environment* const resources =
    ::testing::AddGlobalTestEnvironment(new PlotvikResources);

} // namespace

void ScratchFolder::SetUp()
{
    static int counter = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    for (char& c : name) {
        // Parameterised tests have "/" in their names, which would otherwise name a folder inside
        // a folder.
        if (c == '/') c = '_';
    }
    folder = std::filesystem::temp_directory_path() /
             ("plotvik_model_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    resetProcessState();
}

void ScratchFolder::TearDown()
{
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string ScratchFolder::readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void ScratchFolder::writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
