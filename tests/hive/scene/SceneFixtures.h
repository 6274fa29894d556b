/*
 * Gives the scene tests working scenes and views that write what happens to them into one shared
 * Log, so the order of events across objects can be checked as a plain list of strings. SceneTest
 * owns the log, the event recorder and the trace capture, and puts the clock under the test's
 * control. A test makes scenes with TestScene::make, attaches the recorder to the managers or
 * effectors it cares about, acts, and compares what Log::take returns. Scenes, views and the
 * recorder keep bare pointers to the log, so it must outlive them.
 */
#pragma once

#include "hive/scene/AbstractSceneView.h"
#include "hive/scene/SceneEvent.h"
#include "hive/scene/SceneManagerScene.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "hive/transition/StaticWipeTransitionEffector2D.h"
#include "hive/transition/TransitionEvent.h"
#include "platform/core/Debug.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using namespace hive;

// One list of what every scene, view, manager and effector under test saw, in order.
struct Log {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // Hands over the lines and starts afresh, so an expectation covers just what happened since
    // the last take.
    std::vector<std::string> take()
    {
        auto out = std::move(lines);
        // A moved-from vector is valid but its content is unspecified; clearing makes it surely
        // empty.
        lines.clear();
        return out;
    }
};

// Records its life cycle and counts its steps.
class RecordingView : public AbstractSceneView {
public:
    RecordingView(std::string name, Log* log) : _name(std::move(name)), _log(log) {}
    void enable() override
    {
        AbstractSceneView::enable();
        ++enables;
    }
    void disable() override
    {
        AbstractSceneView::disable();
        ++disables;
    }
    void activate() override
    {
        // Logged before the base call, so that lines caused by the base class come after this one.
        _log->add(_name + " view activate");
        AbstractSceneView::activate();
    }
    void deactivate() override
    {
        _log->add(_name + " view deactivate");
        AbstractSceneView::deactivate();
    }
    void update() override
    {
        ++updates;
        // The cap keeps a long run from flooding the log with update lines; the updates counter
        // above goes on regardless.
        if (_log->lines.size() < 10000 && logUpdates)
            _log->add(_name + " view update");
    }
    void destroy() override
    {
        _log->add(_name + " view destroy");
        AbstractSceneView::destroy();
    }
    // Stands at 2 after one activation of the scene: the view is enabled directly and again as a
    // registered enablable.
    int enables = 0;
    int disables = 0;
    int updates = 0;
    bool logUpdates = false;

private:
    std::string _name;
    Log* _log;
};

// A scene that records its state changes and, when asked, builds a RecordingView.
class TestScene : public SceneManagerScene {
public:
    TestScene(Log* log, bool withView) : _log(log), _withView(withView) {}

    // Use this instead of the constructor, which leaves the scene without init. Listening starts
    // last, so state changes during init are not logged. With manageUpdate the scene steps itself
    // from the per-frame event; otherwise the test or a parent must call update.
    static std::shared_ptr<TestScene> make(const std::string& id, Log* log, bool withView = true,
                                           bool manageUpdate = false)
    {
        auto scene = std::make_shared<TestScene>(log, withView);
        scene->init(SceneManagerSceneParams(id, nullptr, manageUpdate));
        // childNames reads display names, so this is what makes a surface read as "A,B".
        scene->view()->setName(id);
        scene->listenToSelf();
        return scene;
    }

    // Null when the scene has no view, as with withView false.
    std::shared_ptr<RecordingView> recordingView() const { return std::dynamic_pointer_cast<RecordingView>(sceneView); }
    const std::shared_ptr<platform::Sprite>& childSurface() const { return sceneContainer; }
    const std::shared_ptr<platform::Sprite>& clipSurface() const { return transitionContainer; }
    UpdateManager& updates() { return *updateManager; }
    EnablableManager& enablables() { return *enablableManager; }
    // A scene that is not ready makes its manager queue a request for it instead of entering it.
    void makeUnready() { unsetReadyState(); }
    void makeReady() { setReadyState(); }
    // Goes through setState, so forcing the state the scene already has announces nothing.
    void forceState(unsigned s) { setState(s); }

    void update() override
    {
        // A disabled scene logs nothing, to match the base class, which then skips all below it.
        // The line comes ahead of those of the children.
        if (logUpdates && updateEnabled())
            _log->add(sceneID() + " update");
        SceneManagerScene::update();
    }
    void destroy() override
    {
        // Logged first, so a parent's line precedes those of the children it destroys.
        _log->add(sceneID() + " destroy");
        SceneManagerScene::destroy();
    }
    void onTransitionMidPointIn() override { _log->add(sceneID() + " midpoint in"); }
    void onTransitionMidPointOut() override { _log->add(sceneID() + " midpoint out"); }

