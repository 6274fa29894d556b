#pragma once

#include <memory>
#include <string>

namespace platform {
class SharedObject;
}

namespace app {

class PlayerModel;

// The persisted progress record: six keys in one shared object, always written whole from the player
// model.
//
//   currentSet         four lists: the directed-play numbers of each set not drawn yet
//   sfxMute, musicMute, jigsawHintVisible   flags (absent reads as false)
//   numJigsawPieces    6 or 9 (absent reads as 6)
//   trackingPatch      number-range key -> activity name -> launch count (absent reads as empty)
//
// Reading checks every field: one of the wrong shape (sets that are not four lists of whole numbers
// each inside its own range and without repeats, a piece count other than 6 or 9, a flag that is no
// flag, counts that are not whole numbers) is replaced by its default on its own, and loadInto says
// so, so that the caller rewrites the record.
class ProgressRecord {
public:
    static constexpr const char* NAME = "ZimzamjoyCookie_v2";

    ProgressRecord() = default;
    ProgressRecord(const ProgressRecord&) = delete;
    ProgressRecord& operator=(const ProgressRecord&) = delete;

    // Opens the record unless it is open. Never fails: a record that cannot be opened is replaced by
    // one kept in memory, with a debug line.
    void open();
    bool isOpen() const { return _sharedObject != nullptr; }
    const std::shared_ptr<platform::SharedObject>& sharedObject() const { return _sharedObject; }
    void close() { _sharedObject.reset(); }

    // The record holds a currentSet value that is not null (an empty list counts as one).
    bool hasCurrentSet() const;
    // The stored sets as text, for the debug log.
    std::string currentSetText() const;

    // Reads the record into the model: the sets as copies, the launch counts, the three flags through
    // the model's setters (so a stored mute mutes its channel at once) and the piece count. True when
    // some field had the wrong shape and was replaced by its default.
    bool loadInto(PlayerModel& model);

    // Writes all six keys from the model and flushes. False when the record could not be written; the
    // stored file then keeps its old content. Never throws.
    bool save(PlayerModel& model);

private:
    std::shared_ptr<platform::SharedObject> _sharedObject;
};

} // namespace app
