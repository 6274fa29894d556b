/*
 * Walks the scene elements depth first and throws at the first fault, without making a scene. The
 * walk carries a stack of the enclosing scene elements, root first, which stands in for the chain
 * of scene managers when a relative navigation target is resolved. Class names are looked up in
 * the live factory table, so the scene classes must be activated before validate is called.
 */
#include "app/scene/core/SceneConfigValidator.h"

#include "app/scene/core/KobbleSceneFactory.h"
#include "platform/library/SymbolLibrary.h"

#include <stdexcept>
#include <vector>

namespace app {

namespace {

// Holds references only, so it must not outlive the arguments of the validate call that makes it.
struct Check {
    const std::string& file;
    const platform::SymbolLibrary& library;

    [[noreturn]] void fail(const pugi::xml_node& scene, const std::string& what) const
    {
        // A scene without a sceneID is reported as scene "".
        std::string id = scene.attribute("sceneID").value();
        throw std::runtime_error(file + ": scene \"" + id + "\": " + what);
    }

    void clipExists(const pugi::xml_node& scene, const char* attribute, const std::string& name) const
    {
        if (!library.exists(name))
            fail(scene, std::string(attribute) + " \"" + name + "\" is not in the symbol library");
        if (library.kind(name) != platform::SymbolKind::Clip)
            fail(scene, std::string(attribute) + " \"" + name + "\" is not a timeline clip");
    }

    // The navigation target as navigateTo resolves it: no "../" means a child of this scene, each
    // "../" one scene manager further up (the first one: this scene's siblings).
    void targetResolves(const pugi::xml_node& scene, const std::vector<pugi::xml_node>& ancestors,
                        const std::string& target) const
    {
        // With ancestors [root, hub], the target "../../map" gives levels 2 and id "map"; the
        // holder is ancestors[2 - 2], the root, and its direct children are searched. "../map"
        // gives ancestors[1], the hub, which is this scene's parent.
        static const std::string UP = "../";
        std::size_t levels = 0;
        std::size_t idStart = 0;
        for (auto at = target.find(UP); at != std::string::npos; at = target.find(UP, idStart)) {
            ++levels;
            idStart = at + UP.size();
        }
        const std::string id = target.substr(idStart);
        // Must come before the index below, since the unsigned subtraction would wrap round. For
        // the root scene ancestors is empty, so a single "../" already fails.
        if (levels > ancestors.size())
            fail(scene, "navigation to \"" + target + "\" climbs above the root scene");
        const pugi::xml_node holder = levels == 0 ? scene : ancestors[ancestors.size() - levels];
        for (auto child : holder.children("scene"))
            if (id == child.attribute("sceneID").value())
                return;
        fail(scene, "navigation to \"" + target + "\" names no scene");
    }

    void scene(const pugi::xml_node& node, std::vector<pugi::xml_node>& ancestors) const
    {
        std::string cls = node.attribute("class").value();
        // An empty class is accepted because the factory gives such an element its default class.
        if (!cls.empty() && !KobbleSceneFactory::findClass(cls))
            fail(node, "class \"" + cls + "\" is not registered with the scene factory");
        // A scene without the attribute has no skin and is not checked; a skinID that is present
        // but empty is still looked up.
        if (auto skin = node.attribute("skinID"))
            clipExists(node, "skinID", skin.value());
        for (auto nav : node.children("navigation")) {
            std::string key = nav.attribute("signal").value();
            if (key.empty())
                fail(node, "a navigation entry has no signal");
            targetResolves(node, ancestors, nav.attribute("to").value());
        }
        for (auto t : node.children("transition"))
            clipExists(node, "assetID", t.attribute("assetID").value());
        // Pushed only after the node's own targets are checked, so the last ancestor is the parent
        // there and never the node itself. The pop after the loop keeps this true for the next
        // sibling.
        ancestors.push_back(node);
        for (auto child : node.children("scene"))
            scene(child, ancestors);
        ancestors.pop_back();
    }
};

} // namespace

void SceneConfigValidator::validate(const pugi::xml_node& rootSceneNode, const std::string& fileName,
                                    const platform::SymbolLibrary& library)
{
    // pugixml gives an empty node when a search finds nothing, and that converts to false.
    if (!rootSceneNode)
        throw std::runtime_error(fileName + ": no scene element with sceneID \"root\" under the config element");
    std::vector<pugi::xml_node> ancestors;
    Check{fileName, library}.scene(rootSceneNode, ancestors);
}

} // namespace app
