/*
 * Passes subtitle texts from registered controllers to the registered views and clears them after
 * a delay. A controller's events lead to setSubtitle() or clearSubtitle(), which keep the text in
 * _currentSubtitle and hand it on through updateViews(); one shared timer ends the text by way of
 * clearSubtitle().
 */
#include "hive/accessibility/subtitle/SubtitleManager.h"

#include "hive/accessibility/subtitle/events/SubtitleEvent.h"
#include "hive/accessibility/subtitle/events/SubtitleEventTypes.h"

#include <algorithm>

namespace hive {

SubtitleManager::SubtitleManager() : flushTimer(platform::Timer::create(DEFAULT_FLUSH_DELAY, 1))
{
    flushTimer->addEventListener(platform::TimerEvent::TIMER, this, &SubtitleManager::onFlushTimer);
}

SubtitleManager::~SubtitleManager()
{
    flushTimer->stop();
    flushTimer->removeEventListener(platform::TimerEvent::TIMER, this, &SubtitleManager::onFlushTimer);
}

std::shared_ptr<ISubtitleController> SubtitleManager::registerObject(std::shared_ptr<ISubtitleController> source)
{
    Manager<ISubtitleController>::registerObject(source);
    source->addEventListener(SubtitleEventTypes::SUBTITLE, this, &SubtitleManager::onSubtitle);
    source->addEventListener(SubtitleEventTypes::CLEAR_SUBTITLE, this, &SubtitleManager::onClearSubtitle);
    source->onSubtitleManagerRegistration(*this);
    return source;
}

bool SubtitleManager::unregisterObject(const std::shared_ptr<ISubtitleController>& source)
{
    // The argument may refer to a pointer that the removal itself clears; this copy keeps the
    // controller alive to the end.
    auto keep = source;
    source->removeEventListener(SubtitleEventTypes::SUBTITLE, this, &SubtitleManager::onSubtitle);
    source->removeEventListener(SubtitleEventTypes::CLEAR_SUBTITLE, this, &SubtitleManager::onClearSubtitle);
    source->onSubtitleManagerUnRegistration(*this);
    return Manager<ISubtitleController>::unregisterObject(keep);
}

void SubtitleManager::destroy()
{
    Manager<ISubtitleController>::destroy();
    flushTimer->reset();
}

void SubtitleManager::registerView(const std::shared_ptr<ISubtitleView>& view)
{
    // A view that joins late shows the current text at once instead of waiting for the next
    // change.
    view->displaySubtitle(_currentSubtitle);
    _views.push_back(view);
}

void SubtitleManager::unregisterView(const std::shared_ptr<ISubtitleView>& view)
{
    auto it = std::find(_views.begin(), _views.end(), view);
    if (it != _views.end())
        _views.erase(it);
}

void SubtitleManager::setSubtitle(const std::optional<std::string>& text, int flushDelay)
{
    // -1 asks for the default delay; other values are used as given.
    flushTimer->setDelay(flushDelay == -1 ? DEFAULT_FLUSH_DELAY : flushDelay);
    // A missing text and an empty one compare as different, so a change between them still reaches
    // the views.
    if (text != _currentSubtitle) {
        _currentSubtitle = text;
        updateViews();
    }
    // The clear always counts from the last set, even of the same text.
    flushTimer->reset();
    flushTimer->start();
}

void SubtitleManager::updateViews()
{
    // Iterates over a copy, so a view may unregister itself while being told.
    auto views = _views;
    for (auto& v : views)
        v->displaySubtitle(_currentSubtitle);
}

void SubtitleManager::clearSubtitle()
{
    // Drops the pending timed clear, so the views are not cleared a second time.
    flushTimer->reset();
    _currentSubtitle = std::string();
    updateViews();
}

void SubtitleManager::onSubtitle(SubtitleEvent& e)
{
    setSubtitle(e.subtitleText(), e.flushDelay());
}

void SubtitleManager::onClearSubtitle(platform::Event&)
{
    clearSubtitle();
}

void SubtitleManager::onFlushTimer(platform::Event&)
{
    clearSubtitle();
}

} // namespace hive
