/*
 * Builds scenes by looking up a class description, making the scene and pushing XML values through
 * the setters that the description lists. Attribute text first goes through a converter picked by
 * the property's declared type, while elements are passed on whole. The class and converter tables
 * are static and shared by all callers, so activate and registerPropertyParser must run before the
 * fromXML that relies on them. A fault throws out of the whole recursion, and no partial tree is
 * returned.
 */
#include "app/scene/core/KobbleSceneFactory.h"

#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/KobbleSceneParams.h"
#include "utils/RuntimeValues.h"

#include <cstring>
#include <stdexcept>

namespace app {

using utils::RuntimeValues;

namespace {

constexpr unsigned CHILD_SCENE_FLAGS = hive::SceneManagerScene::IUPDATEABLE_FLAG | hive::SceneManagerScene::ISCENE_FLAG;

std::map<std::string, KobbleSceneFactory::Converter> builtInConverters()
{
    // Each converter must return the variant alternative that the setters of that type read with
    // std::get, or the setter throws std::bad_variant_access. Boolean is true for the exact text
    // "true" only; "True" and "1" give false without an error.
    return {
        {"Boolean", [](const std::string& t) -> SceneValue { return t == "true"; }},
        {"int", [](const std::string& t) -> SceneValue { return RuntimeValues::toInt(RuntimeValues::parseInt(t)); }},
        {"uint", [](const std::string& t) -> SceneValue { return RuntimeValues::toUint(RuntimeValues::parseInt(t)); }},
        {"Number", [](const std::string& t) -> SceneValue { return RuntimeValues::parseFloat(t); }},
        {"String", [](const std::string& t) -> SceneValue { return t; }},
    };
}

bool skippedAttribute(const char* name)
{
    // These names never reach the property lookup, which throws for a name the class does not
    // list. entryScene is not entrySceneID: the latter is an ordinary property and is set.
    return std::strcmp(name, "class") == 0 || std::strcmp(name, "entryScene") == 0 ||
           std::strcmp(name, "resourceID") == 0;
}

} // namespace

std::map<std::string, const SceneClass*>& KobbleSceneFactory::classes()
{
    // The table holds plain pointers, so a description passed to activate must outlive its use
    // here, as a function's static one does.
    static std::map<std::string, const SceneClass*> known{{KobbleScene::sceneClass().name, &KobbleScene::sceneClass()}};
    return known;
}

std::map<std::string, KobbleSceneFactory::Converter>& KobbleSceneFactory::converters()
{
    static std::map<std::string, Converter> table = builtInConverters();
    return table;
}

const std::string& KobbleSceneFactory::defaultClassName()
{
    return KobbleScene::sceneClass().name;
}

void KobbleSceneFactory::activate(std::initializer_list<const SceneClass*> list)
{
    // Null entries are skipped, and a second class of the same name replaces the first.
    for (const auto* c : list)
        if (c)
            classes()[c->name] = c;
}

void KobbleSceneFactory::registerPropertyParser(const std::string& typeName, Converter converter)
{
    converters()[typeName] = std::move(converter);
}

const SceneClass* KobbleSceneFactory::findClass(const std::string& qualifiedName)
{
    auto it = classes().find(qualifiedName);
    return it == classes().end() ? nullptr : it->second;
}

SceneValue KobbleSceneFactory::convert(const std::string& typeName, const std::string& text)
{
    auto it = converters().find(typeName);
    if (it == converters().end())
        throw std::runtime_error("Unable to convert from String to " + typeName);
    return it->second(text);
}

void KobbleSceneFactory::reset()
{
    // The static initialiser runs only once, so after the clear KobbleScene has to be put back by
    // hand.
    classes().clear();
    classes()[KobbleScene::sceneClass().name] = &KobbleScene::sceneClass();
    converters() = builtInConverters();
}

std::shared_ptr<KobbleScene> KobbleSceneFactory::fromXML(const pugi::xml_node& node,
                                                         const std::shared_ptr<Config>& config)
{
    // A missing attribute reads as an empty string, so an absent class and class="" both give
    // KobbleScene.
    std::string className = node.attribute("class").value();
    if (className.empty())
        className = defaultClassName();
    const SceneClass* cls = findClass(className);
    if (!cls)
        throw std::runtime_error("classDefinition not found for scene " + className +
                                 " check name and that it has been activated so that it is compiled into the main app");

    // Init comes before any property is set, so the setters work on a scene that already has its
    // config, signal and assets.
    auto scene = cls->make();
    scene->init(KobbleSceneParams(config, node.attribute("resourceID").value()));

    for (auto attribute : node.attributes())
        if (!skippedAttribute(attribute.name()))
            applyAttribute(*scene, *cls, attribute);

    // Depth first: a child comes back with its own attributes and subtree applied, so its sceneID
    // is already set when the parent registers it.
    for (auto child : node.children("scene"))
        scene->registerObject(fromXML(child, config), CHILD_SCENE_FLAGS);

    for (auto nav : node.children("navigation"))
        scene->registerNavigation(nav.attribute("signal").value(), nav.attribute("to").value(),
                                  nav.attribute("transition").value());

    // What is left over are the scene-specific elements. Text and comments are not elements and
    // are skipped; transition elements are passed over without being applied.
    for (auto element : node.children()) {
        if (element.type() != pugi::node_element)
            continue;
        std::string name = element.name();
        if (name == "navigation" || name == "scene" || name == "transition")
            continue;
        applyElement(*scene, *cls, element);
    }
    return scene;
}

void KobbleSceneFactory::applyAttribute(KobbleScene& scene, const SceneClass& cls, const pugi::xml_attribute& attribute)
{
    const std::string name = attribute.name();
    // Fields and accessors are looked up separately because a class and its base may declare the
    // same name in both forms.
    const SceneProperty* field = cls.findField(name);
    const SceneProperty* accessor = cls.findAccessor(name);
    if (!field && !accessor)
        throw std::runtime_error(cls.name + " has no property " + name);
    // With no field found, accessor cannot be null here, as the check above has already thrown for
    // that.
    if (!field && accessor->access == SceneProperty::Access::ReadOnly)
        throw std::runtime_error(cls.name + " has property " + name + ", but it is read-only");

    const std::string text = attribute.value();
    auto& table = converters();
    // A writable accessor with a known type wins over a field. For example skinID="hub" finds the
    // write-only String accessor, converts to a std::string and calls setSkinID.
    if (accessor && accessor->writable() && table.count(accessor->type)) {
        accessor->set(scene, table.at(accessor->type)(text));
        return;
    }
    if (field && field->set && table.count(field->type)) {
        field->set(scene, table.at(field->type)(text));
        return;
    }
    // Reached when the name is known but no converter or setter fits; the accessor's type is the
    // one reported.
    const SceneProperty* declared = accessor ? accessor : field;
    throw std::runtime_error("Unable to convert from String to " + declared->type);
}

void KobbleSceneFactory::applyElement(KobbleScene& scene, const SceneClass& cls, const pugi::xml_node& element)
{
    const std::string name = element.name();
    // Here a field is preferred to an accessor, the reverse of the order for attributes.
    const SceneProperty* member = cls.findField(name);
    if (!member)
        member = cls.findAccessor(name);
    if (!member)
        throw std::runtime_error(cls.name + " has no property " + name);
    if (member->type != "XML" || !member->writable())
        throw std::runtime_error(cls.name + " has property " + name + ", but it takes no XML element");
    // The setter receives a pugixml handle, not a copy of the element, so a scene that keeps it
    // needs the document to stay loaded.
    member->set(scene, element);
}

} // namespace app
