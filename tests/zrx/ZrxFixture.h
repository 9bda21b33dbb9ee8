#pragma once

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
    void SetUp() override
    {
        zrx::SystemVariables::instance().resetToDefaults();
        zrx::MenuGroups::instance().clear();
        zrx::HostCommands::instance().clearSent();
        ui::Transcript::instance().setEcho(false);
        ui::Transcript::instance().clear();
        ui::UserActions::instance().clear();
    }

    static const std::string& transcript() { return ui::Transcript::instance().text(); }
};
