#pragma once

#include "platform/events/Connection.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class TextField;
} // namespace platform

namespace hive {
class MobileMovieClipButton;
}

namespace app {

// One tab panel of the parents' area: its skin (a container in the area's skin) with the tab button
// "tab_button", whose press sends the panel's name on tabClicked. Subclasses find their text fields
// and ask the statistics for their figures in the hooks that init runs.
//
// Made in two steps so the hooks run on the finished object: create<T>(...) constructs, then init().
// Every statistics request goes into `requests`; destroy releases them, so an answer that comes
// after the panel is gone calls nothing.
class Panel : public std::enable_shared_from_this<Panel> {
public:
    explicit Panel(std::shared_ptr<platform::DisplayObjectContainer> skin);
    virtual ~Panel();

    template <class T, class... A>
    static std::shared_ptr<T> create(A&&... args)
    {
        auto panel = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<Panel&>(*panel).init();
        return panel;
    }

    // The pending requests, the listeners of tabClicked, the tab button, the fields and the skin go.
    virtual void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& skin() const { return _skin; }
    const std::shared_ptr<hive::MobileMovieClipButton>& tabButton() const { return _tabButton; }
    // The text a field of the panel shows now (empty for a field it does not keep).
    std::string fieldText(const std::string& name) const;

    // The name of the panel to bring to the top.
    platform::Signal<std::string> tabClicked;

protected:
    // The tab button, then initTextFields, then requestData. Overrides run this first.
    virtual void init();
    virtual void initTextFields() {}
    virtual void requestData() {}
    virtual void onTabButtonClick() {}

    // Keeps the skin's text field of that name (a direct child; a skin without it is a fault of the
    // skin and throws) and shows the text in it.
    void addTextField(const std::string& name, const std::string& text);
    // Nothing for a field the panel does not keep. A text too long for the field at the skin's size
    // is shown smaller, whole.
    void setText(const std::string& name, const std::string& text);
    // A button over the skin's clip of that name (thrown for when missing) calling back with no arguments.
    std::shared_ptr<hive::MobileMovieClipButton> makeButton(const std::string& name, std::function<void()> onClick);

    std::shared_ptr<platform::DisplayObjectContainer> _skin;
    std::shared_ptr<hive::MobileMovieClipButton> _tabButton;
    std::map<std::string, std::shared_ptr<platform::TextField>> textFields;
    // Each field's size in the skin: the largest its texts are shown at.
    std::map<std::string, double> largestSizes;
    // The statistics answers still awaited.
    platform::ConnectionScope requests;
};

} // namespace app
