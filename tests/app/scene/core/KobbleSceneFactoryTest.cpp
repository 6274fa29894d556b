/*
 * Checks how XML becomes a tree of scenes and how transition elements become wipes.
 * KobbleSceneFactory turns attribute text into typed values, sets them through each class's
 * property list, builds the children and hands on the tables; KobbleSceneTransitionFactory and the
 * wipe effector are tried on their own. Two local scene classes, Probe and HubLike, record or
 * change what happens in init and update, and the fixture activates both before any XML names
 * them. The tests that build a tree destroy its root when they are done.
 */
#include "../SceneTestSupport.h"

#include "app/loading/AssetProvider.h"
#include "app/scene/core/KobbleGenericTransitionEffector2D.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/KobbleSceneParams.h"
#include "app/scene/core/KobbleSceneTransitionFactory.h"
#include "app/scene/core/SceneClass.h"
#include "hive/scene/NavigationTable.h"
#include "hive/scene/TransitionTable.h"
#include "hive/transition/BasicTransitionEffector2D.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <typeinfo>

using namespace app;

namespace {

// Lies outside the scenes because the factory makes them and several write to one list, which is
// how their order shows. The fixture's constructor clears it, or ids would carry over from test to
// test.
std::vector<std::string> updates;

// A scene class with a member of every converted type, and a record of what it saw at init.
class Probe : public KobbleScene {
public:
    static const SceneClass& sceneClass()
    {
        using P = SceneProperty;
        // Each entry gives the attribute or element name, the type name that picks the converter,
        // and a setter. The type name and the type in std::get must agree, "int" with int32_t and
        // "uint" with uint32_t, or std::get throws std::bad_variant_access. The second argument
        // links to the parent's class. The object is static because activate is given a pointer to
        // it.
        static const SceneClass c = SceneClass::of<Probe>(
            "test.Probe", &KobbleScene::sceneClass(),
            {
                P::readWrite<Probe>("flag", "Boolean",
                                    [](Probe& s, const SceneValue& v) { s.flag = std::get<bool>(v); }),
                P::field<Probe>("count", "int",
                                [](Probe& s, const SceneValue& v) { s.count = std::get<std::int32_t>(v); }),
                P::field<Probe>("size", "uint",
                                [](Probe& s, const SceneValue& v) { s.size = std::get<std::uint32_t>(v); }),
                P::field<Probe>("ratio", "Number",
                                [](Probe& s, const SceneValue& v) { s.ratio = std::get<double>(v); }),
                P::field<Probe>("label", "String",
                                [](Probe& s, const SceneValue& v) { s.label = std::get<std::string>(v); }),
                P::field<Probe>("videos", "XML",
                                [](Probe& s, const SceneValue& v) { s.videos = std::get<pugi::xml_node>(v); }),
            });
        return c;
    }
    // Records after the base init, so the values show what a subclass can rely on at that moment:
    // the config and resourceID are there, the scene's id is not yet.
    void init(const hive::SceneManagerSceneParams& params) override
    {
        KobbleScene::init(params);
        idAtInit = sceneID();
        configAtInit = config != nullptr;
        resourceIDAtInit = resourceID;
    }
    // Adds its id before the base passes the update to the children, so a parent stands before its
    // children in the list. A scene that may not update leaves no id but still calls the base.
    void update() override
    {
        if (updateEnabled())
            updates.push_back(sceneID());
        KobbleScene::update();
    }

    bool flag = false;
    // This and the other starting values differ from what the tree test sets, so an attribute that
    // was never applied shows up.
    std::int32_t count = -5;
    std::uint32_t size = 0;
    double ratio = 0;
    std::string label;
    pugi::xml_node videos;
    // Not empty, because an empty id is what init is expected to see; with an empty start, an init
    // that never ran would pass.
    std::string idAtInit = "(not initialised)";
    bool configAtInit = false;
    std::string resourceIDAtInit;
};

// Like the hub: fills a table of its own during init, which its children then share.
class HubLike : public KobbleScene {
public:
    static const SceneClass& sceneClass()
    {
        static const SceneClass c = SceneClass::of<HubLike>("test.HubLike", &KobbleScene::sceneClass());
        return c;
    }
    // Makes the table during init, before the children exist, so they are given this one.
    // Afterwards the hub's own pointer is replaced by the root's table, and only the children
    // still reach "wipe".
    void init(const hive::SceneManagerSceneParams& params) override
    {
        KobbleScene::init(params);
        transitionTable = std::make_shared<hive::TransitionTable>();
        transitionTable->registerTransitionWithID("wipe", hive::BasicTransitionEffector2D::SNAP());
    }
};

class KobbleSceneFactoryTest : public scenetest::SceneFixture {
protected:
    KobbleSceneFactoryTest()
    {
        // The config has to exist first, since build passes it to each scene. Without the
        // activation below it, "test.Probe" in the XML would end in the "classDefinition not
        // found" error.
        makeConfig();
        KobbleSceneFactory::activate({&Probe::sceneClass(), &HubLike::sceneClass()});
        updates.clear();
    }

