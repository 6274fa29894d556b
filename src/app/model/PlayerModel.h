#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace app {

class BaseTool;

// The player's live state for one run: modes, the numbers of free and directed play, the directed-play
// draw, the jigsaw and colouring choices, the two sound mutes and the launch counts. Config makes it,
// loads the persisted part into it from the progress record and writes that part back.
class PlayerModel {
public:
    using NumberSet = std::vector<int>;
    using NumberSets = std::vector<NumberSet>;
    // Number-range key ("1-5"), then activity name, to a count of launches.
    using TrackingPatch = std::map<std::string, std::map<std::string, int>>;

    static constexpr unsigned SIX_PIECES = 6;
    static constexpr unsigned NINE_PIECES = 9;
    static constexpr std::array<int, 5> SET1 = {1, 2, 3, 4, 5};
    static constexpr std::array<int, 5> SET2 = {6, 7, 8, 9, 10};
    static constexpr std::array<int, 5> SET3 = {11, 12, 13, 14, 15};
    static constexpr std::array<int, 5> SET4 = {16, 17, 18, 19, 20};

    // Fresh copies of SET1 to SET4.
    static NumberSets defaultSets();

    PlayerModel() = default;
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    unsigned currentMode() const { return _currentMode; }
    void setCurrentMode(unsigned v) { _currentMode = v; }
    unsigned contentType() const { return _contentType; }
    void setContentType(unsigned v) { _contentType = v; }
    unsigned currentFreePlayNumber() const { return _currentFreePlayNumber; }
    void setCurrentFreePlayNumber(unsigned v) { _currentFreePlayNumber = v; }
    // 0 until the first draw of the run.
    unsigned currentDirectedPlayNumber() const { return _currentDirectedPlayNumber; }
    void setCurrentDirectedPlayNumber(unsigned v) { _currentDirectedPlayNumber = v; }

    // The numbers of each of the four sets not drawn yet; the default sets are made on first read.
    const NumberSets& currentDirectedPlaySet();
    void setCurrentDirectedPlaySet(NumberSets sets);
    // What a save writes: the sets as they stood before the round in play was drawn, so a child who
    // quits mid-round finds its number again; once the round is completed, the sets as they stand.
    const NumberSets& directedPlaySetsToSave();
    // The round in play is won: its number stays out of the saved sets.
    void directedPlayRoundCompleted() { _setsBeforeDraw.reset(); }

    const std::string& currentDirectedPlayNarrative() const { return _currentDirectedPlayNarrative; }
    // Also counts the narrative in playedCountByNarrative.
    void setCurrentDirectedPlayNarrative(const std::string& narrative);
    // The current narrative was set more than once in this run.
    bool allDirectedPlaySessionCompleted() const;

    unsigned currentDirectedPlayStartValue() const { return _currentDirectedPlayStartValue; }
    void setCurrentDirectedPlayStartValue(unsigned v) { _currentDirectedPlayStartValue = v; }
    unsigned currentDirectedPlayTargetTotal() const { return _currentDirectedPlayTargetTotal; }
    void setCurrentDirectedPlayTargetTotal(unsigned v) { _currentDirectedPlayTargetTotal = v; }
    unsigned numJigsawPieces() const { return _numJigsawPieces; }
    void setNumJigsawPieces(unsigned v) { _numJigsawPieces = v; }
    unsigned currentColour() const { return _currentColour; }
    // Any colour, black (0) too, counts as chosen.
    void setCurrentColour(unsigned v)
    {
        _currentColour = v;
        _colourSelected = true;
    }
    const std::shared_ptr<BaseTool>& currentColouringTool() const { return _currentColouringTool; }
    void setCurrentColouringTool(std::shared_ptr<BaseTool> tool) { _currentColouringTool = std::move(tool); }
    void setCurrentPicture(std::shared_ptr<platform::DisplayObject> picture) { _currentPicture = std::move(picture); }
    // Read as unsigned: the -1 it starts with reads as 4294967295.
    unsigned lastCompletedDirectedPlayNumber() const { return static_cast<unsigned>(_lastCompletedDirectedPlayNumber); }
    void setLastCompletedDirectedPlayNumber(unsigned v) { _lastCompletedDirectedPlayNumber = static_cast<int>(v); }

    // The draw of the directed-play number: a fresh draw with success or when no number is current,
    // otherwise a re-entry into the unfinished round.
    void initCurrentDirectedPlayNumber(bool successIncrement = false);
    void resetCurrentStack();
    void resetCurrentNumber() { _currentFreePlayNumber = 0; }

    // Each mutes or unmutes its channel only when the flag changes; the voice channel is never touched.
    void setSFXMute(bool val);
    bool getSFXMute() const { return _sfxMute; }
    void setMusicMute(bool val);
    bool getMusicMute() const { return _musicMute; }
    void setJigsawHintVisible(bool val) { _jigsawHintVisible = val; }
    bool getJigsawHintVisible() const { return _jigsawHintVisible; }
    void setJigsawHintVisibleByPieces(unsigned pieces, bool val);
    bool getJigsawHintVisibleByPieces(unsigned pieces) const;

    bool colourSelected() const { return _colourSelected; }
    bool pictureSelected() const { return _currentPicture != nullptr; }

    // What the draw keeps between calls (read for diagnostics and tests).
    // The set the last fresh draw came from, or null before the first one.
    const NumberSet* currentSet() const;
    const NumberSet& attemptedNumbersSet() const { return _attemptedNumbersSet; }
    unsigned setCounter() const { return _setCounter; }
    const std::map<std::string, int>& playedCountByNarrative() const { return _playedCountByNarrative; }

    void destroy();

    TrackingPatch trackingPatch;

private:
    void freshDraw();
    void reEntry();
    NumberSets& sets();
    static int takeRandom(NumberSet& list);
    static NumberSet randomOrder(NumberSet source);

    unsigned _currentMode = 0;
    unsigned _contentType = 0;
    unsigned _currentFreePlayNumber = 0;
    unsigned _currentDirectedPlayNumber = 0;
    unsigned _setCounter = 0;
    std::optional<NumberSets> _currentDirectedPlaySet;
    // The sets before the draw of the round in play; none once it is completed.
    std::optional<NumberSets> _setsBeforeDraw;
    std::string _currentDirectedPlayNarrative;
    unsigned _currentDirectedPlayStartValue = 0;
    unsigned _currentDirectedPlayTargetTotal = 0;
    unsigned _numJigsawPieces = 0;
    bool _jigsawHintVisible = false;
    unsigned _currentColour = 0;
    bool _colourSelected = false;
    std::shared_ptr<BaseTool> _currentColouringTool;
    std::shared_ptr<platform::DisplayObject> _currentPicture;
    bool _sfxMute = false;
    bool _musicMute = false;
    int _lastCompletedDirectedPlayNumber = -1;
    // Which of the four sets is the current set. An index rather than a reference, so replacing the
    // sets can never leave it dangling.
    std::optional<std::size_t> _currentSetIndex;
    std::map<std::string, bool> _jigsawHintVisibleByPieces;
    std::map<std::string, int> _playedCountByNarrative;
    NumberSet _attemptedNumbersSet;
};

} // namespace app
