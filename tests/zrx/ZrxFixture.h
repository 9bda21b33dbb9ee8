#pragma once

#include "ProcessState.h"

#include "zrx/HostCommands.h"
#include "zrx/MenuGroups.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

// Every test starts from a fresh host: default system variables, no menus,
// no commands sent, an empty transcript and no user input.
class ZrxTest : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }

    static const std::string& transcript() { return ui::Transcript::instance().text(); }
};