    std::shared_ptr<KobbleScene> build(const std::string& xml)
    {
        // The document is kept in the fixture because a pugi node is only a handle into it, and
        // Probe stores one in videos. A second build replaces the document, and nodes taken from
        // the first must not be used after that.
        doc = std::make_shared<pugi::xml_document>();
        EXPECT_TRUE(doc->load_string(xml.c_str())) << xml;
        return KobbleSceneFactory::fromXML(doc->document_element(), config);
    }
    // Returns the message of the runtime_error, or "(no error)" after destroying the scene if the
    // build succeeded. Other kinds of exception pass through and fail the test.
    std::string errorOf(const std::string& xml)
    {
        try {
            auto scene = build(xml);
            scene->destroy();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    static std::shared_ptr<KobbleScene> child(const std::shared_ptr<KobbleScene>& parent, const std::string& id)
    {
        return std::dynamic_pointer_cast<KobbleScene>(parent->sceneManager()->getSceneByID(id));
    }

    std::shared_ptr<pugi::xml_document> doc;
};

} // namespace

TEST_F(KobbleSceneFactoryTest, Converters)
{
    struct Case {
        const char* type;
        const char* text;
        SceneValue expected;
    };
    // Only the exact text "true" is true. The integers skip leading blanks, take a sign or 0x,
    // stop at the first character that does not fit and give 0 when nothing does. Large values
    // wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, 2147483648 gives the lowest int, and -1
    // as uint gives 4294967295. A String keeps its blanks.
    const Case cases[] = {
        {"Boolean", "true", true},
        {"Boolean", "True", false},
        {"Boolean", "1", false},
        {"Boolean", "", false},
        {"int", "  -12abc", std::int32_t(-12)},
        {"int", "0x1F", std::int32_t(31)},
        {"int", "abc", std::int32_t(0)},
        {"int", "4294967297", std::int32_t(1)},
        {"int", "2147483648", std::int32_t(-2147483647 - 1)},
        {"uint", "-1", std::uint32_t(4294967295u)},
        {"uint", "12 apples", std::uint32_t(12)},
        {"uint", "", std::uint32_t(0)},
        {"Number", "3.5x", 3.5},
        {"Number", " -2e3", -2000.0},
        {"String", "  as it is ", std::string("  as it is ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " \"" + c.text + "\"");
        EXPECT_EQ(KobbleSceneFactory::convert(c.type, c.text), c.expected);
    }
    // Unlike the integers, a Number without digits gives NaN. It is tested apart from the table
    // because NaN does not equal itself.
    EXPECT_TRUE(std::isnan(std::get<double>(KobbleSceneFactory::convert("Number", "x"))));

    // A parser registered under a known type name replaces the old one: "1" was false in the table
    // above and is true now. The same call also adds a type name that was unknown before.
    KobbleSceneFactory::registerPropertyParser("Boolean", [](const std::string& t) -> SceneValue { return t == "1"; });
    EXPECT_EQ(KobbleSceneFactory::convert("Boolean", "1"), SceneValue(true));
    KobbleSceneFactory::registerPropertyParser("Colour", [](const std::string&) -> SceneValue { return 7.0; });
    EXPECT_EQ(KobbleSceneFactory::convert("Colour", "red"), SceneValue(7.0));
}

TEST_F(KobbleSceneFactoryTest, ErrorTexts)
{
    struct Case {
        const char* xml;
        const char* error;
    };
    // The attribute errors tell four cases apart: no such property, read-only, a type that text
    // cannot be turned into, and an element for a property that takes none. The videos element
    // fails here because the property belongs to Probe and not to the plain scene. A wrong class
    // on a child gives the same text as one on the root.
    const Case cases[] = {
        {R"(<scene sceneID="a" class="test.Missing"/>)",
         "classDefinition not found for scene test.Missing check name and that it has been activated so that it "
         "is compiled into the main app"},
        {R"(<scene sceneID="a"><scene sceneID="b" class="RootScene"/></scene>)",
         "classDefinition not found for scene RootScene check name and that it has been activated so that it is "
         "compiled into the main app"},
        {R"(<scene sceneID="a" colour="red"/>)", "app.scene.core.KobbleScene has no property colour"},
        {R"(<scene sceneID="a" isEnabled="true"/>)",
         "app.scene.core.KobbleScene has property isEnabled, but it is read-only"},
        {R"(<scene sceneID="a" navigationTable="x"/>)", "Unable to convert from String to NavigationTable"},
        {R"(<scene sceneID="a"><videos/></scene>)", "app.scene.core.KobbleScene has no property videos"},
        {R"(<scene sceneID="a" class="test.Probe"><label/></scene>)",
         "test.Probe has property label, but it takes no XML element"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.xml), c.error) << c.xml;
}

TEST_F(KobbleSceneFactoryTest, TreeFromASmallConfiguration)
{
    // The values are chosen to need the converters: 0x10 becomes 16, -1 as uint becomes
    // 4294967295, and "2.5e1x" becomes 25 with the x dropped. The entryScene attribute is passed
    // over without an error, whereas an unknown name such as colour would throw.
    auto root = build(R"(<scene sceneID="root" class="test.Probe" flag="true" count="0x10" size="-1" ratio="2.5e1x"
                               label=" hi " resourceID="res" entryScene="ignored">
      <!-- comments are ignored -->
      <navigation signal="a" to="child1"/>
      <navigation signal="a" to="hub" transition="t1"/>
      <navigation signal="b" to="hub" transition="t2"/>
      <videos id="first"/>
      <videos id="second"/>
      <transition id="t1" assetID="SunshineWipe"/>
      <scene sceneID="child1"/>
      <scene sceneID="hub" class="test.HubLike" entrySceneID="inner" skinID="TestSkinDirect">
        <scene sceneID="inner" class=""/>
        <scene sceneID="other" class="test.Probe"/>
      </scene>
    </scene>)");
    auto probe = std::dynamic_pointer_cast<Probe>(root);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->idAtInit, "") << "init runs before the attributes";
    EXPECT_TRUE(probe->configAtInit);
    EXPECT_EQ(probe->resourceIDAtInit, "res");
    EXPECT_EQ(probe->sceneID(), "root");
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 16);
    EXPECT_EQ(probe->size, 4294967295u);
    EXPECT_EQ(probe->ratio, 25);
    EXPECT_EQ(probe->label, " hi ");
    EXPECT_STREQ(probe->videos.attribute("id").value(), "second") << "a later element wins";
    EXPECT_EQ(probe->navigationTable->getSceneIDFromNavigationKey("a"), "hub") << "a later key wins";
    // The transition is kept by target and not by signal, so going to the hub with signal "a" uses
    // t2, although that entry itself names t1.
    EXPECT_EQ(probe->navigationTable->getTransitionID("hub"), "t2") << "per target: the later entry's";

