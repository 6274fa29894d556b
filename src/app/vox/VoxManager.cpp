/*
 * Turns a request for a collection id into a chain of sounding lines. play() settles what becomes
 * of the line already on the channel, playNode() walks down from the collection to one line,
 * pushing the collections it enters onto the channel's stack, and startLine() hands that line to
 * SoundManager. When the line ends, onLineEnded() checks that it is still current, and
 * completeItem() either asks the collection for another item or pops it and runs its callback,
 * which for a nested collection resumes the parent. These steps share one ChannelState per
 * channel.
 */
#include "app/vox/VoxManager.h"

#include "app/data/LocalStatsLogging.h"
#include "app/utils/DebugHelper.h"
#include "app/vox/VoxFilter.h"
#include "hive/sound/HiveSoundChannel.h"
#include "hive/sound/ISoundInstance.h"
#include "platform/time/Scheduler.h"
#include "utils/LocalDateTime.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace app {

using hive::SoundManager;

namespace {

constexpr std::array<const char*, 9> DEFAULT_NAMES = {
    VoxManager::INTRO,     VoxManager::INSTRUCTION, VoxManager::INTERACTION, VoxManager::TIMEOUT, VoxManager::CORRECT,
    VoxManager::INCORRECT, VoxManager::COMPLETE,    VoxManager::OUTRO,       VoxManager::MUSIC,
};

constexpr std::array<StatsEvent, 4> LOGGED_EVENTS = {
    StatsEvent::Answer,
    StatsEvent::VoxPauseOn,
    StatsEvent::VoxPlay,
    StatsEvent::VoxTimeout,
};

// Sets only the event; logStatistics() fills in the id and the time for each line.
StatsRecord record(StatsEvent event)
{
    StatsRecord r;
    r.event = event;
    return r;
}

} // namespace

VoxManager::VoxManager()
    : statsLogger([](const StatsRecord& record) { LocalStatsLogging::log(record); }),
      callerStatsLogger(
          [](const std::string& eventType, const LoggingParams& params) { LocalStatsLogging::log(eventType, params); })
{
    resetDefaultCollectionIDs();
    resetCollections();
}

VoxManager::~VoxManager() = default;

// Stops no sound: a line already sounding may play on, and onLineEnded() then ignores its end.
// Clearing channels invalidates ChannelState pointers, which is why playNode() and completeItem()
// test _destroyed straight after a signal.
void VoxManager::destroy()
{
    _destroyed = true;
    soundBegin.removeAll();
    soundInterrupted.removeAll();
    soundComplete.removeAll();
    collectionBegin.removeAll();
    collectionComplete.removeAll();
    collectionInterrupted.removeAll();
    _voxCollections.clear();
    defaultCollectionIDs.clear();
    channels.clear();
    _lastPlayedSound.reset();
}

// ---- the default collections ---------------------------------------------------------------------

void VoxManager::playIntroVox(bool interrupt, Callback callback, FilterPtr filter)
{
    // The lookup allows redirection: after setIDForDefaultCollection("intro", "intro2") this plays
    // the collection registered as "intro2". Calling play() directly attaches a typed record,
    // which playVox() has no parameter for.
    play(defaultCollectionIDs[INTRO], interrupt, std::move(callback), std::move(filter), SoundManager::CHANNEL_VOX,
         record(StatsEvent::VoxPlay));
}

void VoxManager::playInstructionVox(bool interrupt, Callback callback, FilterPtr filter)
{
    DebugHelper::log("playong instrux vox");
    play(defaultCollectionIDs[INSTRUCTION], interrupt, std::move(callback), std::move(filter),
         SoundManager::CHANNEL_VOX, record(StatsEvent::VoxPlay));
}

void VoxManager::playInteractionVox(bool interrupt, Callback callback, FilterPtr filter)
{
    playVox(defaultCollectionIDs[INTERACTION], interrupt, std::move(callback), std::move(filter));
}

void VoxManager::playTimeoutVox(bool interrupt, Callback callback, FilterPtr filter)
{
    play(defaultCollectionIDs[TIMEOUT], interrupt, std::move(callback), std::move(filter), SoundManager::CHANNEL_VOX,
         record(StatsEvent::VoxTimeout));
}

void VoxManager::playCorrectVox(bool interrupt, Callback callback, FilterPtr filter,
                                std::optional<LoggingParams> statsParams)
{
    playVox(defaultCollectionIDs[CORRECT], interrupt, std::move(callback), std::move(filter), SoundManager::CHANNEL_VOX,
            std::move(statsParams));
}

