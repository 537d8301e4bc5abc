// A world is built from the registry it is given: its scenes' bindings find their component types there,
// and its dump's class-wide state comes from there, not from the process's global registry.
#include <gtest/gtest.h>

#include "engine/scene/Dump.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRegistry.h"

namespace zel::test {
namespace {

// Known to the world's own registry only.
class OwnCounter : public Component {
    ZEL_COMPONENT(OwnCounter)
public:
    static inline int total = 0;
    void Count() { ++total; }
    static void Describe(TypeBuilder<OwnCounter>& t) {
        t.Op("Count", &OwnCounter::Count).Static("total", &OwnCounter::total);
    }
};

TEST(GivenRegistry, BindingsAndTheDumpsStaticsUseTheWorldsRegistry) {
    ComponentRegistry own;
    RegisterEngineComponents(own);
    own.Register<OwnCounter>();
    ASSERT_EQ(ComponentRegistry::Global().Find("OwnCounter"), nullptr);
    OwnCounter::total = 0;

    World world(own);
    world.LoadSceneFromText("Own", R"({"nodes": [
      {"name": "Go", "components": [{"type": "Button", "onClick": [{"target": "Counter", "call": "OwnCounter.Count"}]}]},
      {"name": "Counter", "components": [{"type": "OwnCounter"}]}]})");
    Button* go = world.FindAny("Go")->GetComponent<Button>();
    ASSERT_NE(go, nullptr);
    go->Click();
    EXPECT_EQ(OwnCounter::total, 1);
    EXPECT_EQ(DumpWorld(world)["statics"], nlohmann::json::parse(R"({"OwnCounter": {"total": 1}})"));

    // The same scene is refused by a world whose registry lacks the type, naming it.
    ComponentRegistry bare;
    RegisterEngineComponents(bare);
    World other(bare);
    try {
        other.LoadSceneFromText("Bare", R"({"nodes": [{"name": "Go", "components": [
          {"type": "Button", "onClick": [{"target": "Go", "call": "OwnCounter.Count"}]}]}]})");
        ADD_FAILURE() << "a binding to a type the registry does not know loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown component 'OwnCounter'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace zel::test