    auto child1 = child(root, "child1");
    auto hub = child(root, "hub");
    ASSERT_NE(child1, nullptr);
    ASSERT_NE(hub, nullptr);
    // typeid of the object compares the exact class; a dynamic cast would also accept a subclass
    // such as Probe.
    EXPECT_EQ(typeid(*child1), typeid(KobbleScene)) << "no class: a plain scene";
    EXPECT_EQ(typeid(*child(hub, "inner")), typeid(KobbleScene)) << "an empty class: a plain scene";
    EXPECT_EQ(hub->entrySceneID, "inner");
    EXPECT_EQ(hub->sceneState(), 0u) << "built parked, not prepared";
    EXPECT_TRUE(hub->isTransitionReady());

    // The hub filled its own table in init: its children keep it, the hub itself takes the root's.
    EXPECT_EQ(hub->transitionTable, root->transitionTable);
    EXPECT_EQ(child1->transitionTable, root->transitionTable);
    // The t1 element is in the document, but building the scenes does not turn it into a
    // transition; createTransitions does that, as tested further down.
    EXPECT_EQ(root->transitionTable->getTransitionForID("t1"), nullptr) << "nothing fills the root's table";
    auto inner = child(hub, "inner");
    // The two inequalities and equalities here are of pointers: the hub's children share one table
    // object, and it is not the root's.
    EXPECT_NE(inner->transitionTable, root->transitionTable);
    EXPECT_EQ(inner->transitionTable, child(hub, "other")->transitionTable);
    EXPECT_NE(inner->transitionTable->getTransitionForID("wipe"), nullptr);
    root->destroy();
}

TEST_F(KobbleSceneFactoryTest, ChildrenUpdateInDocumentOrderAndAreNotEnabledByTheirParent)
{
    // The ids stand in reverse alphabetical order, so children kept sorted by id would show as a
    // wrong order.
    auto root = build(R"(<scene sceneID="r" class="test.Probe">
      <scene sceneID="y" class="test.Probe"/><scene sceneID="x" class="test.Probe"/>
    </scene>)");
    // Enabling the parent leaves the children disabled, so the first update records "r" alone
    // although it reaches them too.
    root->enable();
    EXPECT_FALSE(child(root, "x")->isEnabled());
    root->update();
    EXPECT_EQ(updates, std::vector<std::string>{"r"});
    child(root, "x")->enable();
    child(root, "y")->enable();
    updates.clear();
    root->update();
    EXPECT_EQ(updates, (std::vector<std::string>{"r", "y", "x"}));
    root->destroy();
}

TEST_F(KobbleSceneFactoryTest, TransitionsFromTheRootsElements)
{
    AssetProvider assets(library);
    auto container = std::make_shared<platform::Sprite>();
    doc = std::make_shared<pugi::xml_document>();
    // Three elements but two ids, so the table must end up with two entries.
    doc->load_string(R"(<scene><transition id="a" assetID="SunshineWipe"/><transition id="b" assetID="BubbleWipe"/>
                          <transition id="a" assetID="BubbleWipe"/></scene>)");
    auto given = std::make_shared<hive::TransitionTable>();
    auto table = KobbleSceneTransitionFactory::createTransitions(doc->document_element(), container, assets, given);
    // The table passed in is filled and returned, not replaced by a new one.
    EXPECT_EQ(table, given);
    ASSERT_EQ(table->transitionsByID.size(), 2u);
    auto a = std::dynamic_pointer_cast<KobbleGenericTransitionEffector2D>(table->getTransitionForID("a"));
    ASSERT_NE(a, nullptr);
    // The two clips have their curtain at different heights, which is how the test tells that the
    // second "a" element won.
    EXPECT_EQ(a->clip()->getChildByName("curtain")->y(), 960) << "the later element's clip, the bubbles";
    EXPECT_EQ(a->container, container);
    EXPECT_EQ(a->speed, 1);
    EXPECT_EQ(a->bBoundsOffset, -BAND) << "minus the band for a clip made off the stage";

    pugi::xml_document none;
    // Without a table argument a new, empty one is returned. With one, a root that has no
    // transition elements leaves its entries as they were, so the two from above remain.
    none.load_string("<scene/>");
    EXPECT_TRUE(KobbleSceneTransitionFactory::createTransitions(none.document_element(), container, assets)
                    ->transitionsByID.empty());
    auto unchanged = KobbleSceneTransitionFactory::createTransitions(none.document_element(), container, assets, table);
    EXPECT_EQ(unchanged->transitionsByID.size(), 2u);
}

TEST_F(KobbleSceneFactoryTest, WipeBordersReachTheRealScreenEdges)
{
    AssetProvider assets(library);
    // As in the app: the scenes lie in a container scaled to the screen and centred.
    auto base = std::make_shared<platform::Sprite>();
    // A point x inside this container lands on the screen at x * 1.25 + BAND * 1.25. Screen
    // position 0 is therefore -BAND inside it, and the right edge is SCREEN_W / 1.25 - BAND, which
    // is where the wipe has to put its two borders.
    base->setScaleX(1.25);
    base->setScaleY(1.25);
    base->setX(BAND * 1.25);
    // localToGlobal adds up the parents' scales and offsets, so the container must be on the stage
    // with its scale and offset for the checks below to mean screen positions.
    rt.stage().addChild(base);
    auto clip = assets.getMovieClip("SunshineWipe");
    KobbleGenericTransitionEffector2D wipe(clip, base);
    auto a = std::make_shared<KobbleScene>();
    auto b = std::make_shared<KobbleScene>();
    a->init(KobbleSceneParams(config));
    b->init(KobbleSceneParams(config));
    wipe.transitionScenes(a, b, [] {});
    // The borders are read after this first step; the wipe need not finish, so the callback given
    // above does nothing.
    wipe.step();
    auto edges = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("transition"));
    ASSERT_NE(edges, nullptr);
    auto left = edges->getChildByName("leftEdgeBorder");
    auto right = edges->getChildByName("rightEdgeBorder");
    EXPECT_DOUBLE_EQ(left->localToGlobal({0, 0}).x, 0);
    EXPECT_DOUBLE_EQ(right->localToGlobal({0, 0}).x, SCREEN_W);
    a->destroy();
    b->destroy();
}
