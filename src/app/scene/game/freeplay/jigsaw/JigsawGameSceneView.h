/*
 * Holds what one sitting of the jigsaw shares between its levels, its voice controller and its
 * logging. The current level is a second reference to an entry of the level list, and the index
 * must name that same entry, so the two change together. Piece count and number are set in init(),
 * before the levels that depend on them are created.
 */
#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "platform/events/Connection.h"
#include "platform/signals/Signal.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace app {

class JigsawGameLevel;
class JigsawSceneVoxController;

// The jigsaw's view: three pictures of the chosen number, shown 1, 2, 3, 1, ... beneath the skin's own
// children, each built when first shown; the statistics and analytics of the start and of each
// finished picture; the host's lines through its controller.
class JigsawGameSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr unsigned NUM_LEVELS = 3;
    static constexpr const char* ANALYTICS_CATEGORY = "numbers_gaming";
    static constexpr const char* START_ACTION = "start_puzzle";
    static constexpr const char* COMPLETE_ACTION = "complete_puzzle";

    JigsawGameSceneView(Args args, std::shared_ptr<const pugi::xml_document> vocalData);

    void activate() override;
    void enable() override;
    void disable() override;
    void pause() override;
    void unpause() override;
    void destroy() override;

    unsigned numPieces() const { return _numPieces; }
    unsigned number() const { return _number; }
    unsigned currentLevelIndex() const { return _currentLevelIndex; }
    const std::shared_ptr<JigsawGameLevel>& currentLevel() const { return _currentLevel; }
    const std::vector<std::shared_ptr<JigsawGameLevel>>& gameLevels() const { return _gameLevels; }
    const std::shared_ptr<JigsawSceneVoxController>& voxController() const { return sceneVoxController; }
    const std::string& musicID() const { return musicRef; }

    // Both signals exist before init() hands them out. destroy() empties them but keeps the
    // objects, so the controller can still remove its handlers afterwards.
    std::shared_ptr<platform::Signal<>> onCorrectSignal = std::make_shared<platform::Signal<>>();
    std::shared_ptr<platform::Signal<>> onCompleteSignal = std::make_shared<platform::Signal<>>();

protected:
    void init() override;
    void initVoxController();
    void onLevelComplete();

    std::shared_ptr<const pugi::xml_document> vocalData;
    std::vector<std::shared_ptr<JigsawGameLevel>> _gameLevels;
    std::shared_ptr<JigsawGameLevel> _currentLevel;
    // Counts from 0, so index 0 is picture 1.
    unsigned _currentLevelIndex = 0;
    unsigned _numPieces = 9;
    unsigned _number = 0;
    // The platform timer at activation, in milliseconds.
    std::int64_t timeStart = 0;
    StatsRecord statsParams;
    std::shared_ptr<JigsawSceneVoxController> sceneVoxController;
    // Kept so that destroy() can drop a statistics answer that is still on its way.
    platform::Connection statsRequest;
};

} // namespace app
