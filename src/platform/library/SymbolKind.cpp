/*
 * Converts symbol kinds to names and back, with the spellings kept in toString() alone, which
 * parsing compares against.
 */
#include "platform/library/SymbolKind.h"

namespace platform {

std::string_view toString(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Clip:
        return "clip";
    case SymbolKind::Sprite:
        return "sprite";
    case SymbolKind::Shape:
        return "shape";
    case SymbolKind::Bitmap:
        return "bitmap";
    case SymbolKind::Sound:
        return "sound";
    case SymbolKind::Text:
        return "text";
    }
    return "clip";
}

std::optional<SymbolKind> parseSymbolKind(std::string_view name)
{
    // A new kind must be added to this list too, or its name will not parse. The match is exact,
    // so "Clip" gives nullopt.
    for (auto k : {SymbolKind::Clip, SymbolKind::Sprite, SymbolKind::Shape, SymbolKind::Bitmap, SymbolKind::Sound,
                   SymbolKind::Text})
        if (toString(k) == name)
            return k;
    return std::nullopt;
}

} // namespace platform
