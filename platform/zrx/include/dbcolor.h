#pragma once

#include <cstdint>

// An entity or layer colour: by layer, by block, an index of the host's
// 256-colour palette, or a true colour.
class ZcCmEntityColor {
public:
    enum ColorMethod : std::uint8_t { kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3, kNone = 0xC8 };
    // Red, green and blue of a palette index 1..255 (the AutoCAD Color
    // Index palette); 0 and 256 (by block, by layer) give 0, 0, 0.
    static void lookUpRGB(std::uint16_t index, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
    // The palette index 1..255 whose colour is nearest.
    static std::uint16_t lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};

class ZcCmColor {
public:
    ZcCmColor() = default; // by layer

    bool isByLayer() const { return method_ == ZcCmEntityColor::kByLayer; }
    bool isByBlock() const { return method_ == ZcCmEntityColor::kByBlock; }
    bool isByACI() const { return method_ == ZcCmEntityColor::kByACI; }
    bool isByColor() const { return method_ == ZcCmEntityColor::kByColor; }

    // 256 by layer, 0 by block, 1..255 a palette colour; a true colour
    // reports the nearest palette index.
    std::uint16_t colorIndex() const;
    // Index 0 means by block, 256 by layer; above 256 is refused (false).
    bool setColorIndex(std::uint16_t index);
    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Components of a true colour, or of the palette entry of an index
    // colour; by-layer and by-block colours have none and report 0.
    std::uint8_t red() const;
    std::uint8_t green() const;
    std::uint8_t blue() const;

    bool operator==(const ZcCmColor& other) const;
    bool operator!=(const ZcCmColor& other) const { return !(*this == other); }

private:
    ZcCmEntityColor::ColorMethod method_ = ZcCmEntityColor::kByLayer;
    std::uint16_t index_ = 256;
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
};
