#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace app {

// Looking up the named parts a widget or view needs in its skin, failing at build time with a message
// that says whose skin lacks what.
struct SkinParts {
    // A direct child; throws std::runtime_error "<owner>: the <skinName> has no \"<name>\"".
    static std::shared_ptr<platform::DisplayObject> require(const platform::DisplayObjectContainer& skin,
                                                            const std::string& name, const std::string& owner,
                                                            const std::string& skinName);
    // The same, and it must be a timeline clip ("<owner>: \"<name>\" is not a timeline clip").
    static std::shared_ptr<platform::MovieClip> requireClip(const platform::DisplayObjectContainer& skin,
                                                            const std::string& name, const std::string& owner,
                                                            const std::string& skinName);
    // The "_"-separated part of a part's name, counted from its end (1: the last); empty past the
    // first. The games read a creature's type and place number from names like "draggable_Chicken_3".
    static std::string namePartFromEnd(const std::string& name, int fromEnd);
};

} // namespace app