void VoxManager::playIncorrectVox(bool interrupt, Callback callback, FilterPtr filter,
                                  std::optional<LoggingParams> statsParams)
{
    playVox(defaultCollectionIDs[INCORRECT], interrupt, std::move(callback), std::move(filter),
            SoundManager::CHANNEL_VOX, std::move(statsParams));
}

void VoxManager::playCompleteVox(bool interrupt, Callback callback, FilterPtr filter)
{
    playVox(defaultCollectionIDs[COMPLETE], interrupt, std::move(callback), std::move(filter));
}

void VoxManager::playOutroVox(bool interrupt, Callback callback, FilterPtr filter)
{
    playVox(defaultCollectionIDs[OUTRO], interrupt, std::move(callback), std::move(filter));
}

void VoxManager::playMusic(FilterPtr filter)
{
    playVox(defaultCollectionIDs[MUSIC], false, {}, std::move(filter), SoundManager::CHANNEL_MUSIC);
}

void VoxManager::playSfx(const std::string& collectionID, bool interrupt, Callback callback, FilterPtr filter)
{
    playVox(collectionID, interrupt, std::move(callback), std::move(filter), SoundManager::CHANNEL_SFX);
}

// The ChannelState is left alone; if the line's handle is gone from the channel by the next play
// there, lineWasStoppedElsewhere() notices and the leftovers are cut off.
void VoxManager::stopSfx()
{
    SoundManager::stopChannel(SoundManager::CHANNEL_SFX);
}

void VoxManager::resetDefaultCollectionIDs()
{
    for (const char* name : DEFAULT_NAMES)
        defaultCollectionIDs[name] = name;
}

// Forgets what the three channels were playing without any signal or resetItems(); the registered
// collections stay. Line tokens fall back to 0, so completions still under way no longer match.
void VoxManager::resetCollections()
{
    for (const char* channel : {SoundManager::CHANNEL_VOX, SoundManager::CHANNEL_SFX, SoundManager::CHANNEL_MUSIC})
        channels[channel] = ChannelState{};
}

void VoxManager::setIDForDefaultCollection(const std::string& defaultCollection, const std::string& newID)
{
    if (std::find(DEFAULT_NAMES.begin(), DEFAULT_NAMES.end(), defaultCollection) == DEFAULT_NAMES.end())
        throw std::invalid_argument("Trying to set id on an invalid defaultCollection");
    // newID is not checked against the registry; if it is still unknown when a play looks it up,
    // that play only runs its callback.
    defaultCollectionIDs[defaultCollection] = newID;
}

// ---- registry ------------------------------------------------------------------------------------

void VoxManager::registerCollection(const std::string& id, CollectionPtr collection)
{
    if (_destroyed)
        return;
    // Registering an id again replaces the entry, but a play in progress holds its own pointer and
    // continues with the old collection.
    _voxCollections[id] = std::move(collection);
}

VoxManager::CollectionPtr VoxManager::getVoxCollection(const std::string& id) const
{
    auto it = _voxCollections.find(id);
    return it == _voxCollections.end() ? nullptr : it->second;
}

void VoxManager::stopAllSounds()
{
    SoundManager::stopChannel(SoundManager::CHANNEL_MUSIC, 0.5);
    SoundManager::stopChannel(SoundManager::CHANNEL_SFX, 0.3);
    SoundManager::stopChannel(SoundManager::CHANNEL_VOX, 0.3);
}

// The pointer leads into a std::map node, so it stays valid while other entries change and until
// destroy() clears the map. Null means an id that resetCollections() does not set up, or a
// destroyed player.
VoxManager::ChannelState* VoxManager::channelState(const std::string& channelID)
{
    auto it = channels.find(channelID);
    return it == channels.end() ? nullptr : &it->second;
}

const VoxManager::ChannelState* VoxManager::channelState(const std::string& channelID) const
{
    auto it = channels.find(channelID);
    return it == channels.end() ? nullptr : &it->second;
}

std::vector<VoxManager::CollectionPtr> VoxManager::playingCollections(const std::string& channelID) const
{
    const auto* state = channelState(channelID);
    return state ? state->stack : std::vector<CollectionPtr>{};
}

VoxManager::CollectionPtr VoxManager::soundingLine(const std::string& channelID) const
{
    const auto* state = channelState(channelID);
    return state ? state->line : nullptr;
}

// ---- playing -------------------------------------------------------------------------------------

bool VoxManager::lineWasStoppedElsewhere(const ChannelState& state, const std::string& channelID) const
{
    // A failed line is on no channel and would look stopped; play() counts it as busy instead,
    // until its completion arrives.
    if (!state.line || state.lineFailed)
        return false;
    auto channel = SoundManager::channel(channelID);
    if (!channel || !state.instance)
        return true;
    const auto& playing = channel->localSoundBuffer();
    return std::find(playing.begin(), playing.end(), state.instance) == playing.end();
}

