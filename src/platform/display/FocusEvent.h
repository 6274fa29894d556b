#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace platform {

class InteractiveObject;

// Sent when stage.focus changes: focusOut to the object losing it, focusIn to the one gaining it.
class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    FocusEvent(std::string type, std::shared_ptr<InteractiveObject> related = nullptr)
        : Event(std::move(type), true, false), _related(std::move(related))
    {
    }

    // The object on the other side of the change (null for none).
    const std::shared_ptr<InteractiveObject>& relatedObject() const { return _related; }

private:
    std::shared_ptr<InteractiveObject> _related;
};

} // namespace platform
