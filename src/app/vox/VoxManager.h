#pragma once

#include "app/data/LoggingParams.h"
#include "app/data/StatsRecord.h"
#include "app/vox/VoxCollection.h"
#include "hive/sound/SoundManager.h"
#include "platform/events/EventDispatcher.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hive {
class ISoundInstance;
}

namespace app {

class VoxFilter;

// Plays a scene's voice-over collections on the sound engine: one line at a time per channel, at
// volume 0.5. A play that does not interrupt is dropped while its channel is busy; an interrupting
// play fades the sounding line out over 0.3 s and drops the collections it belonged to (without
// their completions or callbacks). Every collection and line is announced on the five signals.
//
// Nested collections and the next item of a group are played from the tree's own nodes; the id
// registry serves only the plays asked for from outside. A line that yields no handle, or whose
// handle is on no channel, counts as finished on the next turn. A line of this player that was
// stopped from outside (a fade, a channel stop, another player) is treated as ended the next time
// this player plays: its collections are dropped, so the new play begins afresh.
//
// Must be owned by a shared_ptr (completions hold it weakly).
class VoxManager : public platform::EventDispatcher {
public:
    static constexpr const char* INTRO = "intro";
    static constexpr const char* INSTRUCTION = "instructions";
    static constexpr const char* INTERACTION = "interaction";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* CORRECT = "correct";
    static constexpr const char* INCORRECT = "incorrect";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OUTRO = "outro";
    static constexpr const char* MUSIC = "music";

    static constexpr double LINE_VOLUME = 0.5;
    static constexpr double CUT_OFF_FADE = 0.3;

    using CollectionPtr = VoxCollection::Ptr;
    using Callback = std::function<void()>;
    using FilterPtr = std::shared_ptr<VoxFilter>;
    using CollectionSignal = platform::Signal<CollectionPtr>;
    using StatsLogger = std::function<void(const StatsRecord& record)>;
    using CallerStatsLogger = std::function<void(const std::string& eventType, const LoggingParams& params)>;

    VoxManager();
    ~VoxManager() override;

    // The handle of the last line started; null when its start failed.
    const std::shared_ptr<hive::ISoundInstance>& lastPlayedSound() const { return _lastPlayedSound; }
    // Every later play does nothing.
    void destroy();

    void playIntroVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr);
    void playInstructionVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr);
    void playInteractionVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr);
    void playTimeoutVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr);
    void playCorrectVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr,
                        std::optional<LoggingParams> statsParams = std::nullopt);
    void playIncorrectVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr,
                          std::optional<LoggingParams> statsParams = std::nullopt);
    void playCompleteVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr);
    void playOutroVox(bool interrupt = false, Callback callback = {}, FilterPtr filter = nullptr);
    void playMusic(FilterPtr filter = nullptr);
    void playSfx(const std::string& collectionID, bool interrupt = false, Callback callback = {},
                 FilterPtr filter = nullptr);
    void stopSfx();

    void resetDefaultCollectionIDs();
    void resetCollections();
    // Throws std::invalid_argument "Trying to set id on an invalid defaultCollection" for a name
    // that is not one of the nine defaults.
    void setIDForDefaultCollection(const std::string& defaultCollection, const std::string& newID);

    // The callback comes once, when the collection completes (at once for an unknown id); never for
    // a refused play or a collection that was cut off. A statistics record of the types
    // "answer.selected", "object.pauseon", "vo.play" and "timeout" is logged once per line, as a
    // copy carrying the line's id and the time, under its own event type and in its own texts.
    void playVox(const std::string& collectionID, bool interrupt = false, Callback callback = {},
                 FilterPtr filter = nullptr, const std::string& soundChannelID = hive::SoundManager::CHANNEL_VOX,
                 std::optional<LoggingParams> statsObject = std::nullopt);

    void registerCollection(const std::string& id, CollectionPtr collection);
    // Fades music over 0.5 s, effects and voice over 0.3 s; the stacks stay.
    void stopAllSounds();
    const std::map<std::string, CollectionPtr>& voxCollections() const { return _voxCollections; }

    // The collections being played on a channel, outermost first, and the line sounding there.
    std::vector<CollectionPtr> playingCollections(const std::string& channelID) const;
    CollectionPtr soundingLine(const std::string& channelID) const;

    CollectionSignal soundBegin;
    CollectionSignal soundInterrupted;
    CollectionSignal soundComplete;
    CollectionSignal collectionBegin;
    CollectionSignal collectionComplete;
    // A collection taken off its channel's stack by a cut-off, innermost first, after the cut line's
    // soundInterrupted: it never completes, so whatever it lit goes off here.
    CollectionSignal collectionInterrupted;

    // Where the statistics events go: LocalStatsLogging::log unless replaced. The player's own line
    // events go typed; a caller's record goes as the caller filled it, since the trace names its
    // texts even where the statistics know none of them.
    StatsLogger statsLogger;
    CallerStatsLogger callerStatsLogger;

protected:
    struct PlayArgs {
        bool interrupt = false;
        Callback callback;
        FilterPtr filter;
        std::string channel;
        std::optional<StatsRecord> stats;
        std::optional<LoggingParams> callerStats;
    };

    // The completion step of one item of a collection (a line, a nested collection, or none).
    Callback wrapOnVoxCollectionElementComplete(const CollectionPtr& collection, const CollectionPtr& item,
                                                const PlayArgs& args);
    CollectionPtr getVoxCollection(const std::string& id) const;

private:
    struct ChannelState {
        std::vector<CollectionPtr> stack;
        CollectionPtr line;
        std::shared_ptr<hive::ISoundInstance> instance;
        // Which start of a line a completion belongs to; a cut-off line's completion is ignored.
        std::uint64_t lineToken = 0;
        bool lineFailed = false;
    };

    ChannelState* channelState(const std::string& channelID);
    const ChannelState* channelState(const std::string& channelID) const;
    void playNode(const CollectionPtr& collection, const PlayArgs& args, bool continuing);
    void startLine(const CollectionPtr& collection, const CollectionPtr& line, const PlayArgs& args);
    void onLineEnded(const CollectionPtr& collection, const CollectionPtr& line, const PlayArgs& args,
                     std::uint64_t token);
    void completeItem(const CollectionPtr& collection, const CollectionPtr& item, const PlayArgs& args);
    void cutOff(ChannelState& state);
    bool lineWasStoppedElsewhere(const ChannelState& state, const std::string& channelID) const;
    void play(const std::string& collectionID, bool interrupt, Callback callback, FilterPtr filter,
              const std::string& soundChannelID, std::optional<StatsRecord> stats,
              std::optional<LoggingParams> callerStats = std::nullopt);
    void logStatistics(const PlayArgs& args, const CollectionPtr& line);

    bool _destroyed = false;
    std::map<std::string, std::string> defaultCollectionIDs;
    std::map<std::string, CollectionPtr> _voxCollections;
    std::map<std::string, ChannelState> channels;
    std::shared_ptr<hive::ISoundInstance> _lastPlayedSound;
    std::uint64_t nextLineToken = 0;
};

} // namespace app
