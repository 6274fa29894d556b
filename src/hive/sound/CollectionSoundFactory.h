#pragma once

#include "hive/sound/SoundFactory.h"

#include <memory>
#include <vector>

namespace hive {

// A registration that picks one sound of a set for every play, with a multiplier drawn between the
// lowest and the highest.
class CollectionSoundFactory : public SoundFactory {
public:
    static constexpr int RANDOM = 0;
    // Random, but never the same sound twice in a row.
    static constexpr int PSUEDO_RANDOM = 1;
    static constexpr int SEQUENCE = 2;
    // One fixed shuffled order, again and again.
    static constexpr int SHUFFLED = 3;

    CollectionSoundFactory(std::string id, std::vector<std::shared_ptr<platform::Sound>> sounds, double minMult = 1,
                           double maxMult = 1, int selectMode = RANDOM,
                           std::vector<std::shared_ptr<AudioSubtitleData>> subtitles = {});

    std::shared_ptr<ISoundInstance> factorySoundInstance(double volume = 1, int loop = 0, double pan = 0,
                                                         double offset = 0, Callback onStart = {},
                                                         Callback onComplete = {}) override;

    // 0 to 3; anything else is RANDOM.
    void setSelectMode(int mode);
    int selectMode() const { return _selectMode; }

    const std::vector<std::shared_ptr<platform::Sound>>& collection() const { return _collection; }
    const std::vector<std::shared_ptr<AudioSubtitleData>>& collectionSubtitles() const { return _collectionSubtitles; }
    double minMult() const { return _minMult; }
    double maxMult() const { return _maxMult; }
    int lastIndex() const { return _lastIndex; }
    int trueIndex() const { return _trueIndex; }
    const std::vector<int>& shuffledArray() const { return _shuffledArray; }

private:
    int pickIndex();
    void buildShuffledOrder();

    std::vector<std::shared_ptr<platform::Sound>> _collection;
    std::vector<std::shared_ptr<AudioSubtitleData>> _collectionSubtitles;
    double _minMult;
    double _maxMult;
    int _selectMode = RANDOM;
    int _lastIndex = -1;
    int _trueIndex = 0;
    std::vector<int> _shuffledArray;
};

} // namespace hive
