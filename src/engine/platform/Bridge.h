#pragma once
// The bridge to Android classes: the few calls the game makes (a static method, a static field, a new
// object, an instance method). Values are strings or objects; on desktop the view request that an
// activity starts opens the address in the browser.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Services.h"

namespace zel {

struct JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, std::string, JavaRef>;

// An object on the other side: its class and what it was made from.
struct JavaObject {
    std::string className;
    std::vector<JavaValue> args;
    std::string text;  // a URI's text
};

// The engine's player class, whose static field "currentActivity" is the running activity.
inline constexpr const char* kPlayerClass = "org.zelvorin.engine.GamePlayer";

class AndroidBridge : public PlatformLayer {
public:
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaRef NewObject(const std::string& className, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(const JavaRef& object, const std::string& method, const std::vector<JavaValue>& args) = 0;
};

// The plain bridge shared by desktop and the fake: Uri.parse, Intent.ACTION_VIEW, new Intent(action, uri),
// the player's current activity and its startActivity, which hands a view request's address to `open`.
class SimpleAndroidBridge : public AndroidBridge {
public:
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaRef NewObject(const std::string& className, const std::vector<JavaValue>& args) override;
    JavaValue Call(const JavaRef& object, const std::string& method, const std::vector<JavaValue>& args) override;
    // It answers calls; it has nothing of its own to do as time passes.
    double StillFor() const override { return Time::kStill; }

protected:
    // Where a started view request goes (desktop: the address opener).
    virtual void OpenView(const std::string& address);
};

}  // namespace zel
