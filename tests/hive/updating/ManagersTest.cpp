/*
 * Checks the managers' bookkeeping through strings: the test objects append their names to a
 * shared log, so one comparison shows which objects ran, how often and in what order.
 * UpdateManager is tested on passes whose list changes under way, the Manager base on teardown,
 * and EnablableManager on the order of its switching. The log is cleared between passes, while the
 * registrations carry over, so the steps inside a test depend on the ones before them.
 */
#include "hive/updating/EnablableManager.h"
#include "hive/updating/UpdateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace hive;

namespace {
struct Step : IUpdatable {
    std::string name;
    std::string* log;
    bool on = true;
    // Runs after the name is logged, so a change it makes to the manager falls in the middle of
    // the pass.
    std::function<void()> during;
    Step(std::string n, std::string* l) : name(std::move(n)), log(l) {}
    void update() override
    {
        *log += name;
        if (during)
            during();
    }
    bool updateEnabled() const override { return on; }
};
} // namespace

TEST(UpdateManager, PassRules)
{
    std::string log;
    UpdateManager m;
    auto a = std::make_shared<Step>("a", &log);
    auto b = std::make_shared<Step>("b", &log);
    auto c = std::make_shared<Step>("c", &log);
    auto late = std::make_shared<Step>("L", &log);

    // Registered twice: stepped twice; unregister removes one.
    m.registerObject(a);
    m.registerObject(a);
    m.update();
    EXPECT_EQ(log, "aa");
    EXPECT_TRUE(m.unregisterObject(a));
    EXPECT_FALSE(m.unregisterObject(b));
    log.clear();
    m.update();
    EXPECT_EQ(log, "a");

    // Registered during a pass: stepped in that pass.
    m.registerObject(b);
    b->during = [&] { m.registerObject(late); };
    log.clear();
    m.update();
    EXPECT_EQ(log, "abL");
    // Left in place, the hook would register late again on each later pass.
    b->during = nullptr;

    // Removal at or before the cursor: the next object misses the pass.
    m.unregisterObject(late);
    m.registerObject(c);
    // The list is now a, b, c. While a runs at index 0 it removes itself, b slides into index 0
    // and the cursor goes on to index 1, which is c: the log reads "ac".
    a->during = [&] { m.unregisterObject(a); };
    log.clear();
    m.update();
    EXPECT_EQ(log, "ac");
    a->during = nullptr;

    // Skipped while updateEnabled is false; a disabled manager steps nothing.
    c->on = false;
    log.clear();
    m.update();
    // Only b is left to run: a took itself out in the previous pass and c is switched off.
    EXPECT_EQ(log, "b");
    m.disable();
    log.clear();
    m.update();
    EXPECT_EQ(log, "");
}

TEST(UpdateManager, SendToEndAppendsEvenWhenNotRegisteredAndDestroyDisables)
{
    std::string log;
    UpdateManager m;
    auto a = std::make_shared<Step>("a", &log);
    auto b = std::make_shared<Step>("b", &log);
    m.registerObject(a);
    m.sendUpdatableToEndOfQueue(b);
    m.sendUpdatableToEndOfQueue(a);
    m.update();
    // The list goes from a to a, b and then, with a moved behind, to b, a.
    EXPECT_EQ(log, "ba");
    m.destroy();
    EXPECT_EQ(m.size(), 0u);
    EXPECT_FALSE(m.isEnabled());
}

TEST(Manager, DestroyRunsTheSubclassUnregisterForEveryElementInOrder)
{
    struct Recording : Manager<IUpdatable> {
        std::string* log;
        bool unregisterObject(const std::shared_ptr<IUpdatable>& o) override
        {
            *log += static_cast<Step&>(*o).name;
            return Manager<IUpdatable>::unregisterObject(o);
        }
    };
    std::string log, order;
    Recording m;
    m.log = &order;
    for (auto n : {"x", "y", "z"})
        m.registerObject(std::make_shared<Step>(n, &log));
    m.destroy();
    EXPECT_EQ(order, "xyz");
}

TEST(EnablableManager, SwitchesInOrder)
{
    struct Switch : IEnablable {
        std::string name;
        std::string* log;
        bool on = false;
        void enable() override
        {
            on = true;
            *log += "+" + name;
        }
        void disable() override
        {
            on = false;
            *log += "-" + name;
        }
        bool isEnabled() const override { return on; }
    };
    std::string log;
    EnablableManager m;
    auto a = std::make_shared<Switch>();
    a->name = "a";
    a->log = &log;
    auto b = std::make_shared<Switch>();
    b->name = "b";
    b->log = &log;
    m.registerObject(a);
    m.registerObject(b);
    m.enable();
    m.disable();
    // Disabling follows the order of registration too, not the reverse: a goes off before b.
    EXPECT_EQ(log, "+a+b-a-b");
}
