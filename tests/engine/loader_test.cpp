// Scene files are read strictly: every mistake is refused with the file, node path and key named.
#include <gtest/gtest.h>

#include <random>

#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

// Scene text goes through the fixture's LoadText into its world, under the name "Test" that the
// error messages repeat. Bad text must end in a LoadError whose message holds the listed
// fragments; good text is then examined through N, which finds a node by path, and C, which finds
// a component on it. The last two tests take their scenes from the world's build list, first as
// they are and then with one random change per round. Frames are stepped after those loads, so
// trouble that shows only when a scene runs is caught too.
class SceneFiles : public GameTest {};

// The range cases use values that JSON can hold but the field cannot: 1e300 fits a double but not
// a float (about 3.4e38), and 3000000000 is above the largest int, 2147483647. They parse well, so
// the refusal has to come from the conversion to the field's type. All the cases load into the
// same world, so a refused scene must leave it able to take the next.
TEST_F(SceneFiles, MistakesAreRefusedWithFileNodeAndKey) {
    struct Case {
        const char* what;
        const char* text;
        // All of these must appear in the message, in any order. They are the path, key or wrong
        // word that someone mending the scene file would look for.
        std::vector<std::string> mentions;
    } cases[] = {
        {"not JSON", R"({"nodes": [)", {"Test", "not valid JSON"}},
        {"unknown component",
         R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         {"Test", "A/B", "type", "Nope"}},
        {"unknown field",
         R"({"nodes": [{"name": "A", "components": [{"type": "Image", "sprit": "x"}]}]})",
         {"A", "Image.sprit"}},
        {"unknown operation",
         R"({"nodes": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Image.Blink"}]}]}]})",
         {"A", "onClick", "Blink"}},
        {"wrong argument type",
         R"({"nodes": [{"name": "A", "components": [{"type": "ParticleEffect"}, {"type": "Button", "onClick": [{"target": "A", "call": "ParticleEffect.Play", "arg": 3}]}]}]})",
         {"A", "onClick", "takes no argument"}},
        {"duplicate sibling",
         R"({"nodes": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]})",
         {"A/B", "duplicate"}},
        {"reference that does not resolve",
         R"({"nodes": [{"name": "A", "components": [{"type": "Scrollbar", "content": "A/Missing"}]}]})",
         {"A", "content", "A/Missing"}},
        {"reference to a node without the component",
         R"({"nodes": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Slider.SetValue"}]}]}]})",
         {"A", "onClick"}},
        {"unknown node key", R"({"nodes": [{"name": "A", "positon": [1, 2]}]})", {"A", "positon"}},
        {"bad position in a repeated node",
         R"({"nodes": [{"name": "A", "children": [{"name": "X{i}", "repeat": 2, "position": ["a", 0]}]}]})",
         {"A", "position", "numbers"}},
        {"repeat count out of range", R"({"nodes": [{"name": "X{i}", "repeat": 2147483647}]})", {"repeat", "1000"}},
        {"number no float holds",
         R"({"nodes": [{"name": "A", "components": [{"type": "Slider", "maxValue": 1e300}]}]})",
         {"A", "maxValue", "out of range"}},
        {"whole number no int holds",
         R"({"nodes": [{"name": "A", "components": [{"type": "Text", "fontSize": 3000000000}]}]})",
         {"A", "fontSize", "out of range"}},
        {"position no float holds",
         R"({"nodes": [{"name": "A", "position": [1e300, 0]}]})",
         {"A", "position", "out of range"}},
        {"scale no float holds", R"({"nodes": [{"name": "A", "scale": -1e300}]})", {"A", "scale", "out of range"}},
        {"colour no float holds",
         R"({"nodes": [{"name": "A", "components": [{"type": "Image", "color": [1e300, 0, 0]}]}]})",
         {"A", "color", "out of range"}},
        {"binding argument no int holds",
         R"({"nodes": [{"name": "A", "components": [{"type": "Tranzition"}, {"type": "Button", "onClick": [{"target": "A", "call": "Tranzition.LoadNextScene", "arg": 3000000000}]}]}]})",
         {"A", "onClick", "out of range"}},
    };
    for (auto& c : cases) {
        // A load that returns normally is the failure here; it is recorded and the table goes on.
        try {
            LoadText(c.text);
            ADD_FAILURE() << c.what << ": was accepted";
        } catch (const LoadError& e) {
            std::string msg = e.what();
            for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
        }
    }
}

