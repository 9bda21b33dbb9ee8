#pragma once

// Extended data of one object, kept per registered application in the
// order the applications first gave data.

#include "zadsdef.h"
#include "zcadstrc.h"

#include <cstdint>
#include <string>
#include <vector>

class ZcDbDatabase;

class ZcDbXData {
public:
    struct Item {
        short code = 0;
        std::string text;
        double values[3] = {0.0, 0.0, 0.0};
        std::int32_t integer = 0;
    };
    struct App {
        std::string name;
        std::vector<Item> items;
    };

    // Reads a list into applications; the object's data is not touched.
    static Zcad::ErrorStatus parse(const resbuf* list, ZcDbDatabase* db, std::vector<App>& apps);
    // Replaces the data of each application given; one without items is removed.
    void replace(const std::vector<App>& apps);
    // A new list of one application's data, or of all; none when empty.
    resbuf* toList(const char* appName) const;
    bool empty() const { return apps_.empty(); }

private:
    std::vector<App> apps_;
};
