/*
 * Turns a skin clip into a palette button whose colour comes from the clip's instance name. The
 * colour is parsed once at construction; enable and disable add and remove the press listener, and
 * a press sends the colour with a raw pointer to the button. select and unSelect only move the
 * clip between its two labels, so the owner must keep a single button chosen.
 */
#include "app/scene/colouring/ColourButton.h"

#include "platform/display/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

#include <charconv>

namespace app {

namespace {

std::string_view lastPart(std::string_view name)
{
    const auto cut = name.rfind('_');
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

} // namespace

ColourButton::ColourButton(std::shared_ptr<platform::MovieClip> skin) : _skin(std::move(skin))
{
    // A null skin is accepted: the button then has no colour and the later calls skip the clip.
    if (!_skin)
        return;
    _skin->gotoAndStop(UP_LABEL);
    _skin->setMouseChildren(false);
    _colour = parseColour(_skin->name());
}

ColourButton::~ColourButton()
{
    destroy();
}

std::optional<std::uint32_t> ColourButton::parseColour(std::string_view instanceName)
{
    std::string_view text = lastPart(instanceName);
    int base = 10;
    // "btn_red_0xFF0000" leaves "FF0000" in base 16, which is 16711680. A bare "0x" is too short
    // for this branch and fails below as a decimal number.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Trailing characters, overflow and values above 24 bits all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value > 0xFFFFFF)
        return std::nullopt;
    return value;
}

std::string ColourButton::colourName(std::string_view instanceName)
{
    const auto last = instanceName.rfind('_');
    if (last == std::string_view::npos)
        return {};
    // For "btn_red_255" the rest is "btn_red" and the result "red"; "red_255" gives "red" as well.
    const std::string_view rest = instanceName.substr(0, last);
    const auto before = rest.rfind('_');
    return std::string(before == std::string_view::npos ? rest : rest.substr(before + 1));
}

void ColourButton::enable()
{
    // This guard keeps a second enable from adding the listener twice.
    if (_isEnabled)
        return;
    _isEnabled = true;
    if (_skin)
        _skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ColourButton::onPress);
}

void ColourButton::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    if (_skin)
        _skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ColourButton::onPress);
}

void ColourButton::onPress(platform::MouseEvent&)
{
    if (_isEnabled)
        colourSelected.dispatch(colour(), this);
}

void ColourButton::select()
{
    if (_skin)
        _skin->gotoAndStop(OVER_LABEL);
}

void ColourButton::unSelect()
{
    if (_skin)
        _skin->gotoAndStop(UP_LABEL);
}

void ColourButton::destroy()
{
    colourSelected.removeAll();
    // The clip may live on in the skin, so the listener goes before the pointer. The destructor
    // calls this again, and the null test then skips the clip.
    if (_skin)
        _skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ColourButton::onPress);
    _isEnabled = false;
    _skin.reset();
}

} // namespace app