// Drops the channel's play without completing it, innermost collection first: a stack of outer,
// inner resets inner and then outer, and announces them in the same order. The sound itself is not
// stopped here; play() does that afterwards.
void VoxManager::cutOff(ChannelState& state)
{
    // Taken off first, so that a listener that plays meets a clean channel.
    auto line = std::move(state.line);
    auto stack = std::move(state.stack);
    state = ChannelState{};
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        (*it)->resetItems();
    if (line)
        soundInterrupted.dispatch(line);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        collectionInterrupted.dispatch(*it);
}

void VoxManager::playVox(const std::string& collectionID, bool interrupt, Callback callback, FilterPtr filter,
                         const std::string& soundChannelID, std::optional<LoggingParams> statsObject)
{
    play(collectionID, interrupt, std::move(callback), std::move(filter), soundChannelID, std::nullopt,
         std::move(statsObject));
}

void VoxManager::play(const std::string& collectionID, bool interrupt, Callback callback, FilterPtr filter,
                      const std::string& soundChannelID, std::optional<StatsRecord> stats,
                      std::optional<LoggingParams> callerStats)
{
    if (_destroyed)
        return;
    // A listener or callback may release the last shared_ptr to the player; this copy keeps it
    // alive until the method returns.
    auto keep = shared_from_this();
    ChannelState* state = channelState(soundChannelID);
    if (!state) {
        DebugHelper::log("VoxManager : playVox : no voice-over on channel", soundChannelID);
        return;
    }
    if (lineWasStoppedElsewhere(*state, soundChannelID))
        cutOff(*state);
    // A line whose start failed holds the channel until its completion on the next turn.
    const bool busy = !SoundManager::isChannelAvailable(soundChannelID) || (state->line && state->lineFailed);
    if (busy && !interrupt)
        return;
    if (busy)
        cutOff(*state);
    if (_destroyed)
        return;
    // Comes after cutOff(), so a completion set off by this stop finds its token already gone.
    SoundManager::stopChannel(soundChannelID, CUT_OFF_FADE);

    // The lookup follows the cut-off, so an interrupting play of an unknown id still silences the
    // channel before its callback runs.
    auto collection = getVoxCollection(collectionID);
    if (!collection) {
        if (callback)
            callback();
        return;
    }
    PlayArgs args{interrupt, std::move(callback), std::move(filter), soundChannelID, std::move(stats),
                  std::move(callerStats)};
    playNode(collection, args, false);
}

// Takes one item from the collection and descends until it reaches a line. With continuing set,
// the collection is already on the stack from its first item, so it is neither announced nor
// pushed again.
void VoxManager::playNode(const CollectionPtr& collection, const PlayArgs& args, bool continuing)
{
    if (_destroyed)
        return;
    auto keep = shared_from_this();
    if (!continuing) {
        collectionBegin.dispatch(collection);
        if (_destroyed)
            return;
        channelState(args.channel)->stack.push_back(collection);
    }
    CollectionPtr item = collection->getItem(args.filter.get());
    if (!item) {
        completeItem(collection, nullptr, args);
        return;
    }
    if (item->hasChildren()) {
        const auto& stack = channelState(args.channel)->stack;
        if (std::find(stack.begin(), stack.end(), item) != stack.end()) {
            // A collection that holds itself (directly or further down) ends there instead of looping.
            DebugHelper::log("VoxManager : playVox : collection contains itself :", item->id);
            completeItem(collection, nullptr, args);
            return;
        }
        // The nested collection gets the same filter and statistics but its own callback, which
        // returns control to this collection; the callback in args waits until this collection
        // itself completes.
        PlayArgs nested = args;
        nested.callback = wrapOnVoxCollectionElementComplete(collection, item, args);
        playNode(item, nested, false);
        return;
    }
    startLine(collection, item, args);
}