    bool logUpdates = false;
    std::vector<std::string> childStates; // as heard through onSceneStateChanged

protected:
    std::shared_ptr<ISceneView> factorySceneView() override
    {
        if (!_withView)
            return nullptr;
        // Builds a new view on each call, so a view pointer taken before resetView no longer names
        // the scene's view.
        return std::make_shared<RecordingView>(sceneID(), _log);
    }
    void onSceneStateChanged(std::shared_ptr<IScene> scene, unsigned state) override
    {
        // Hears direct children only: when A1 inside A changes state, R's list gets nothing.
        childStates.push_back(scene->sceneID() + ":" + std::to_string(state));
    }

private:
    void listenToSelf()
    {
        _self = stateChanged().add([this](std::shared_ptr<IScene> s, unsigned state) {
            // Gives lines such as "A:1". The states are 0 parked, 1 prepared, 2 activated and 3
            // deactivated.
            _log->add(s->sceneID() + ":" + std::to_string(state));
        });
    }

    Log* _log;
    bool _withView;
    // The handler uses this and _log, so its connection is held by the scene itself and, as the
    // last member, is destroyed first.
    platform::Connection _self;
};

// A clip of the given length for wipes.
inline std::shared_ptr<platform::MovieClip> clipOf(int frames, const std::string& name = "TestWipe")
{
    // No layers and no labels: a wipe needs just the length. With 10 frames its midpoint is frame
    // 5 and its end the 9th step.
    auto timeline = std::make_shared<platform::Timeline>(name, std::vector<platform::TimelineLayer>{},
                                                         std::vector<platform::FrameLabel>{}, true, frames);
    return std::make_shared<platform::MovieClip>(timeline);
}

// The names of a container's children, bottom to top ("A,B").
inline std::string childNames(const platform::DisplayObjectContainer& c)
{
    std::string out;
    for (const auto& child : c.children())
        out += (out.empty() ? "" : ",") + child->name();
    return out;
}

inline std::string sceneName(const std::shared_ptr<IScene>& s)
{
    // The first navigation has no source scene and so reads "none>A".
    return s ? s->sceneID() : "none";
}

// Records the manager's and an effector's events into the log.
class EventRecorder {
public:
    EventRecorder(Log* log) : _log(log) {}
    void manager(platform::EventDispatcher& m, const std::string& label = "mgr")
    {
        for (const char* type : {SceneEvent::TRANSITION_TARGETED, SceneEvent::TRANSITION_READY})
            _scope += m.addEventListener(type, [this, label](platform::Event& e) {
                // The cast is unchecked: a type added to the list above must be sent as a
                // SceneEvent.
                auto& se = static_cast<SceneEvent&>(e);
                _log->add(label + " " + shortType(e.type()) + " " + sceneName(se.scene()));
            });
        transitions(m, label);
    }
    void transitions(platform::EventDispatcher& d, const std::string& label)
    {
        for (const char* type : {TransitionEvent::BEGIN, TransitionEvent::MIDPOINT, TransitionEvent::COMPLETE})
            _scope += d.addEventListener(type, [this, label](platform::Event& e) {
                auto& te = static_cast<TransitionEvent&>(e);
                _log->add(label + " " + shortType(e.type()) + " " + sceneName(te.sourceScene()) + ">" +
                          sceneName(te.targetScene()));
            });
    }
    // Call this before recording again within one test; the snap effector is shared, and old
    // listeners on it would double its lines.
    void clear() { _scope.clear(); }

private:
    // Keeps what follows the first dot. Without a dot, npos + 1 wraps to 0 and the whole text is
    // returned.
    static std::string shortType(const std::string& type) { return type.substr(type.find('.') + 1); }
    Log* _log;
    platform::ConnectionScope _scope;
};

// Virtual time, a clean scheduler, and debug lines kept out of the test output.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Scheduler::reset();
        // Starting at 0 makes due times easy to reckon: a 500 ms check started at once falls due
        // at 500.
        platform::Clock::useVirtual(0);
    }
    void TearDown() override { platform::Scheduler::reset(); }

    // Loop turns of 10 ms for the given time.
    void runFor(int ms)
    {
        // Rounds up to whole turns: 500 gives 50, 495 also gives 50, and 0 gives none.
        for (int t = 0; t < ms; t += 10) {
            // Time moves before the turn runs, so work due exactly at the end of the span is still
            // reached.
            platform::Clock::advance(10);
            platform::Scheduler::runTurn();
        }
    }

    // Declared before the recorder that points to it, and so destroyed after it.
    Log log;
    EventRecorder events{&log};
    platform::TraceCapture traces;
};

} // namespace scenetest
