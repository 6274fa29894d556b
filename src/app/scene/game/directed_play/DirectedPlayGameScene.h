#pragma once

#include "app/model/DirectedPlayRoundDraw.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/view/KobbleSceneView.h"

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace app {

class DirectedPlayRules;

// The base of the three directed-play game scenes: their effect sounds are registered while the
// scene is prepared, each game's voice-over file is read at init, and an active game sets the
// back-button tracking token. The scene owns its round's rules: made from the player's model when
// its view is made (at each preparation), handed through the view to the game's manager, dropped
// when the scene is parked.
class DirectedPlayGameScene : public KobbleScene {
public:
    static constexpr const char* VOCALS_NAME = "VocalsXML";
    static constexpr const char* BACK_BUTTON_TRACKING_TOKEN = "DirectedPlay";

    static const SceneClass& sceneClass();

    // vocalsFile: the game's embedded voice-over file; none for the base alone.
    explicit DirectedPlayGameScene(const char* vocalsFile = nullptr);

    void init(const hive::SceneManagerSceneParams& params) override;
    void activate() override;
    void prepare() override;
    void park() override;
    void destroy() override;

    const std::vector<std::string>& effectSounds() const { return sfx; }
    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }
    // The rules of the round in play; none before the first preparation and once parked.
    const std::shared_ptr<DirectedPlayRules>& roundRules() const { return _roundRules; }

protected:
    // A game's embedded voice-over file, its lines checked against the library's sounds.
    std::shared_ptr<const pugi::xml_document> loadVocals(const char* name, const char* file) const;
    // The game's rules for the round; none for the base alone.
    virtual std::shared_ptr<DirectedPlayRules> makeRules(const DirectedPlayRound& round) const;
    // The game's view, given the voice-over file and the rules made for the round in the model.
    template <class View>
    std::shared_ptr<hive::ISceneView> makeView()
    {
        _roundRules = makeRules(currentRound());
        return KobbleSceneView::create<View>(
            KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID},
            vocalData, _roundRules);
    }
    // The round the player's model holds; an empty round without a model.
    DirectedPlayRound currentRound() const;

    std::shared_ptr<const pugi::xml_document> vocalData;

private:
    const char* _vocalsFile;
    std::shared_ptr<DirectedPlayRules> _roundRules;
};

} // namespace app
