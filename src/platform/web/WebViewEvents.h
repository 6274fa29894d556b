#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform {

// The web view is about to go to a new location because a link was followed. Cancelable: a listener
// that prevents the default keeps the view where it is.
class LocationChangeEvent : public Event {
public:
    static constexpr const char* LOCATION_CHANGING = "locationChanging";
    // A new page shows (not cancelable).
    static constexpr const char* LOCATION_CHANGE = "locationChange";

    LocationChangeEvent(std::string type, std::string location, bool cancelable)
        : Event(std::move(type), false, cancelable), _location(std::move(location))
    {
    }
    const std::string& location() const { return _location; }

private:
    std::string _location;
};

// Something the web view could not do: follow an address of a scheme it does not show (the text ends
// with the address), or show a page. Cancelable: the default only writes a debug line.
class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    ErrorEvent(std::string text, int errorID = 0, bool cancelable = true)
        : Event(ERROR, false, cancelable), _text(std::move(text)), _errorID(errorID)
    {
    }
    const std::string& text() const { return _text; }
    int errorID() const { return _errorID; }

private:
    std::string _text;
    int _errorID;
};

// A page could not be loaded: no answer, an error status, or content that is no page.
class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text) : Event(IO_ERROR, false, false), _text(std::move(text)) {}
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

} // namespace platform
