#pragma once

#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "utils/RuntimeValues.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {
class Event;
class TextField;
class UncaughtErrorEvent;
} // namespace platform

namespace app {

// The gate for the app's debug lines, and the on-screen panel that shows uncaught errors in builds
// that are not release builds.
//
// log(values...) writes one line, the values joined by commas, and only while traceLogs is on (it
// is off). Values are texts, numbers (in the runtime's number form: 1, 12.5), Booleans (true,
// false) and objects with a toString().
//
// The panel is a full-stage text field, hidden until the first error, that takes no pointer input.
// While it is on the stage it takes over the runtime's handling of uncaught errors: each one is
// appended, the field scrolls to it, and the panel moves to the top of its parent.
class DebugHelper : public platform::Sprite {
public:
    static inline bool traceLogs = false;

    template <class... Values>
    static void log(const Values&... values)
    {
        if (!traceLogs)
            return;
        std::string line;
        bool first = true;
        ((line += first ? "" : ",", line += logText(values), first = false), ...);
        platform::trace(line);
    }

    // useJSAlerts: also hand each error text to the host page's alert function. This platform has no
    // host page, so the flag is kept and nothing is handed over.
    explicit DebugHelper(bool useJSAlerts = false);
    ~DebugHelper() override;

    // The panel made last, or null once it is gone.
    static DebugHelper* instance() { return _instance; }

    // Appends the text as a line, scrolls to it, shows the field and brings the panel to the top.
    void logOut(const std::string& text);

    bool enabled() const { return _enabled; }
    bool useJSAlerts() const { return _useJSAlerts; }
    const std::shared_ptr<platform::TextField>& textField() const { return _textField; }

private:
    template <class T>
    static std::string logText(const T& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            return utils::RuntimeValues::toString(v);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(v));
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(v);
        else if constexpr (std::is_floating_point_v<T>)
            return utils::RuntimeValues::toString(static_cast<double>(v));
        else if constexpr (requires { v.toString(); })
            return std::string(v.toString());
        else
            static_assert(sizeof(T) == 0,
                          "DebugHelper::log takes texts, numbers, Booleans and objects with toString()");
    }

    void start(platform::Event& e);
    void stop(platform::Event& e);
    void onUncaughtError(platform::UncaughtErrorEvent& e);

    static inline DebugHelper* _instance = nullptr;
    bool _useJSAlerts;
    bool _enabled = false;
    std::shared_ptr<platform::TextField> _textField;
};

} // namespace app
