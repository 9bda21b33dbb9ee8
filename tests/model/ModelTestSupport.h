#pragma once

// Shared by the model tests: a scratch folder, whole-file reading and
// writing, and user actions with a silent transcript.

#include <afx.h>

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh folder per test, removed afterwards, and a fresh process state
// (ProcessState.h): a quiet transcript, no user actions.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of a file in the folder, as the plug-in would pass it.
    std::string pathOf(const std::string& name) const { return (folder / name).string(); }
    static std::string readBytes(const std::string& path);
    static void writeBytes(const std::string& path, const std::string& bytes);
    static void userDoes(const std::string& script) { ui::UserActions::instance().useText(script, "test"); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }

    std::filesystem::path folder;
};

// Runs a call that must throw the framework's exception of type E by
// pointer; deletes it and reports whether it came.
template <class E, class Call>
bool throwsFrameworkError(Call call)
{
    try {
        call();
    } catch (E* e) {
        e->Delete();
        return true;
    } catch (CException* other) {
        other->Delete();
        return false;
    }
    return false;
}
