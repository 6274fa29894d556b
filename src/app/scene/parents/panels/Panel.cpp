/*
 * Holds what the tab panels share: the tab button, the text fields kept by name and the fitting of
 * a text to its field. init() makes the button, then runs the hooks through which a subclass adds
 * its fields and asks for its figures; answers reach the fields through setText.
 */
#include "app/scene/parents/panels/Panel.h"

#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {

namespace {

// Shrinking stops here, fitting or not, and a field whose skin size is no larger is never shrunk.
constexpr double SMALLEST_SIZE = 12;

// Shows the text at the skin's size when it fits the field's box, and smaller until it does when
// not: a long value ("Not yet played", a date, a long activity name) shows whole, never cut.
void showFitted(platform::TextField& field, const std::string& text, double largest)
{
    field.setText(text);
    auto format = field.format();
    // An earlier long text may have left the field smaller; starting from the skin's size lets a
    // shorter one grow back.
    if (format.size != largest) {
        format.size = largest;
        field.setFormat(format);
    }
    const double gutters = 2 * platform::TextLayout::GUTTER;
    // The new size is an estimate, so each pass measures the text again, at most eight times.
    for (int step = 0; step < 8 && format.size > SMALLEST_SIZE; ++step) {
        const double w = field.textWidth() + gutters;
        const double h = field.textHeight() + gutters;
        // The tighter side decides. A text 200 wide with its gutters in a box 150 wide gives k =
        // 0.75, and size 24 becomes 18 - 0.5 = 17.5.
        const double k = std::min(w > field.boxWidth() ? field.boxWidth() / w : 1.0,
                                  h > field.boxHeight() ? field.boxHeight() / h : 1.0);
        if (k >= 1)
            return;
        // Glyph widths do not scale quite evenly: a little under the ratio, in half sizes.
        format.size = std::max(SMALLEST_SIZE, std::floor(format.size * k * 2) / 2 - 0.5);
        field.setFormat(format);
    }
}

} // namespace

Panel::Panel(std::shared_ptr<platform::DisplayObjectContainer> skin) : _skin(std::move(skin))
{
    // Tests the member, as the parameter has been moved from.
    if (!_skin)
        throw std::invalid_argument("Panel: no skin");
}

Panel::~Panel() = default;

void Panel::init()
{
    _tabButton = makeButton("tab_button", [this] { onTabButtonClick(); });
    // Fields come before the requests: setText ignores a field that is not kept yet, so an answer
    // arriving at once would be lost.
    initTextFields();
    requestData();
}

void Panel::destroy()
{
    // Goes first, so that no answer can arrive while the rest is taken down.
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
    // Read before showFitted, which may shrink the field; read afterwards, the reduced size would
    // become the field's limit.
    largestSizes[name] = field->format().size;
    showFitted(*field, text, largestSizes[name]);
    textFields[name] = std::move(field);
}

void Panel::setText(const std::string& name, const std::string& text)
{
    if (auto it = textFields.find(name); it != textFields.end())
        showFitted(*it->second, text, largestSizes[name]);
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
    // The outer lambda owns onClick and drops the click parameters.
    return hive::MobileMovieClipButton::create(
        clip, [onClick = std::move(onClick)](const hive::MobileMovieClipButton::ClickParams&) { onClick(); });
}

} // namespace app
