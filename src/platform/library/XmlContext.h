#pragma once

#include "platform/library/LibrarySource.h"

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Reads attributes of library elements strictly, and reports every fault as a LibraryLoadError
// naming the file, the line, the element and the symbol it belongs to.
class XmlContext {
public:
    using NameSet = std::set<std::string, std::less<>>;

    XmlContext(const LibrarySource* source, std::string symbol) : _source(source), _symbol(std::move(symbol)) {}

    const std::string& symbol() const { return _symbol; }
    void setSymbol(std::string s) { _symbol = std::move(s); }
    int lineOf(const pugi::xml_node& node) const;

    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const;
    // Every attribute must be in one of the sets or in extra.
    void checkAttributes(const pugi::xml_node& node, std::initializer_list<const NameSet*> sets,
                         std::initializer_list<std::string_view> extra = {}) const;
    void noChildren(const pugi::xml_node& node) const;

    std::string text(const pugi::xml_node& node, const char* attr, bool required = false) const;
    double number(const pugi::xml_node& node, const char* attr, double fallback, bool required = false) const;
    // Above 0 when given.
    double positive(const pugi::xml_node& node, const char* attr, bool required = true, double fallback = 0) const;
    int integer(const pugi::xml_node& node, const char* attr, int fallback, bool required = false) const;
    // "true" or "false".
    bool boolean(const pugi::xml_node& node, const char* attr, bool fallback) const;
    // In [0, 1]; 1 when missing.
    double unit(const pugi::xml_node& node, const char* attr) const;
    // "#RGB" or "#RRGGBB" as 0xRRGGBB; nullopt for "none".
    std::optional<std::uint32_t> colour(const pugi::xml_node& node, const char* attr,
                                        std::optional<std::uint32_t> fallback) const;

    template <class E>
    E choice(const pugi::xml_node& node, const char* attr, E fallback,
             std::initializer_list<std::pair<std::string_view, E>> options) const
    {
        auto a = node.attribute(attr);
        if (!a)
            return fallback;
        std::string list;
        for (auto& [n, v] : options) {
            if (n == a.value())
                return v;
            list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
        }
        fail(node, "attribute \"" + std::string(attr) + "\" must be one of " + list + ", not \"" + a.value() + "\"");
    }

    static std::string trimmed(std::string_view s);

private:
    const LibrarySource* _source;
    std::string _symbol;
};

} // namespace platform
