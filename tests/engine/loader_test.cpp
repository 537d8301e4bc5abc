// Scene files are read strictly: every mistake is refused with the file, node path and key named.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

class SceneFiles : public GameTest {};

TEST_F(SceneFiles, MistakesAreRefusedWithFileNodeAndKey) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> mentions;
    } cases[] = {
        {"not JSON", R"({"nodes": [)", {"Test", "not valid JSON"}},
        {"unknown component", R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         {"Test", "A/B", "type", "Nope"}},
        {"unknown field", R"({"nodes": [{"name": "A", "components": [{"type": "Image", "sprit": "x"}]}]})",
         {"A", "Image.sprit"}},
        {"unknown operation",
         R"({"nodes": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Image.Blink"}]}]}]})",
         {"A", "onClick", "Blink"}},
        {"wrong argument type",
         R"({"nodes": [{"name": "A", "components": [{"type": "ParticleEffect"}, {"type": "Button", "onClick": [{"target": "A", "call": "ParticleEffect.Play", "arg": 3}]}]}]})",
         {"A", "onClick", "takes no argument"}},
        {"duplicate sibling", R"({"nodes": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]})",
         {"A/B", "duplicate"}},
        {"reference that does not resolve",
         R"({"nodes": [{"name": "A", "components": [{"type": "Scrollbar", "content": "A/Missing"}]}]})",
         {"A", "content", "A/Missing"}},
        {"reference to a node without the component",
         R"({"nodes": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Slider.SetValue"}]}]}]})",
         {"A", "onClick"}},
        {"unknown node key", R"({"nodes": [{"name": "A", "positon": [1, 2]}]})", {"A", "positon"}},
        {"bad position in a repeated node", R"({"nodes": [{"name": "A", "children": [{"name": "X{i}", "repeat": 2, "position": ["a", 0]}]}]})",
         {"A", "position", "numbers"}},
        {"repeat count out of range", R"({"nodes": [{"name": "X{i}", "repeat": 2147483647}]})", {"repeat", "1000"}},
    };
    for (auto& c : cases) {
        try {
            LoadText(c.text);
            ADD_FAILURE() << c.what << ": was accepted";
        } catch (const LoadError& e) {
            std::string msg = e.what();
            for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
        }
    }
}

TEST_F(SceneFiles, RepeatsAndRelativeReferencesExpand) {
    LoadText(R"({"nodes": [{"name": "Strip", "children": [
        {"name": "Item{i}", "repeat": 3, "position": [10, 0], "step": [100, 0], "components": [
          {"type": "Button", "onClick": [{"target": "./Pic", "call": "ParticleEffect.Play"}]}],
         "children": [{"name": "Pic", "components": [{"type": "ParticleEffect"}]}]}]}]})");
    Node* strip = N("Strip");
    ASSERT_EQ(strip->ChildCount(), 3);
    EXPECT_EQ(strip->Child(2)->Name(), "Item3");
    EXPECT_FLOAT_EQ(strip->Child(2)->LocalPosition().x, 210);
    EXPECT_EQ(C<Button>("Strip/Item2")->onClick[0].Text(), "./Pic:ParticleEffect.Play()");
    C<Button>("Strip/Item2")->Click();
    EXPECT_EQ(C<ParticleEffect>("Strip/Item2/Pic")->PlayCount(), 1);
    EXPECT_EQ(C<ParticleEffect>("Strip/Item1/Pic")->PlayCount(), 0);
}

TEST_F(SceneFiles, EveryGameSceneLoads) {
    for (auto& name : world().BuildList()) {
        EXPECT_NO_THROW(Load(name)) << name;
        Step(2);
    }
}

}  // namespace
}  // namespace zel::test
