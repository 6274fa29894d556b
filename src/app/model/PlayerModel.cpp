#include "app/model/PlayerModel.h"

#include "app/utils/DebugHelper.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

bool holds(const PlayerModel::NumberSet& list, int n)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

void removeFirst(PlayerModel::NumberSet& list, int n)
{
    auto it = std::find(list.begin(), list.end(), n);
    if (it != list.end())
        list.erase(it);
}

} // namespace

PlayerModel::NumberSets PlayerModel::defaultSets()
{
    return {NumberSet(SET1.begin(), SET1.end()), NumberSet(SET2.begin(), SET2.end()),
            NumberSet(SET3.begin(), SET3.end()), NumberSet(SET4.begin(), SET4.end())};
}

PlayerModel::NumberSets& PlayerModel::sets()
{
    if (!_currentDirectedPlaySet)
        _currentDirectedPlaySet = defaultSets();
    return *_currentDirectedPlaySet;
}

const PlayerModel::NumberSets& PlayerModel::currentDirectedPlaySet()
{
    return sets();
}

void PlayerModel::setCurrentDirectedPlaySet(NumberSets sets)
{
    _currentDirectedPlaySet = std::move(sets);
    _setsBeforeDraw.reset();
}

const PlayerModel::NumberSets& PlayerModel::directedPlaySetsToSave()
{
    return _setsBeforeDraw ? *_setsBeforeDraw : sets();
}

void PlayerModel::resetCurrentStack()
{
    _currentDirectedPlaySet = defaultSets();
}

const PlayerModel::NumberSet* PlayerModel::currentSet() const
{
    if (!_currentSetIndex || !_currentDirectedPlaySet || *_currentSetIndex >= _currentDirectedPlaySet->size())
        return nullptr;
    return &(*_currentDirectedPlaySet)[*_currentSetIndex];
}

void PlayerModel::setCurrentDirectedPlayNarrative(const std::string& narrative)
{
    _currentDirectedPlayNarrative = narrative;
    ++_playedCountByNarrative[narrative];
}

bool PlayerModel::allDirectedPlaySessionCompleted() const
{
    auto it = _playedCountByNarrative.find(_currentDirectedPlayNarrative);
    return it != _playedCountByNarrative.end() && it->second > 1;
}

// floor(r * n) for a uniform r in [0, 1); a source that returns 1 still stays inside the list.
int PlayerModel::takeRandom(NumberSet& list)
{
    const auto n = list.size();
    auto index = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(n)));
    index = std::min(index, n - 1);
    int value = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

PlayerModel::NumberSet PlayerModel::randomOrder(NumberSet source)
{
    NumberSet result;
    result.reserve(source.size());
    while (!source.empty())
        result.push_back(takeRandom(source));
    return result;
}

void PlayerModel::initCurrentDirectedPlayNumber(bool successIncrement)
{
    // A re-entry needs the set its number came from; without one (a number set from outside) the
    // round starts afresh.
    // An unfinished round's snapshot holds: a re-entry's draw takes from sets that miss its number.
    if (!_setsBeforeDraw)
        _setsBeforeDraw = sets();
    if (successIncrement || _currentDirectedPlayNumber == 0 || currentSet() == nullptr)
        freshDraw();
    else
        reEntry();
    DebugHelper::log("_currentDirectedPlayNumber", _currentDirectedPlayNumber);
}

void PlayerModel::freshDraw()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto& all = sets();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].empty())
                continue;
            _currentDirectedPlayNumber = static_cast<unsigned>(takeRandom(all[i]));
            _currentSetIndex = i;
            // A list filled for an earlier round may hold numbers of another set that have been
            // completed since; re-entries start from the new current set instead.
            _attemptedNumbersSet.clear();
            return;
        }
        // Every number has been played: the four sets start again.
        resetCurrentStack();
    }
}

void PlayerModel::reEntry()
{
    NumberSet& current = (*_currentDirectedPlaySet)[*_currentSetIndex];
    const int number = static_cast<int>(_currentDirectedPlayNumber);

    if (_attemptedNumbersSet.empty())
        _attemptedNumbersSet = randomOrder(current);
    ++_setCounter;
    if (_setCounter == current.size() + 1) {
        _setCounter = 0;
        _attemptedNumbersSet = randomOrder(std::move(_attemptedNumbersSet));
    }
    // The unfinished number goes back into its set and to the end of the queue.
    if (!holds(current, number))
        current.push_back(number);
    if (!holds(_attemptedNumbersSet, number))
        _attemptedNumbersSet.push_back(number);

    const int next = _attemptedNumbersSet.front();
    _attemptedNumbersSet.erase(_attemptedNumbersSet.begin());
    _currentDirectedPlayNumber = static_cast<unsigned>(next);
    removeFirst(current, next);
}

void PlayerModel::setSFXMute(bool val)
{
    if (val == _sfxMute)
        return;
    _sfxMute = val;
    if (val)
        hive::SoundManager::mute(hive::SoundManager::CHANNEL_SFX);
    else
        hive::SoundManager::unmute(hive::SoundManager::CHANNEL_SFX);
}

void PlayerModel::setMusicMute(bool val)
{
    if (val == _musicMute)
        return;
    _musicMute = val;
    if (val)
        hive::SoundManager::mute(hive::SoundManager::CHANNEL_MUSIC);
    else
        hive::SoundManager::unmute(hive::SoundManager::CHANNEL_MUSIC);
}

void PlayerModel::setJigsawHintVisibleByPieces(unsigned pieces, bool val)
{
    _jigsawHintVisibleByPieces[std::to_string(pieces)] = val;
}

bool PlayerModel::getJigsawHintVisibleByPieces(unsigned pieces) const
{
    auto it = _jigsawHintVisibleByPieces.find(std::to_string(pieces));
    return it != _jigsawHintVisibleByPieces.end() && it->second;
}

void PlayerModel::destroy()
{
    _playedCountByNarrative.clear();
}

} // namespace app
