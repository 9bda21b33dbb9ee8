// The index palette of the drawing's colours: DXF files, the renderer and
// true-colour look-ups all read it, so it must hold the standard values.

#include "dbcolor.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct PaletteRow {
    int index;
    std::array<int, 3> rgb;
};

// Rows taken from the standard colour-index table.
const PaletteRow kRows[] = {
    {1, {255, 0, 0}},     {7, {255, 255, 255}}, {8, {128, 128, 128}}, {9, {192, 192, 192}},
    {10, {255, 0, 0}},    {11, {255, 127, 127}}, {12, {204, 0, 0}},   {15, {153, 76, 76}},
    {17, {127, 63, 63}},  {19, {76, 38, 38}},    {20, {255, 63, 0}},  {21, {255, 159, 127}},
    {30, {255, 127, 0}},  {62, {153, 204, 0}},   {250, {51, 51, 51}}, {255, {255, 255, 255}},
};

TEST(IndexPalette, HoldsTheStandardValues)
{
    for (const auto& row : kRows) {
        std::uint8_t r = 0, g = 0, b = 0;
        ZcCmEntityColor::lookUpRGB(static_cast<std::uint16_t>(row.index), r, g, b);
        EXPECT_EQ((std::array<int, 3>{r, g, b}), row.rgb) << "index " << row.index;
    }
}

TEST(IndexPalette, TrueColoursFindTheirIndex)
{
    for (const auto& row : kRows) {
        if (row.index == 10 || row.index == 255) continue; // same colours as 1 and 7
        auto found = ZcCmEntityColor::lookUpACI(static_cast<std::uint8_t>(row.rgb[0]), static_cast<std::uint8_t>(row.rgb[1]),
                                                static_cast<std::uint8_t>(row.rgb[2]));
        std::uint8_t r = 0, g = 0, b = 0;
        ZcCmEntityColor::lookUpRGB(found, r, g, b);
        EXPECT_EQ((std::array<int, 3>{r, g, b}), row.rgb) << "index " << row.index;
    }
}

} // namespace
