/*
 * Shows uncaught errors in a translucent text field laid over the stage. The constructor builds
 * the hidden field and listens for the panel's own arrival on and removal from the stage. Those
 * two events attach and detach the application-wide error listener, so errors are caught only in
 * between. Each caught error goes through logOut, which can also be called directly.
 */
#include "app/utils/DebugHelper.h"

#include "platform/application/NativeApplication.h"
#include "platform/application/UncaughtErrorEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace app {

namespace {

// The runtime reports uncaught errors by their message only; every one of them is a C++ exception.
constexpr const char* ERROR_CLASS_NAME = "std::exception";

} // namespace

DebugHelper::DebugHelper(bool useJSAlerts) : _useJSAlerts(useJSAlerts)
{
    _textField = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.font = "_sans";
    format.size = 12;
    _textField->setFormat(format);
    _textField->setMultiline(true);
    _textField->setWordWrap(true);
    _textField->setBackground(true);
    _textField->setBackgroundColor(0xFFFFFF);
    _textField->setAlpha(0.8);
    _textField->setVisible(false);
    // The field covers the whole stage once shown, so it and the panel must let pointer input
    // through to what lies beneath.
    _textField->setMouseEnabled(false);
    addChild(_textField);
    setMouseEnabled(false);
    setMouseChildren(false);

    _instance = this;
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &DebugHelper::start);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &DebugHelper::stop);
}

DebugHelper::~DebugHelper()
{
    // Covers a panel destroyed without stop having run, which would otherwise leave the
    // application-wide object listening on its behalf.
    platform::NativeApplication::instance().removeEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                                                &DebugHelper::onUncaughtError);
    // An older panel that goes after a newer one was made must not clear the newer one's pointer.
    if (_instance == this)
        _instance = nullptr;
}

void DebugHelper::start(platform::Event&)
{
    _enabled = true;
    // The size can be set only now, because the panel has no stage while it is being constructed.
    if (auto* s = stage())
        _textField->setSize(s->stageWidth(), s->stageHeight());
    platform::NativeApplication::instance().addEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                                             &DebugHelper::onUncaughtError);
}

void DebugHelper::stop(platform::Event&)
{
    platform::NativeApplication::instance().removeEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                                                &DebugHelper::onUncaughtError);
}

void DebugHelper::onUncaughtError(platform::UncaughtErrorEvent& e)
{
    std::string text = std::string(ERROR_CLASS_NAME) + "\n" + e.message();
    // The panel shows it instead of the runtime's own report.
    e.preventDefault();
    logOut(text);
}

void DebugHelper::logOut(const std::string& text)
{
    _textField->appendText(text + "\n");
    // The scroll limit is read after the append so that it counts the new line.
    _textField->setScrollV(_textField->maxScrollV());
    _textField->setVisible(true);
    // The panel trades places with the topmost child instead of shifting the others down: [panel,
    // a, b] becomes [b, a, panel]. The child that was on top thus drops to the panel's old depth.
    // When the panel is already on top, nothing is swapped.
    if (auto* p = parent(); p && p->numChildren() > 0) {
        auto top = p->getChildAt(p->numChildren() - 1);
        if (top.get() != this)
            p->swapChildren(*this, *top);
    }
}

} // namespace app
