// What component descriptions read from scene files: the animator's states and the archive field, word for
// word in their refusals, and operations whose argument type comes from the member function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

// Builds the smallest scene that can carry components: one root node named "A". The text is pasted
// between the brackets as it is, so several components are given as objects separated by commas,
// and deliberately wrong values reach the loader unchanged.
std::string OnNodeA(const std::string& components) {
    return R"({"nodes": [{"name": "A", "components": [)" + components + "]}]}";
}

// One operation of every argument kind, one of them declared on a base class.
class Calls {
public:
    std::vector<std::string> heard;
    void Reset() { heard.push_back("Reset"); }
};
// Each operation notes its name and the argument it was given, so one list shows both which calls
// arrived and how their values were converted. Reset comes from Calls, which is not a component.
class Caller : public Component, public Calls {
    ZEL_COMPONENT(Caller)
public:
    void Count(int n) { heard.push_back("Count " + std::to_string(n)); }
    void Fade(float a) { heard.push_back("Fade " + std::to_string(a)); }
    void Show(bool on) { heard.push_back(on ? "Show on" : "Show off"); }
    void Say(const std::string& s) { heard.push_back("Say " + s); }
    static void Describe(TypeBuilder<Caller>& t) {
        // In C++ the type of &Caller::Reset is a pointer to a member of Calls, because that is
        // where the function is declared. Op therefore has to accept members of a base class as
        // well as those of Caller.
        t.Op("Reset", &Caller::Reset)
            .Op("Count", &Caller::Count)
            .Op("Fade", &Caller::Fade)
            .Op("Show", &Caller::Show)
            .Op("Say", &Caller::Say);
    }
};

class Descriptions : public GameTest {
protected:
    void SetUp() override {
        // The type must be registered before the tests look it up or load a scene naming it.
        ComponentRegistry::Global().Register<Caller>();
        GameTest::SetUp();
    }
};

// Checks the derived argument kinds twice: first in the registered type, where no scene is
// involved, then by letting a button make every call with a value from scene text.
TEST_F(Descriptions, AnOperationTakesTheArgumentItsMemberFunctionDeclares) {
    const TypeInfo* type = ComponentRegistry::Global().Find("Caller");
    ASSERT_NE(type, nullptr);
    const std::pair<const char*, ArgType> expected[] = {
        {"Reset", ArgType::None}, {"Count", ArgType::Int},  {"Fade", ArgType::Float},
        {"Show", ArgType::Bool},  {"Say", ArgType::String},
    };
    for (auto& [name, arg] : expected) {
        const OpInfo* op = type->FindOp(name);
        ASSERT_NE(op, nullptr) << name;
        EXPECT_EQ(op->arg, arg) << name;
    }
    // The button sits on the node it targets. Its handlers run in the order they are listed, and
    // each "arg" is written in the JSON form that suits the operation: a whole number, a fraction,
    // true or a string.
    LoadText(OnNodeA(R"({"type": "Caller"}, {"type": "Button", "onClick": [
        {"target": "A", "call": "Caller.Reset"}, {"target": "A", "call": "Caller.Count", "arg": 3},
        {"target": "A", "call": "Caller.Fade", "arg": 0.5}, {"target": "A", "call": "Caller.Show", "arg": true},
        {"target": "A", "call": "Caller.Say", "arg": "hi"}]})"));
    C<Button>("A")->Click();
    // std::to_string prints a float with six decimals, hence "0.500000".
    EXPECT_EQ(C<Caller>("A")->heard,
              (std::vector<std::string>{"Reset", "Count 3", "Fade 0.500000", "Show on", "Say hi"}));
}

// Each key is a pair of time and value, so [0.5, 0] becomes t = 0.5 and v = 0. An empty state such
// as "Still" is accepted and has no tracks.
TEST_F(Descriptions, AnimatorStatesLoadWithTheirTracksAndKeys) {
    LoadText(OnNodeA(R"({"type": "Animator", "playOnStart": "Flash", "states": {
        "Flash": {"duration": 0.5, "loop": true, "tracks": {"alpha": [[0, 1], [0.5, 0]], "x": [[0, 0], [0.25, 10]]}},
        "Still": {}}})"));
    auto* a = C<Animator>("A");
    // The sizes are asserted before anything is indexed, so a wrong count ends the test instead of
    // reading past the end.
    ASSERT_EQ(a->states.size(), 2u);
    const Animator::State& flash = a->states.at("Flash");
    EXPECT_FLOAT_EQ(flash.duration, 0.5f);
    EXPECT_TRUE(flash.loop);
    ASSERT_EQ(flash.tracks.size(), 2u);
    EXPECT_EQ(flash.tracks[0].property, "alpha");
    ASSERT_EQ(flash.tracks[0].keys.size(), 2u);
    EXPECT_FLOAT_EQ(flash.tracks[0].keys[1].t, 0.5f);
    EXPECT_FLOAT_EQ(flash.tracks[0].keys[1].v, 0.0f);
    EXPECT_EQ(flash.tracks[1].property, "x");
    EXPECT_FLOAT_EQ(flash.tracks[1].keys[1].v, 10.0f);
    EXPECT_TRUE(a->states.at("Still").tracks.empty());
}

