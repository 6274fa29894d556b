#pragma once

#include "app/scene/core/SceneClass.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace app {

class Config;
class KobbleScene;

// Builds the scene tree from the configuration XML in one recursive pass: each scene element becomes
// a scene of its class, initialised, given its attributes as properties, its child scenes, its
// navigation entries and its scene-specific elements. The classes it can make are those made known
// to it with activate (KobbleScene always is), each with the members the configuration may name.
//
// Configuration faults throw std::runtime_error with fixed texts and are not caught.
class KobbleSceneFactory {
public:
    using Converter = std::function<SceneValue(const std::string&)>;

    static void activate(std::initializer_list<const SceneClass*> classes);
    // Adds or replaces the converter of a type name.
    static void registerPropertyParser(const std::string& typeName, Converter converter);
    // The built scene with its whole subtree, initialised and parked.
    static std::shared_ptr<KobbleScene> fromXML(const pugi::xml_node& sceneNode, const std::shared_ptr<Config>& config);

    // The class known under a qualified name; none when it is not known.
    static const SceneClass* findClass(const std::string& qualifiedName);
    // The converted text, for a type that has a converter (throws otherwise).
    static SceneValue convert(const std::string& typeName, const std::string& text);
    // The qualified name of KobbleScene, which an element without a class gets.
    static const std::string& defaultClassName();

    // Only KobbleScene known, the built-in converters (between tests).
    static void reset();

private:
    static void applyAttribute(KobbleScene& scene, const SceneClass& cls, const pugi::xml_attribute& attribute);
    static void applyElement(KobbleScene& scene, const SceneClass& cls, const pugi::xml_node& element);
    static std::map<std::string, const SceneClass*>& classes();
    static std::map<std::string, Converter>& converters();
};

} // namespace app
