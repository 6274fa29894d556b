#pragma once

#include "hive/core/IEnablable.h"
#include "hive/core/IUpdatable.h"
#include "hive/scene/interfaces/SceneManagerSceneParams.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>
#include <type_traits>

namespace hive {

class ISceneManager;

// A node of the scene tree: it moves through the states of SceneStates, owns a display root (view),
// and holds enablables, updatables and child scenes registered with it. The registry operations are
// named registerObject/unregisterObject ("register" is a C++ keyword).
class IScene : public platform::EventDispatcher, public IEnablable {
public:
    // What one registration hands over: the object seen as each kind it is (or null for a kind it is not).
    struct Registrant {
        std::shared_ptr<IEnablable> enablable;
        std::shared_ptr<IUpdatable> updatable;
        std::shared_ptr<IScene> scene;

        template <class T>
        static Registrant of(const std::shared_ptr<T>& object)
        {
            static_assert(std::is_polymorphic_v<T>, "registered objects are told apart by their run-time type");
            return {std::dynamic_pointer_cast<IEnablable>(object), std::dynamic_pointer_cast<IUpdatable>(object),
                    std::dynamic_pointer_cast<IScene>(object)};
        }
    };

    virtual void destroy() = 0;
    virtual void prepare() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void park() = 0;
    virtual const std::string& sceneID() const = 0;
    virtual void setSceneID(std::string id) = 0;
    virtual bool isTransitionReady() const = 0;
    virtual unsigned sceneState() const = 0;
    // The scene's display root.
    virtual std::shared_ptr<platform::DisplayObjectContainer> view() const = 0;
    // The manager this scene was registered in (a back-reference; it owns the scene).
    virtual void onSceneManagerRegistration(ISceneManager* manager) = 0;
    virtual void onTransitionMidPointOut() = 0;
    virtual void onTransitionMidPointIn() = 0;
    virtual void init(const SceneManagerSceneParams& params) = 0;

    // flags: 1 enablable, 2 updatable, 4 child scene; an object is registered as each flagged kind it
    // is, and ignored for the others. Returns the object.
    template <class T>
    std::shared_ptr<T> registerObject(std::shared_ptr<T> object, unsigned flags = 7)
    {
        if (object)
            registerParts(Registrant::of(object), flags);
        return object;
    }
    template <class T>
    std::shared_ptr<T> unregisterObject(std::shared_ptr<T> object, unsigned flags = 7)
    {
        if (object)
            unregisterParts(Registrant::of(object), flags);
        return object;
    }

    // An empty transition id means none.
    virtual void registerNavigation(const std::string& key, const std::string& targetSceneID,
                                    const std::string& transitionID = {}) = 0;
    // The scene and its new state, on every change of state.
    virtual platform::Signal<std::shared_ptr<IScene>, unsigned>& stateChanged() = 0;

protected:
    virtual void registerParts(const Registrant& object, unsigned flags) = 0;
    virtual void unregisterParts(const Registrant& object, unsigned flags) = 0;
};

} // namespace hive
