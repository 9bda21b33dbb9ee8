/*
 * Looks up host services by name in the global service dictionary and walks applications through
 * the dynamic linker's lock and MDI-aware states. Both objects are process-wide and these tests
 * have no fixture that resets them, so the linker tests remove what they add. An application is
 * known to the linker by an opaque pointer, from addApplication until removeApplication.
 */
#include "rxregsvc.h"

#include <gtest/gtest.h>

TEST(ServiceDictionary, HoldsTheLinkerAndTheCommandStackUnderTheirNames)
{
    // Asserted before the comparisons below, since two failed look-ups would both give null and
    // still compare equal.
    ASSERT_NE(zcrxServiceDictionary->at("DynamicLinker"), nullptr);
    ASSERT_NE(zcrxServiceDictionary->at("ZCAD_REGISTERED_COMMANDS"), nullptr);
    EXPECT_EQ(zcrxServiceDictionary->at("dynamiclinker"), zcrxServiceDictionary->at("DynamicLinker"));
    EXPECT_EQ(static_cast<ZcRxObject*>(zcedRegCmds), zcrxServiceDictionary->at(ZCRX_COMMAND_DOCK));
    // A missing name and a null name both answer null, so a caller tests the result and expects no
    // exception.
    EXPECT_EQ(zcrxServiceDictionary->at("NoSuchService"), nullptr);
    EXPECT_EQ(zcrxServiceDictionary->at(nullptr), nullptr);
}

TEST(DynamicLinker, AnApplicationStartsLockedUntilItUnlocksItself)
{
    // The address alone serves as the id; the integer behind it is not used.
    int application = 0;
    void* appId = &application;
    EXPECT_FALSE(zcrxDynamicLinker->unlockApplication(appId)) << "an application the host did not load";

    zcrxDynamicLinker->addApplication(appId, "Test.zrx");
    EXPECT_TRUE(zcrxDynamicLinker->isApplicationLocked(appId));
    EXPECT_FALSE(zcrxDynamicLinker->isAppMDIAware(appId));

    // Unlocking and declaring MDI awareness are separate calls, and each is confirmed by its own
    // query below.
    EXPECT_TRUE(zcrxDynamicLinker->unlockApplication(appId));
    EXPECT_TRUE(zcrxDynamicLinker->registerAppMDIAware(appId));
    EXPECT_FALSE(zcrxDynamicLinker->isApplicationLocked(appId));
    EXPECT_TRUE(zcrxDynamicLinker->isAppMDIAware(appId));

    // Removal forgets the id together with its flags: awareness reads false again and a new
    // registration is refused.
    zcrxDynamicLinker->removeApplication(appId);
    EXPECT_FALSE(zcrxDynamicLinker->isAppMDIAware(appId));
    EXPECT_FALSE(zcrxDynamicLinker->registerAppMDIAware(appId));
}

TEST(DynamicLinker, ALoadedAgainApplicationIsLockedAgain)
{
    int application = 0;
    zcrxDynamicLinker->addApplication(&application, "Test.zrx");
    zcrxDynamicLinker->unlockApplication(&application);
    // There is no removal in between, so this shows that adding a known id resets its lock.
    zcrxDynamicLinker->addApplication(&application, "Test.zrx");
    EXPECT_TRUE(zcrxDynamicLinker->isApplicationLocked(&application));
    // The id is the address of a local, so it must not stay registered once the test returns.
    zcrxDynamicLinker->removeApplication(&application);
}
