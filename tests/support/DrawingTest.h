#pragma once

// Every test starts from a fresh process state (see ProcessState.h) with a
// new empty drawing and checks at its end that it left no object open: the
// code under test must close what it opens.

#include "CleanSession.h"
#include "dbents.h"
#include "dbmain.h"
#include "zrx/OpenObjects.h"
#include "zrx/Drawings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct LayerLook {
    std::uint16_t color = 7;
    bool frozen = false;
    bool off = false;
};

// Adds a layer of that name and look, drawn with "Continuous"; its id.
ZcDbObjectId addLayer(ZcDbDatabase* db, const char* name, LayerLook look = {});

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest();
    void SetUp() override;
    void TearDown() override;

    // Appends to model space and closes; returns the id.
    ZcDbObjectId append(ZcDbEntity* entity);
    ZcDbObjectId line(double x1, double y1, double x2, double y2);
    ZcDbObjectId point(double x, double y, double z = 0.0);
    ZcDbObjectId addLayer(const char* name, LayerLook look = {}) { return ::addLayer(db, name, look); }
    void registerApp(const char* name);
    // A new block of that name in the block table, open for write for the
    // caller to fill and close; null (with a failure) when it cannot be
    // added.
    ZcDbBlockTableRecord* newBlock(const char* name, ZcDbObjectId& id);
    // Loads the linetype of that name from zwcad.lin; its id.
    ZcDbObjectId loadLinetype(const char* name);
    void erase(ZcDbObjectId id);

    // "handle 1F", the way a script names an entity.
    static std::string handleText(ZcDbObjectId id);

    ZcDbDatabase* db;
};

// A drawing test that is also a session of the host. The session is
// strict: a window that the answers do not answer is a script error. At its
// end the session must be clean (no error line; see CleanSession.h) and
// every answer taken; otherwise the test fails with the transcript.
class SessionTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user's answers, one per line, as a script named "test".
    static void answers(const std::string& lines);
    static const std::string& transcript();
    // The error lines written since the last call: a test that causes
    // errors on purpose checks them this way, and they no longer count
    // against the session.
    std::vector<std::string> takeErrors() { return errors_.take(); }

private:
    TakenErrors errors_;
};

// A session as without --strict: a window that the answers do not answer
// takes its default (a message box its default button, a file chooser
// Cancel). The end of the session is checked as in SessionTest.
class LenientSessionTest : public SessionTest {
protected:
    void SetUp() override;
};