void VoxManager::startLine(const CollectionPtr& collection, const CollectionPtr& line, const PlayArgs& args)
{
    ChannelState* state = channelState(args.channel);
    // Counting starts at 1, so the 0 in a wiped state belongs to no line.
    const std::uint64_t token = ++nextLineToken;
    state->line = line;
    state->lineToken = token;
    state->lineFailed = false;
    DebugHelper::log("playing vox id = ", line->id);

    std::weak_ptr<VoxManager> weak = std::static_pointer_cast<VoxManager>(shared_from_this());
    auto onEnd = [weak, collection, line, args, token] {
        if (auto self = weak.lock())
            self->onLineEnded(collection, line, args, token);
    };
    auto instance = SoundManager::playSoundOnChannel(line->id, args.channel, LINE_VOLUME, 0, 0, line->loops, onEnd);
    _lastPlayedSound = instance;
    state->instance = instance;
    auto channel = SoundManager::channel(args.channel);
    const bool onChannel = instance && channel &&
                           std::find(channel->localSoundBuffer().begin(), channel->localSoundBuffer().end(),
                                     instance) != channel->localSoundBuffer().end();
    if (!onChannel) {
        // Nothing will ever report its end: finish it on the next turn so nothing waits for ever.
        state->lineFailed = true;
        DebugHelper::log("WARNING : VoxManager : vox id", line->id, "did not start; it counts as finished");
        platform::callLater(weak, onEnd);
    }
    // A line that failed to start is logged and announced as well; its soundComplete follows on
    // the next turn unless it is cut off first.
    logStatistics(args, line);
    soundBegin.dispatch(line);
}

// Runs once per started line with the same args, so it fills in copies: a VoxTimeout play that
// goes through three lines logs three records, each with its own vo. The typed record and the
// caller's record are handled independently.
void VoxManager::logStatistics(const PlayArgs& args, const CollectionPtr& line)
{
    auto logged = [](StatsEvent event) {
        return std::find(LOGGED_EVENTS.begin(), LOGGED_EVENTS.end(), event) != LOGGED_EVENTS.end();
    };
    if (args.stats && statsLogger && logged(args.stats->event)) {
        StatsRecord copy = *args.stats;
        copy.vo = line->id;
        copy.timeStamp = utils::LocalDateTime::now();
        statsLogger(copy);
    }
    if (args.callerStats && callerStatsLogger) {
        const auto event = StatsNames::event(args.callerStats->eventType);
        if (!event || !logged(*event))
            return;
        LoggingParams copy = *args.callerStats;
        copy.vo = line->id;
        copy.timeStamp = utils::LocalDateTime::now();
        callerStatsLogger(copy.eventType, copy);
    }
}

void VoxManager::onLineEnded(const CollectionPtr& collection, const CollectionPtr& line, const PlayArgs& args,
                             std::uint64_t token)
{
    if (_destroyed)
        return;
    ChannelState* state = channelState(args.channel);
    // Suppose the line with token 1 is cut off and another starts with token 2: a late end of the
    // first brings token 1 and is dropped. Without this check it would advance a collection that
    // is no longer playing.
    if (!state || state->lineToken != token || state->line != line)
        return;
    auto keep = shared_from_this();
    state->line.reset();
    state->instance.reset();
    state->lineFailed = false;
    soundComplete.dispatch(line);
    completeItem(collection, line, args);
}

VoxManager::Callback VoxManager::wrapOnVoxCollectionElementComplete(const CollectionPtr& collection,
                                                                    const CollectionPtr& item, const PlayArgs& args)
{
    std::weak_ptr<VoxManager> weak = std::static_pointer_cast<VoxManager>(shared_from_this());
    return [weak, collection, item, args] {
        if (auto self = weak.lock())
            self->completeItem(collection, item, args);
    };
}

// Decides after an item whether the collection goes on or ends. With a stack of outer, inner, the
// end of inner's last line announces inner, pops it and runs the wrapped callback, which calls
// this again for outer; outer then plays its next item or ends the same way, and the outermost
// callback is the caller's.
void VoxManager::completeItem(const CollectionPtr& collection, const CollectionPtr& item, const PlayArgs& args)
{
    if (_destroyed)
        return;
    auto keep = shared_from_this();
    // Read first and always: it may forget the used items.
    const bool playedAll = collection->playedAll();
    // A missing item ends the collection too; asking it again could recurse without end.
    if (playedAll || collection->singleMode() || !item) {
        auto onStack = [&] {
            auto& stack = channelState(args.channel)->stack;
            return std::find(stack.rbegin(), stack.rend(), collection);
        };
        // The collection was cut off in the meantime, so it gets neither signal nor callback.
        if (onStack() == channelState(args.channel)->stack.rend())
            return;
        collectionComplete.dispatch(collection);
        if (_destroyed)
            return;
        // By identity: a listener may have pushed another play meanwhile.
        auto& stack = channelState(args.channel)->stack;
        // A reverse iterator's base() is one past its element, so std::next is needed: for index 0
        // of two, it.base() points at index 1 and std::next(it).base() at index 0.
        if (auto it = onStack(); it != stack.rend())
            stack.erase(std::next(it).base());
        if (args.callback)
            args.callback();
        return;
    }
    playNode(collection, args, true);
}

} // namespace app