// The node with "repeat": 3 becomes Item1, Item2 and Item3. The first copy stands at position and
// each later one is moved on by step, giving x = 10, 110 and 210.
TEST_F(SceneFiles, RepeatsAndRelativeReferencesExpand) {
    LoadText(R"({"nodes": [{"name": "Strip", "children": [
        {"name": "Item{i}", "repeat": 3, "position": [10, 0], "step": [100, 0], "components": [
          {"type": "Button", "onClick": [{"target": "./Pic", "call": "ParticleEffect.Play"}]}],
         "children": [{"name": "Pic", "components": [{"type": "ParticleEffect"}]}]}]}]})");
    Node* strip = N("Strip");
    ASSERT_EQ(strip->ChildCount(), 3);
    // Child counts from 0 while {i} counts from 1, so Child(2) is Item3.
    EXPECT_EQ(strip->Child(2)->Name(), "Item3");
    EXPECT_FLOAT_EQ(strip->Child(2)->LocalPosition().x, 210);
    // The binding keeps the reference as the scene wrote it, "./Pic", even though it points at a
    // particular node by now.
    EXPECT_EQ(C<Button>("Strip/Item2")->onClick[0].Text(), "./Pic:ParticleEffect.Play()");
    C<Button>("Strip/Item2")->Click();
    // "./" starts from the node that holds the button, so each copy plays its own Pic. A reference
    // resolved once for all copies would have played the wrong one.
    EXPECT_EQ(C<ParticleEffect>("Strip/Item2/Pic")->PlayCount(), 1);
    EXPECT_EQ(C<ParticleEffect>("Strip/Item1/Pic")->PlayCount(), 0);
}

TEST_F(SceneFiles, EveryGameSceneLoads) {
    for (auto& name : world().BuildList()) {
        EXPECT_NO_THROW(Load(name)) << name;
        // Two frames are run as well, since a scene can load and still fail on its first updates.
        // An exception here lies outside EXPECT_NO_THROW and ends the test.
        Step(2);
    }
}

// Damaged scene files: every game scene with one value or key changed at random. Each must either load
// and run a few frames, or be refused with a LoadError; never crash or throw anything else.
TEST_F(SceneFiles, DamagedGameScenesAreRefusedOrRunNeverCrash) {
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
    // round comes back on the next run while the scenes and the order of the draws stay the same.
    std::mt19937 rng(2026);
    // Wrong types, empty containers and numbers past a limit: 2147483648.0 is one above the
    // largest int, and -1e300 fits a double but no float.
    const json replacements[] = {nullptr,        "x",  -1,           0,          1e12, -1e12, -1e300, json::array(),
                                 json::object(), true, 2147483648.0, 3000000000u};
    int refused = 0, loaded = 0;
    for (auto& name : world().BuildList()) {
        const json original = json::parse(ReadText(std::string(ZEL_ASSET_ROOT) + "/scenes/" + name + ".json"));
        for (int round = 0; round < 150; ++round) {
            // Each round damages a new copy, so changes do not pile up and a failure comes from a
            // single edit.
            json scene = original;
            // The pointers lead into this round's copy. Removing or adding an element can leave
            // others dangling, so only one edit is made before the list is dropped.
            std::vector<json*> values = EveryValue(scene);
            json& target = *values[rng() % values.size()];
            // A non-empty object loses a key in about a third of the picks. The draw comes last in
            // the condition, so other values use up no random number here; an object that is
            // spared falls through to the replacement below.
            if (target.is_object() && !target.empty() && rng() % 3 == 0) {
                auto it = target.begin();
                std::advance(it, long(rng() % target.size()));
                target.erase(it.key());
            } else if (target.is_array() && !target.empty() && rng() % 3 == 0) {
                // Repeats one of the array's own elements at its end, which can give two siblings
                // the same name or a position a third number.
                target.push_back(target[rng() % target.size()]);
            } else if (&target != &scene) {
                // The root is never replaced. If it was picked and lost no key, the scene goes on
                // undamaged and should simply load.
                target = replacements[rng() % std::size(replacements)];
            }
            const std::string text = scene.dump();
            try {
                LoadText(text);
                ++loaded;
                // Inside the try, so an exception thrown by a running frame is also reported with
                // the scene, the round and the start of the text.
                Step(3);
            } catch (const LoadError&) {
                ++refused;
            } catch (const std::exception& e) {
                ADD_FAILURE() << name << " round " << round << ": " << e.what() << "\n" << text.substr(0, 300);
            }
        }
    }
    // Both outcomes must occur. If everything were refused, or nothing were, the loop would prove
    // little.
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace zel::test
