/*
 * Converts colours with shifts and masks for packed values and with the six-sector formulas for
 * hue, and keeps no state. Rounding goes through RuntimeValues::round, and HexToDeci relies on its
 * toNumber. Only tint touches an object, by replacing its colour transform.
 */
#include "utils/ColourConversionUtils.h"

#include "platform/display/DisplayObject.h"
#include "platform/graphics/ColorTransform.h"
#include "utils/RuntimeValues.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace utils {

std::uint32_t ColourConversionUtils::RGBToHex(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red << 16 | green << 8 | blue;
}

double ColourConversionUtils::alphaFromUINT(std::uint32_t argb)
{
    // 0x80 in the top byte gives 128 / 255, about 0.502.
    return static_cast<double>((argb >> 24) & 0xFF) / 255.0;
}

std::array<std::uint32_t, 3> ColourConversionUtils::HexToRGB(std::uint32_t rgb)
{
    return {extractRed(rgb), extractGreen(rgb), extractBlue(rgb)};
}

std::array<int, 3> ColourConversionUtils::RGBtoHSV(double red, double green, double blue)
{
    double max = std::max({red, green, blue});
    double min = std::min({red, green, blue});
    double hue = 0;
    // For a grey the range is 0 and would be divided by, so the hue stays 0.
    if (max != min) {
        double range = max - min;
        // Adding 360 before fmod lifts a negative angle into range: red 255, green 0, blue 128
        // gives -30.1, then 329.9, rounded to 330.
        if (max == red)
            hue = std::fmod(60 * (green - blue) / range + 360, 360);
        else if (max == green)
            hue = 60 * (blue - red) / range + 120;
        else
            hue = 60 * (red - green) / range + 240;
    }
    // Black has a largest channel of 0, which must not become the divisor.
    double saturation = max == 0 ? 0 : (max - min) / max;
    auto r = [](double v) { return static_cast<int>(RuntimeValues::round(v)); };
    return {r(hue), r(saturation * 100), r(max / 255 * 100)};
}

std::array<int, 3> ColourConversionUtils::HSVtoRGB(double hue, double saturation, double value)
{
    double s = saturation / 100;
    double v = value / 100;
    double sectorStart = std::floor(hue / 60);
    // fmod keeps the sign of the hue, so a negative hue lands in a negative sector.
    int sector = static_cast<int>(std::fmod(sectorStart, 6));
    // f is the position inside the 60 degree sector: hue 90 is sector 1 with f = 0.5. At full
    // saturation and value that makes p 0 and q 0.5, so the result is 128, 255, 0. Hue 360 wraps
    // to sector 0 and equals hue 0.
    double f = hue / 60 - sectorStart;
    double p = v * (1 - s);
    double q = v * (1 - f * s);
    double t = v * (1 - (1 - f) * s);
    double rgb[3] = {0, 0, 0};
    auto set = [&](double a, double b, double c) {
        rgb[0] = a;
        rgb[1] = b;
        rgb[2] = c;
    };
    switch (sector) {
    case 0:
        set(v, t, p);
        break;
    case 1:
        set(q, v, p);
        break;
    case 2:
        set(p, v, t);
        break;
    case 3:
        set(p, q, v);
        break;
    case 4:
        set(t, p, v);
        break;
    case 5:
        set(v, p, q);
        break;
    // Sectors -1 to -5 end here and leave all three channels at 0; a hue of -60 is sector -1.
    default:
        break;
    }
    auto r = [](double c) { return static_cast<int>(RuntimeValues::round(c * 255)); };
    return {r(rgb[0]), r(rgb[1]), r(rgb[2])};
}

double ColourConversionUtils::HexToDeci(std::string_view text)
{
    std::string hex(text);
    // toNumber reads hex only behind the prefix: "FF" becomes "0xFF" and gives 255. Empty text
    // becomes a bare "0x", which is NaN and so 0.
    if (hex.rfind("0x", 0) != 0)
        hex = "0x" + hex;
    double n = RuntimeValues::toNumber(hex);
    return std::isnan(n) ? 0 : n;
}

void ColourConversionUtils::tint(platform::DisplayObject& object, std::uint32_t colour, double amount)
{
    // With amount 0.5 and colour 0xFF0000 keep is 0.5 and the channel terms are 128, 0 and 0,
    // since 127.5 rounds up.
    auto channel = [&](std::uint32_t c) { return RuntimeValues::round(amount * c); };
    double keep = 1 - amount;
    object.setColorTransform(platform::ColorTransform(keep, keep, keep, 1, channel(extractRed(colour)),
                                                      channel(extractGreen(colour)), channel(extractBlue(colour)), 0));
}

} // namespace utils
