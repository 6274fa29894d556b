/*
 * Carries one event's type, flags and progress through a dispatch. The sender calls beginDispatch
 * first, then sets the phase and current target for each node it visits; listeners read these and
 * may ask it to stop or to prevent the default. The sender checks those requests between listeners
 * and nodes, as nothing here acts on them.
 */
#pragma once

#include <string>

namespace platform {

// Declared only, because the dispatcher's header includes this one. Code that uses targetAs or
// currentTargetAs needs the full class for the dynamic_cast.
class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A typed event. The type is a string, as the app names them ("TransitionEvent.MIDPOINT", "click").
// Payloads come with subclasses; listeners take the subclass they expect.
class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable)
    {
    }
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventPhase eventPhase() const { return _phase; }
    // A plain pointer that keeps nothing alive. It stays set after the dispatch, so a stored event
    // can outlast its target.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    // Null when there is no target or when it is not a T, so the result needs a check.
    template <class T>
    T* targetAs() const
    {
        return dynamic_cast<T*>(_target);
    }
    template <class T>
    T* currentTargetAs() const
    {
        return dynamic_cast<T*>(_currentTarget);
    }

    // Finishes the listeners of the current node, then stops.
    void stopPropagation() { _stopped = true; }
    // Stops at once, skipping the current node's remaining listeners.
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    // Without the cancelable flag the call has no effect, and dispatchEvent still returns true.
    void preventDefault()
    {
        if (_cancelable)
            _defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    // stopImmediatePropagation sets this flag too, so a walk over several nodes needs no second
    // check to know when to end.
    bool propagationStopped() const { return _stopped; }
    bool immediatePropagationStopped() const { return _stoppedNow; }

    // Set by dispatchers.
    void beginDispatch(EventDispatcher* target)
    {
        _target = target;
        // Clears what an earlier dispatch left behind; otherwise an event that was stopped once
        // would reach just one listener, or one node, when sent again.
        _stopped = _stoppedNow = false;
    }
    void setCurrentTarget(EventDispatcher* t) { _currentTarget = t; }
    void setPhase(EventPhase p) { _phase = p; }

private:
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventPhase _phase = EventPhase::None;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
    bool _stoppedNow = false;
    bool _defaultPrevented = false;
};

} // namespace platform
