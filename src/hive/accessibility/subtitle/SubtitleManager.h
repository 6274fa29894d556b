#pragma once

#include "hive/accessibility/subtitle/interfaces/ISubtitleController.h"
#include "hive/accessibility/subtitle/interfaces/ISubtitleView.h"
#include "hive/updating/Manager.h"
#include "platform/events/Event.h"
#include "platform/time/Timer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hive {

class SubtitleEvent;

// Shows one subtitle text on its views and clears it a while after it was last set. Its registered
// objects are subtitle sources, heard through their subtitle events.
class SubtitleManager : public Manager<ISubtitleController> {
public:
    // Milliseconds; used for a flush delay of -1.
    static inline int DEFAULT_FLUSH_DELAY = 5000;

    SubtitleManager();
    ~SubtitleManager() override;

    std::shared_ptr<ISubtitleController> registerObject(std::shared_ptr<ISubtitleController> source) override;
    // Also tells a source that was not registered.
    bool unregisterObject(const std::shared_ptr<ISubtitleController>& source) override;
    void destroy() override;

    // The new view shows the current text at once.
    void registerView(const std::shared_ptr<ISubtitleView>& view);
    void unregisterView(const std::shared_ptr<ISubtitleView>& view);

    // Shows the text when it differs from the current one, and in every case clears it flushDelay ms
    // from now (-1: DEFAULT_FLUSH_DELAY).
    void setSubtitle(const std::optional<std::string>& text, int flushDelay = -1);
    void updateViews();
    void clearSubtitle();
    const std::optional<std::string>& currentSubtitle() const { return _currentSubtitle; }

    const std::vector<std::shared_ptr<ISubtitleView>>& views() const { return _views; }

private:
    void onSubtitle(SubtitleEvent& e);
    void onClearSubtitle(platform::Event& e);
    void onFlushTimer(platform::Event& e);

    std::optional<std::string> _currentSubtitle = std::string();
    std::shared_ptr<platform::Timer> flushTimer;
    std::vector<std::shared_ptr<ISubtitleView>> _views;
};

} // namespace hive
