/*
 * Maps each file to its decoded PCM through two structures under one mutex: weak references that
 * find data as long as anyone holds it, and a short list of strong ones that keeps recent data
 * alive. A load looks up the path first, decodes without the lock on a miss, then records the
 * result in both.
 */
#include "platform/audio/SoundCache.h"

#include <filesystem>
#include <list>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

struct CacheState {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<const SoundData>> byPath;
    // Strong references to recent loads, newest first, within RETAIN_BYTES.
    std::list<std::shared_ptr<const SoundData>> retained;
    // Equals the sum of byteSize() over the retained list, so it must change with each push and
    // pop.
    std::size_t retainedBytes = 0;
    int decodes = 0;
};

CacheState& state()
{
    static CacheState s;
    return s;
}

// Lets different spellings of one path, such as "a/../b.ogg" and "b.ogg", share an entry; if the
// file system query fails, the path is only tidied as text.
std::string keyOf(const std::string& path)
{
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path).lexically_normal().string() : canonical.string();
}

// The caller must hold the mutex.
void retain(CacheState& s, const std::shared_ptr<const SoundData>& data)
{
    for (auto it = s.retained.begin(); it != s.retained.end(); ++it) {
        if (*it == data) {
            s.retained.splice(s.retained.begin(), s.retained, it);
            return;
        }
    }
    s.retained.push_front(data);
    s.retainedBytes += data->byteSize();
    // The newest entry stays even when it alone exceeds the bound. With 8 MiB held and 10 MiB
    // added, 18 is over 16, so the older one goes.
    while (s.retainedBytes > SoundCache::RETAIN_BYTES && s.retained.size() > 1) {
        s.retainedBytes -= s.retained.back()->byteSize();
        s.retained.pop_back();
    }
}

} // namespace

std::shared_ptr<const SoundData> SoundCache::load(const std::string& path)
{
    auto& s = state();
    const std::string key = keyOf(path);
    {
        std::lock_guard lock(s.mutex);
        auto it = s.byPath.find(key);
        if (it != s.byPath.end()) {
            // An expired reference falls through to a new decode, which overwrites the slot.
            if (auto data = it->second.lock()) {
                retain(s, data);
                return data;
            }
        }
    }
    // Decoding runs unlocked; two threads loading one new file at once both decode it, and the
    // later one wins the slot.
    auto data = SoundData::decodeFile(path);
    std::lock_guard lock(s.mutex);
    ++s.decodes;
    s.byPath[key] = data;
    retain(s, data);
    return data;
}

std::size_t SoundCache::retainedBytes()
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.retainedBytes;
}

int SoundCache::decodeCount()
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.decodes;
}

// Data that a Sound still holds lives on, but the next load of its file decodes again.
void SoundCache::clear()
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.byPath.clear();
    s.retained.clear();
    s.retainedBytes = 0;
    s.decodes = 0;
}

} // namespace platform
