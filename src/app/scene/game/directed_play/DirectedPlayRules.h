#pragma once

namespace app {

// What the rules of a directed-play game make of one thing the child did.
enum class DirectedPlayOutcome {
    // A move the game takes (a pick-up, a drop).
    Taken,
    // A move the game will not take: a press that picks nothing up, a drop that goes back.
    Refused,
    // A finish press with the right count: the game is won.
    Correct,
    // A finish press with too few.
    TooFew,
    // A finish press with too many.
    TooMany,
};

// The part of a directed-play game's rules that needs no stage, no clock and no sound: the round's
// numbers, the child's count, the wrong answers and what a finish press makes of them. Each game's
// rules (OneToOneRules, AdditionRules, SubtractionRules) add what its moves do; its manager, the
// view side, hands them the child's moves and plays the outcome.
class DirectedPlayRules {
public:
    // The help (silhouettes or highlighted extra creatures) follows every move from this many wrong
    // answers on.
    static constexpr int HELP_AFTER_WRONG_ANSWERS = 3;

    virtual ~DirectedPlayRules() = default;

    // The round's number n.
    int number() const { return _number; }
    // The game's count minus the count it asks for.
    virtual int difference() const = 0;
    // The counter clip's frame for the count now.
    virtual int counterFrame() const = 0;
    // The number the statistics record of a finish press carries.
    virtual int statsNumber() const { return _number; }

    // A finish press: Correct wins the game (once: a won game takes nothing more), TooFew and
    // TooMany are counted as wrong answers.
    virtual DirectedPlayOutcome finish();

    int wrongAnswers() const { return _wrongAnswers; }
    bool helpActive() const { return _wrongAnswers >= HELP_AFTER_WRONG_ANSWERS; }
    bool isWon() const { return _won; }

protected:
    explicit DirectedPlayRules(int number) : _number(number) {}

    int _number;
    int _wrongAnswers = 0;
    bool _won = false;
};

// Which help a group game (addition, subtraction) shows after a move, once help is on.
struct GroupHelp {
    // Empty slots that show their silhouette.
    int silhouettes = 0;
    // Occupied slots whose creature is highlighted.
    int extraCreatures = 0;
    bool operator==(const GroupHelp&) const = default;
};

// The help modes the host switches on in a group game: the last one asked for holds.
class GroupHelpModes {
public:
    void silhouettes()
    {
        _silhouettes = true;
        _extraCreatures = false;
    }
    void extraCreatures()
    {
        _extraCreatures = true;
        _silhouettes = false;
    }
    bool silhouettesOn() const { return _silhouettes; }
    bool extraCreaturesOn() const { return _extraCreatures; }

private:
    bool _silhouettes = false;
    bool _extraCreatures = false;
};

} // namespace app
