#pragma once

#include "platform/graphics/BitmapData.h"
#include "platform/graphics/ColorTransform.h"
#include "platform/graphics/FillStyle.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PathData.h"
#include "platform/graphics/StrokeStyle.h"
#include "platform/graphics/SvgArt.h"
#include "platform/text/TextFormat.h"
#include "platform/timeline/TimelinePlacement.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class DisplayObject;
class SymbolDefinition;

// One element of a symbol as the library file gives it: a vector shape, a text, a PNG image, SVG art,
// or an instance of another symbol; with its name and placement. Immutable once loaded.
class SymbolElement {
public:
    enum class Type { Vector, Text, Image, Svg, Instance };

    Type type = Type::Vector;
    std::string name;
    TimelinePlacement placement;

    // Vector
    PathData path;
    std::optional<FillStyle> fill;
    std::optional<StrokeStyle> stroke;
    // Text
    TextFormat format;
    std::string text;
    double boxWidth = 0; // 0: the box follows the text
    double boxHeight = 0;
    bool multiline = false;
    bool wordWrap = false;
    // Image
    std::shared_ptr<BitmapData> bitmap;
    bool smoothing = true;
    // Svg (width/height 0: the art's own size)
    std::shared_ptr<const SvgArt> svg;
    double width = 0;
    double height = 0;
    // Instance
    std::shared_ptr<const SymbolDefinition> symbol;
    int startFrame = 0; // 0: the symbol's own start
    // Instance: its colour transform (a tint), and the symbol whose fresh instance masks it, kept
    // out of the display list and so placed in the instance's parent's space.
    std::optional<ColorTransform> colorTransform;
    std::shared_ptr<const SymbolDefinition> maskSymbol;

    // A fresh display object for the element, without its placement (the caller places it).
    std::shared_ptr<DisplayObject> create() const;
    // Vector elements only: the geometry with the placement baked in, for shapes made of several.
    void addTo(Graphics& graphics) const;
};

} // namespace platform
