#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class MouseEvent;
class MovieClip;
} // namespace platform

namespace app {

// A palette button: its clip's instance name ends in "_<name>_<colour>", the colour a decimal or
// "0x" hexadecimal RGB number. Labels "up" (not chosen) and "over" (chosen). A press while enabled
// sends colourSelected at once; it starts disabled.
class ColourButton : public platform::EventDispatcher, public hive::IEnablable {
public:
    static constexpr const char* UP_LABEL = "up";
    static constexpr const char* OVER_LABEL = "over";

    explicit ColourButton(std::shared_ptr<platform::MovieClip> skin);
    ~ColourButton() override;

    // The colour the name's last "_" part gives, read whole: "12abc", "" or "x" give nothing.
    static std::optional<std::uint32_t> parseColour(std::string_view instanceName);
    // The part before it, the colour's name ("" when there is none).
    static std::string colourName(std::string_view instanceName);

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    void select();
    void unSelect();

    const std::shared_ptr<platform::MovieClip>& skin() const { return _skin; }
    // 0 when the name gives no colour.
    std::uint32_t colour() const { return _colour.value_or(0); }
    bool hasColour() const { return _colour.has_value(); }
    void destroy();

    platform::Signal<std::uint32_t, ColourButton*> colourSelected;

private:
    void onPress(platform::MouseEvent& event);

    std::shared_ptr<platform::MovieClip> _skin;
    std::optional<std::uint32_t> _colour;
    bool _isEnabled = false;
};

} // namespace app