// A message is built from the file, the node, the key and the reason. For the animator the key is
// the path down to the faulty value, so it grows with depth, from 'Animator.states' to
// 'Animator.states.Flash.tracks.y'. For the archive it stays 'Seriz', and the reason names the
// inner key.
TEST_F(Descriptions, RefusalsNameFileNodeAndKeyInTheirOwnWords) {
    // The first text goes inside node A; the second is the whole message expected. Two rows share
    // one message for different faults: [1, "up"] has a value of the wrong kind and [0, 1, 2] has
    // one item too many. The row with 1e300 is a valid number in JSON but far beyond a float,
    // which ends near 3.4e38.
    struct Case {
        const char* components;
        const char* message;
    } cases[] = {
        {R"({"type": "Animator", "states": []})",
         R"(Test: node 'A': key 'Animator.states': expected {"Name": {"duration": s, "tracks": {...}}})"},
        {R"({"type": "Animator", "states": {"Flash": 3}})",
         "Test: node 'A': key 'Animator.states.Flash': expected an object"},
        {R"({"type": "Animator", "states": {"Flash": {"duration": "long"}}})",
         "Test: node 'A': key 'Animator.states.Flash.duration': expected a number"},
        {R"({"type": "Animator", "states": {"Flash": {"loop": 1}}})",
         "Test: node 'A': key 'Animator.states.Flash.loop': expected true or false"},
        {R"({"type": "Animator", "states": {"Flash": {"speed": 1}}})",
         "Test: node 'A': key 'Animator.states.Flash.speed': unknown state key"},
        {R"({"type": "Animator", "states": {"Flash": {"tracks": [1]}}})",
         R"(Test: node 'A': key 'Animator.states.Flash.tracks': expected {"alpha": [[t, v], ...]})"},
        {R"({"type": "Animator", "states": {"Flash": {"tracks": {"rotation": []}}}})",
         "Test: node 'A': key 'Animator.states.Flash.tracks.rotation': tracks are alpha, scale, x or y"},
        {R"({"type": "Animator", "states": {"Flash": {"tracks": {"alpha": {"0": 1}}}}})",
         "Test: node 'A': key 'Animator.states.Flash.tracks.alpha': expected [[t, v], ...]"},
        {R"({"type": "Animator", "states": {"Flash": {"tracks": {"y": [[0, 1], [1, "up"]]}}}})",
         "Test: node 'A': key 'Animator.states.Flash.tracks.y': each key is [time, value]"},
        {R"({"type": "Animator", "states": {"Flash": {"tracks": {"scale": [[0, 1, 2]]}}}})",
         "Test: node 'A': key 'Animator.states.Flash.tracks.scale': each key is [time, value]"},
        {R"({"type": "Animator", "states": {"Flash": {"tracks": {"scale": [[1e300, 1]]}}}})",
         "Test: node 'A': key 'Animator.states.Flash.tracks.scale': number out of range"},
        {R"({"type": "SerilizeElements", "Seriz": {"Poze": 5}})",
         "Test: node 'A': key 'Seriz': expected an archive {\"Poze\":[{\"Vec\":[...]}]}: \"Poze\" must be a list of "
         "covers"},
        {R"({"type": "SerilizeElements", "Seriz": {"Poze": [{"Vec": [1], "Col": 2}]}})",
         "Test: node 'A': key 'Seriz': expected an archive {\"Poze\":[{\"Vec\":[...]}]}: \"Col\" must be a list of "
         "whole numbers"},
    };
    for (auto& c : cases) {
        try {
            LoadText(OnNodeA(c.components));
            // Reached only when the load did not throw. The failure is noted and the loop goes on,
            // so one run shows every row that is wrong.
            ADD_FAILURE() << c.components << ": was accepted";
        } catch (const LoadError& e) {
            // Every refusal is ours, word for word.
            EXPECT_EQ(std::string(e.what()), c.message) << c.components;
        }
    }
}

}  // namespace
}  // namespace zel::test
