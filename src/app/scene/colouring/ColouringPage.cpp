/*
 * Keeps the choice of picture and builds the names and labels derived from it and from the number.
 * Only choosePicture changes the state; saveAction and canvasSlot read it afterwards.
 */
#include "app/scene/colouring/ColouringPage.h"

#include <charconv>

namespace app {

std::string ColouringPage::pictureClip(int number, int index)
{
    return "Number" + std::to_string(number) + "Picture" + std::to_string(index);
}

std::optional<int> ColouringPage::pictureIndex(std::string_view buttonName)
{
    const auto cut = buttonName.rfind('_');
    const std::string_view text = cut == std::string_view::npos ? buttonName : buttonName.substr(cut + 1);
    int index = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The number must be the whole last part, so "a_2x" and "a_3" give nothing; a name without "_"
    // is read whole.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || index < 0 || index >= PICTURES)
        return std::nullopt;
    return index;
}

const char* ColouringPage::positionWord(int index)
{
    static const char* const WORDS[PICTURES] = {"left", "center", "right"};
    // An index out of range falls back to "left".
    return index >= 0 && index < PICTURES ? WORDS[index] : WORDS[0];
}

std::string ColouringPage::colourLabel(std::string_view colourName) const
{
    // With number 7, "white" becomes "eraser_7" and "red" becomes "red_7".
    const std::string name = colourName == ERASER_COLOUR ? ERASER_LABEL : std::string(colourName);
    return name + "_" + std::to_string(_number);
}

std::string ColouringPage::brushLabel(std::string_view toolName) const
{
    // "big_crayon" with number 7 gives "bigbrush_7"; a name without "_" is used whole.
    return std::string(toolName.substr(0, toolName.find('_'))) + "brush_" + std::to_string(_number);
}

std::string ColouringPage::choosePicture(int index)
{
    // The index is stored unchecked, so callers pass one that pictureIndex accepted.
    _currentIndex = index;
    _pictureChosen = true;
    return std::string("color_") + positionWord(index);
}

std::string ColouringPage::saveAction() const
{
    return std::string("photo_") + positionWord(_currentIndex);
}

} // namespace app
