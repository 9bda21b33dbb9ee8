#pragma once

// The modal windows a test expects, in order, and what the person does in
// each. The expectations become lines of the user-action stream in strict
// mode: a window the test did not name fails where it opens (a script error
// naming it), and one that never opened leaves its lines behind, which
// allShown() reports.
//
//   ExpectedDialogs expect;
//   expect.dialog(25007, {"@type Pt", "@click \"Mark\""});
//   expect.messageBox("OK");
//   runTheCode();
//   EXPECT_TRUE(expect.allShown());

#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class ExpectedDialogs {
public:
    ExpectedDialogs() { ui::UserActions::instance().setStrict(true); }
    ~ExpectedDialogs()
    {
        ui::UserActions::instance().setStrict(false);
        ui::UserActions::instance().clear();
    }
    ExpectedDialogs(const ExpectedDialogs&) = delete;
    ExpectedDialogs& operator=(const ExpectedDialogs&) = delete;

    ExpectedDialogs& dialog(unsigned id, std::initializer_list<std::string> actions)
    {
        add("@dialog " + std::to_string(id));
        for (const std::string& a : actions) add(a);
        return *this;
    }
    ExpectedDialogs& messageBox(const std::string& button) { return add("@msgbox " + button); }
    ExpectedDialogs& file(const std::string& path) { return add("@file " + path); }
    // A line for a prompt of the drawing editor between the windows.
    ExpectedDialogs& answer(const std::string& line) { return add(line); }

    ::testing::AssertionResult allShown()
    {
        const ui::Action* left = ui::UserActions::instance().peek();
        if (!left) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a window the test expects did not take its line " << left->where
                                             << ": \"" << left->text << "\"";
    }

private:
    ExpectedDialogs& add(const std::string& line)
    {
        script_ += line + "\n";
        ui::UserActions::instance().useText(script_, "expected");
        return *this;
    }
    std::string script_;
};
