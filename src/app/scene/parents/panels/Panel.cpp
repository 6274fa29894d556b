#include "app/scene/parents/panels/Panel.h"

#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

Panel::Panel(std::shared_ptr<platform::DisplayObjectContainer> skin) : _skin(std::move(skin))
{
    if (!_skin)
        throw std::invalid_argument("Panel: no skin");
}

Panel::~Panel() = default;

void Panel::init()
{
    _tabButton = makeButton("tab_button", [this] { onTabButtonClick(); });
    initTextFields();
    requestData();
}

void Panel::destroy()
{
    requests.clear();
    tabClicked.removeAll();
    if (_tabButton) {
        _tabButton->destroy();
        _tabButton.reset();
    }
    textFields.clear();
    _skin.reset();
}

void Panel::addTextField(const std::string& name, const std::string& text)
{
    auto field = std::dynamic_pointer_cast<platform::TextField>(_skin->getChildByName(name));
    if (!field)
        throw std::runtime_error("Panel \"" + _skin->name() + "\": the skin has no text field \"" + name + "\"");
    field->setText(text);
    textFields[name] = std::move(field);
}

void Panel::setText(const std::string& name, const std::string& text)
{
    if (auto it = textFields.find(name); it != textFields.end())
        it->second->setText(text);
}

std::string Panel::fieldText(const std::string& name) const
{
    auto it = textFields.find(name);
    return it == textFields.end() ? std::string() : it->second->text();
}

std::shared_ptr<hive::MobileMovieClipButton> Panel::makeButton(const std::string& name, std::function<void()> onClick)
{
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(_skin->getChildByName(name));
    if (!clip)
        throw std::runtime_error("Panel \"" + _skin->name() + "\": the skin has no button clip \"" + name + "\"");
    return hive::MobileMovieClipButton::create(
        clip, [onClick = std::move(onClick)](const hive::MobileMovieClipButton::ClickParams&) { onClick(); });
}

} // namespace app
