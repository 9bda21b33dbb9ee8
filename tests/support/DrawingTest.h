#pragma once

// Every test starts from a new empty drawing and checks at its end that it
// left no object open: the code under test must close what it opens.

#include "dbents.h"
#include "dbmain.h"
#include "zrx/OpenObjects.h"
#include "zrx/Drawings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

struct LayerLook {
    std::uint16_t color = 7;
    bool frozen = false;
    bool off = false;
};

// Adds a layer of that name and look, drawn with "Continuous"; its id.
ZcDbObjectId addLayer(ZcDbDatabase* db, const char* name, LayerLook look = {});

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends to model space and closes; returns the id.
    ZcDbObjectId append(ZcDbEntity* entity);
    ZcDbObjectId line(double x1, double y1, double x2, double y2);
    ZcDbObjectId point(double x, double y, double z = 0.0);
    ZcDbObjectId addLayer(const char* name, LayerLook look = {}) { return ::addLayer(db, name, look); }
    void registerApp(const char* name);
    void erase(ZcDbObjectId id);

    // "handle 1F", the way a script names an entity.
    static std::string handleText(ZcDbObjectId id);

    ZcDbDatabase* db = nullptr;
};

// A drawing test that also starts from a fresh host: the editor, system
// variables, menus, commands sent, an empty transcript and no user input.
class SessionTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user's answers, one per line, as a script named "test".
    static void answers(const std::string& lines);
    static const std::string& transcript();
};
