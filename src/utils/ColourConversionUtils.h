#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace utils {

// Conversions between packed colours, RGB and HSV, and a colour tint. Channel values run from 0 to
// 255; results that are rounded use floor(x + 0.5), so halves go up.
class ColourConversionUtils {
public:
    // red << 16 | green << 8 | blue, without masking: a channel above 255 spills into the next.
    static std::uint32_t RGBToHex(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    // The alpha byte of 0xAARRGGBB as a fraction from 0 to 1.
    static double alphaFromUINT(std::uint32_t argb);
    // [red, green, blue] of 0xRRGGBB.
    static std::array<std::uint32_t, 3> HexToRGB(std::uint32_t rgb);
    static std::uint32_t extractRed(std::uint32_t rgb) { return (rgb >> 16) & 0xFF; }
    static std::uint32_t extractGreen(std::uint32_t rgb) { return (rgb >> 8) & 0xFF; }
    static std::uint32_t extractBlue(std::uint32_t rgb) { return rgb & 0xFF; }
    // [hue in degrees, saturation 0..100, value 0..100], each rounded. Red wins a tie for the
    // largest channel, then green.
    static std::array<int, 3> RGBtoHSV(double red, double green, double blue);
    // [red, green, blue] 0..255, each rounded. A negative hue gives black.
    static std::array<int, 3> HSVtoRGB(double hue, double saturation, double value);
    // Hex digits, with or without "0x", read as a number; a text that is no number gives 0.
    static double HexToDeci(std::string_view text);
    // Blends the object towards the colour by amount (0 leaves it, 1 paints it the colour).
    static void tint(platform::DisplayObject& object, std::uint32_t colour, double amount);
};

} // namespace utils
