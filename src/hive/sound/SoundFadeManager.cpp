/*
 * Steps the running fades from one repeating timer. pushBatch starts the timer, onTick updates the
 * batches, and a batch's "complete" event leads to onBatchComplete, which drops the batch and
 * resets the timer once none is left.
 */
#include "hive/sound/SoundFadeManager.h"

#include <algorithm>

namespace hive {

SoundFadeManager::SoundFadeManager(int clock) : _clock(clock), timer(platform::Timer::create(clock))
{
    timer->addEventListener(platform::TimerEvent::TIMER, this, &SoundFadeManager::onTick);
}

SoundFadeManager::~SoundFadeManager()
{
    // Callers may still hold batches from pushBatch, so their listeners must be unhooked before
    // this object is gone.
    destroy();
    timer->removeEventListener(platform::TimerEvent::TIMER, this, &SoundFadeManager::onTick);
}

std::shared_ptr<SoundFadeBatch> SoundFadeManager::pushBatch(std::vector<std::shared_ptr<ISoundInstance>> instances,
                                                            double seconds, SoundFadeBatch::Callback callback)
{
    // The batch counts its steps in the timer's own period: one second at 30 ms makes 33 steps.
    auto batch = std::make_shared<SoundFadeBatch>(_clock, std::move(instances), seconds, std::move(callback));
    batch->addEventListener(platform::Event::COMPLETE, this, &SoundFadeManager::onBatchComplete);
    _batches.push_back(batch);
    timer->start();
    return batch;
}

void SoundFadeManager::onTick(platform::Event&)
{
    // Batches pushed from a callback during this tick wait for the next one.
    auto batches = _batches;
    // Walks the copy because a batch that ends is erased from _batches during its update. The
    // lookup skips batches dropped earlier in the same tick, as when a callback calls destroy().
    for (auto& b : batches)
        if (std::find(_batches.begin(), _batches.end(), b) != _batches.end())
            b->update();
}

void SoundFadeManager::onBatchComplete(platform::Event& e)
{
    auto* done = e.currentTarget();
    auto it = std::find_if(_batches.begin(), _batches.end(), [&](const auto& b) { return b.get() == done; });
    if (it == _batches.end())
        return;
    (*it)->removeEventListener(platform::Event::COMPLETE, this, &SoundFadeManager::onBatchComplete);
    _batches.erase(it);
    // The next push starts a fresh period.
    if (_batches.empty())
        timer->reset();
}

void SoundFadeManager::destroy()
{
    for (auto& b : _batches)
        b->removeEventListener(platform::Event::COMPLETE, this, &SoundFadeManager::onBatchComplete);
    _batches.clear();
    timer->reset();
}

} // namespace hive
