/*
 * Builds named display objects with known geometry and records the events they receive. The
 * builders draw in local coordinates from (0, 0) and place the object through x and y, so size and
 * position can be checked apart. The event recorder appends one line per call of its listeners to
 * a public list, which tests compare and then clear between steps.
 */
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

inline std::shared_ptr<Sprite> filledSprite(std::string name, double x, double y, double w, double h)
{
    auto s = std::make_shared<Sprite>();
    s->setName(std::move(name));
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

inline std::shared_ptr<Sprite> emptySprite(std::string name, double x = 0, double y = 0)
{
    auto s = std::make_shared<Sprite>();
    s->setName(std::move(name));
    s->setX(x);
    s->setY(y);
    return s;
}

inline std::shared_ptr<Shape> filledShape(std::string name, double x, double y, double w, double h)
{
    auto s = std::make_shared<Shape>();
    s->setName(std::move(name));
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Records "name:type" (with "@capture"/"@target"/"@bubble" when asked) for the events it listens to.
class EventLog {
public:
    void listen(EventDispatcher& d, const std::string& label, const std::string& type, bool capture = false,
                bool withPhase = false)
    {
        // The callback captures this, so the log has to stay at one address while it is connected;
        // label and withPhase are captured by value and may come from temporaries.
        _scope += d.addEventListener(
            type,
            [this, label, withPhase](Event& e) {
                std::string line = label + ":" + e.type();
                if (withPhase)
                    line += e.eventPhase() == EventPhase::Capturing  ? "@capture"
                            : e.eventPhase() == EventPhase::AtTarget ? "@target"
                                                                     : "@bubble";
                lines.push_back(line);
            },
            capture);
    }
    void listenAll(EventDispatcher& d, const std::string& label, const std::vector<std::string>& types)
    {
        for (auto& t : types)
            listen(d, label, t);
    }
    void clear() { lines.clear(); }

    std::vector<std::string> lines;

private:
    // Declared after lines, so it is destroyed first, while the list its callbacks write to still
    // exists.
    ConnectionScope _scope;
};

} // namespace
} // namespace platform
