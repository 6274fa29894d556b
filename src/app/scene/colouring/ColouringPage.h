#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The rules of one visit to the colouring page, with no display object: which of the three
// pictures of the number (or the blank page) is being coloured, and the analytics labels each
// choice of the child is reported with.
class ColouringPage {
public:
    static constexpr int PICTURES = 3;
    // The blank page's canvas follows the pictures'.
    static constexpr int BLANK_PAGE = PICTURES;
    static constexpr const char* ERASER_COLOUR = "white";
    static constexpr const char* ERASER_LABEL = "eraser";

    explicit ColouringPage(int number) : _number(number) {}

    // The library name of picture i of the number: "Number7Picture0".
    static std::string pictureClip(int number, int index);
    // The picture a button's instance name ends with ("…_2" gives 2); nothing outside 0 to 2.
    static std::optional<int> pictureIndex(std::string_view buttonName);
    // "left", "center" and "right" for the pictures 0, 1 and 2.
    static const char* positionWord(int index);

    // The label of a palette choice: the colour's name ("white" is the eraser) and the number.
    std::string colourLabel(std::string_view colourName) const;
    // The label of a crayon choice: its size word (the name up to the first "_"), "brush_", the number.
    std::string brushLabel(std::string_view toolName) const;
    // A picture is chosen; the action it is reported with, "color_left" for picture 0.
    std::string choosePicture(int index);
    // The action of a save: "photo_" and the current picture's word (the blank page counts as 0).
    std::string saveAction() const;

    int number() const { return _number; }
    // The current picture; 0 until one is chosen.
    int currentIndex() const { return _currentIndex; }
    // The canvas shown: the current picture's, or the blank page's before any.
    int canvasSlot() const { return _pictureChosen ? _currentIndex : BLANK_PAGE; }
    bool pictureChosen() const { return _pictureChosen; }

private:
    int _number;
    int _currentIndex = 0;
    bool _pictureChosen = false;
};

} // namespace app
