#pragma once

// For test programs that link the plug-in: a session with the plug-in
// started the way the host starts it. The registry is the build's registry
// file (build/cadhost.reg, the one cadhost reads at its start), whose
// install folder is build/install with its menu and default profile; then
// the plug-in gets its load message. The reset before the next test
// unloads it through its unload message.

#include "DrawingTest.h"
#include "PlotvikApp.h"
#include "ProcessState.h"

#include "win/RegistryFile.h"

#include <gtest/gtest.h>

class PluginSessionTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        win::useRegistryFile(PLOTVIK_BINARY_DIR "/cadhost.reg");
        startPlugin();
    }

    // For a fixture that puts a registry of its own in place first.
    static void startPlugin()
    {
        static char plugin; // its address is the application's id
        ASSERT_TRUE(startApplication(&plugin, "Plotvik.zrx", PlotvikEntryPoint));
    }
};
