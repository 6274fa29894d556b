/*
 * Picks a sound from a fixed list for each new instance and draws a random volume multiplier for
 * it. factorySoundInstance asks pickIndex for a position, copies the pick into the inherited
 * members and then hands over to SoundFactory. pickIndex only reads the two position counters;
 * factorySoundInstance moves them on, once per instance.
 */
#include "hive/sound/CollectionSoundFactory.h"

#include "platform/core/Random.h"
#include "utils/array/ArrayUtils.h"

#include <utility>

namespace hive {

namespace {

// Needs n of at least 1. A draw of 0.7 with n = 4 gives 2.8, cut to 2; the upper check keeps a
// draw of 1 in range.
int randomIndex(int n)
{
    int i = static_cast<int>(platform::random() * n);
    return i < n ? i : n - 1;
}

} // namespace

// The base is initialised before _collection, so sounds.front() is read before the list is moved
// away.
CollectionSoundFactory::CollectionSoundFactory(std::string id, std::vector<std::shared_ptr<platform::Sound>> sounds,
                                               double minMult, double maxMult, int selectMode,
                                               std::vector<std::shared_ptr<AudioSubtitleData>> subtitles)
    : SoundFactory(std::move(id), sounds.empty() ? nullptr : sounds.front(), maxMult), _collection(std::move(sounds)),
      _collectionSubtitles(std::move(subtitles)), _minMult(minMult), _maxMult(maxMult)
{
    setSelectMode(selectMode);
    if (_selectMode == SHUFFLED)
        buildShuffledOrder();
}

void CollectionSoundFactory::setSelectMode(int mode)
{
    _selectMode = mode >= RANDOM && mode <= SHUFFLED ? mode : RANDOM;
}

void CollectionSoundFactory::buildShuffledOrder()
{
    _shuffledArray.clear();
    for (int i = 0; i < static_cast<int>(_collection.size()); ++i)
        _shuffledArray.push_back(i);
    utils::ArrayUtils::shuffle(_shuffledArray);
}

int CollectionSoundFactory::pickIndex()
{
    const int n = static_cast<int>(_collection.size());
    // This also protects the repeat loop below, which could never end with a single sound.
    if (n <= 1)
        return 0;
    switch (_selectMode) {
    case PSUEDO_RANDOM: {
        int i;
        do {
            i = randomIndex(n);
        } while (i == _lastIndex);
        return i;
    }
    case SEQUENCE:
        // _lastIndex starts at -1, so the first pick is 0; with three sounds, 2 is followed by 0.
        return (_lastIndex + 1) % n;
    case SHUFFLED:
        // Switched to this mode after creation: the order is made at the first pick.
        if (static_cast<int>(_shuffledArray.size()) != n)
            buildShuffledOrder();
        return _shuffledArray[_trueIndex % n];
    default:
        return randomIndex(n);
    }
}

std::shared_ptr<ISoundInstance> CollectionSoundFactory::factorySoundInstance(double volume, int loop, double pan,
                                                                             double offset, Callback onStart,
                                                                             Callback onComplete)
{
    const int n = static_cast<int>(_collection.size());
    // Without sounds there is nothing to pick: the instance's start fails.
    if (n > 0) {
        int index = pickIndex();
        // Advances in every mode, so a later switch to SHUFFLED may begin partway through the
        // order.
        _trueIndex = (_trueIndex + 1) % n;
        _lastIndex = index;
        _soundObj = _collection[index];
        if (index < static_cast<int>(_collectionSubtitles.size()) && _collectionSubtitles[index])
            _subtitleData = _collectionSubtitles[index];
    }
    // Limits of 0.8 and 1.2 with a draw of 0.25 give 0.9; equal limits give a fixed multiplier.
    _volumeMult = _minMult + platform::random() * (_maxMult - _minMult);
    return SoundFactory::factorySoundInstance(volume, loop, pan, offset, std::move(onStart), std::move(onComplete));
}

} // namespace hive
