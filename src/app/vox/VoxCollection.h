#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class VoxFilter;

// One node of a voice-over tree: a line (no items; its id is a sound id) or a collection of items,
// with the rules for choosing the next item. A node keeps what it handed out since its last reset,
// so "single" nodes move on one candidate per play and start over once all have been used.
class VoxCollection : public std::enable_shared_from_this<VoxCollection> {
public:
    static constexpr const char* SELECTION_MODE_RANDOM = "random";
    static constexpr const char* SELECTION_MODE_LINEAR = "linear";
    static constexpr const char* SEQUENCE_MODE_SINGLE = "single";
    static constexpr const char* SEQUENCE_MODE_GROUP = "group";
    static constexpr std::int32_t MAX_LOOPS = INT32_MAX;

    using Ptr = std::shared_ptr<VoxCollection>;

    explicit VoxCollection(std::string id);

    // A node never takes itself as its own item.
    void addItem(Ptr item);
    void removeAll();

    // The next item to play, or none. A node without items gives itself when it passes the filter.
    // "linear" takes the first candidate, anything else a random one; used items are skipped until
    // every candidate has been used.
    Ptr getItem(const VoxFilter* filterItem = nullptr);
    // True when the last pick left no candidate over (and then forgets the used items), or when the
    // node has no items. Read once after every item played.
    bool playedAll();

    bool hasChildren() const { return numItems > 0; }
    int numChildren() const { return numItems; }
    bool singleMode() const { return sequenceMode == SEQUENCE_MODE_SINGLE; }
    void resetItems();
    const std::vector<Ptr>& getItems() const { return items; }

    // Whether the node passes a filter: it has no filter text, or there is no filter, or the filter's
    // test of its text holds.
    bool passes(const VoxFilter* filterItem) const;

    // The attribute text of `loops`: "max" is MAX_LOOPS, otherwise the whole part of the number,
    // clamped to 0..MAX_LOOPS (a text that is no number is 0).
    static std::int32_t parseLoops(const std::string& text);

    std::string id;
    std::string selectionMode = SELECTION_MODE_RANDOM;
    std::string sequenceMode = SEQUENCE_MODE_SINGLE;
    std::string character;
    std::optional<std::string> filter;
    std::optional<std::string> pauseOn;
    std::optional<std::string> highlight;
    std::int32_t loops = 0;

protected:
    std::vector<Ptr> candidates(const VoxFilter* filterItem) const;

    std::int32_t numItems = 0;
    std::vector<Ptr> items;
    std::vector<Ptr> matchingItems;
    std::vector<Ptr> usedMatchingItems;
};

} // namespace app
