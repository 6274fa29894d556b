#pragma once

#include "platform/library/SymbolElement.h"
#include "platform/library/XmlContext.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapData;
class SymbolDefinition;

// Turns the elements of a symbol or keyframe (shapes, text, images, SVG art, instances) into
// SymbolElements, loading the art they name. Instances ask the resolver for their symbol, which
// builds it first if need be.
class ElementParser {
public:
    using Resolver = std::function<std::shared_ptr<const SymbolDefinition>(const XmlContext&, const pugi::xml_node&,
                                                                           const std::string&)>;

    static const XmlContext::NameSet PLACEMENT;
    static const XmlContext::NameSet PAINT;
    static const XmlContext::NameSet VECTOR_TAGS;

    ElementParser(std::string assetsDir, Resolver resolver);

    std::vector<std::shared_ptr<const SymbolElement>> elementsOf(const XmlContext& w, const pugi::xml_node& parent,
                                                                 bool vectorOnly);
    std::shared_ptr<const SymbolElement> element(const XmlContext& w, const pugi::xml_node& node);

    // A src attribute as a path inside the assets folder.
    std::string assetPath(const XmlContext& w, const pugi::xml_node& node, const char* attr) const;
    // Each file is decoded once per load.
    std::shared_ptr<BitmapData> loadBitmap(const XmlContext& w, const pugi::xml_node& node, const std::string& path);

    // Elements continue across keyframes when everything but their placement is the same.
    static std::string identityOf(const pugi::xml_node& node);

private:
    void placement(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const;
    void geometry(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const;
    void paint(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const;
    void text(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const;
    void instance(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e);

    std::string _assetsDir;
    Resolver _resolve;
    std::map<std::string, std::shared_ptr<BitmapData>> _bitmaps;
};

} // namespace platform
