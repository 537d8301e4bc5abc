/*
 * Imitates the few Java calls needed to open a web address, with plain C++ objects standing for
 * Java ones. A caller parses the address into a Uri, reads ACTION_VIEW and the current activity,
 * builds an Intent from action and uri, and passes it to startActivity, which takes the address
 * out again for OpenView. The bridge itself keeps nothing between calls.
 */
#include "engine/platform/Bridge.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"

namespace zel {

namespace {
// Null when the value holds another alternative; otherwise the pointer leads into `v` and lasts no
// longer than it does.
const std::string* AsString(const JavaValue& v) { return std::get_if<std::string>(&v); }
const JavaRef* AsObject(const JavaValue& v) { return std::get_if<JavaRef>(&v); }
}  // namespace

JavaValue SimpleAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<JavaValue>& args) {
    if (className == "android.net.Uri" && method == "parse" && args.size() == 1 && AsString(args[0])) {
        auto uri = std::make_shared<JavaObject>();
        uri->className = "android.net.Uri";
        uri->text = *AsString(args[0]);
        return uri;
    }
    Log::Error("bridge: no static method " + className + "." + method);
    return {};
}

JavaValue SimpleAndroidBridge::GetStatic(const std::string& className, const std::string& field) {
    if (className == "android.content.Intent" && field == "ACTION_VIEW")
        return std::string("android.intent.action.VIEW");
    if (className == kPlayerClass && field == "currentActivity") {
        auto activity = std::make_shared<JavaObject>();
        activity->className = "android.app.Activity";
        return activity;
    }
    Log::Error("bridge: no static field " + className + "." + field);
    return {};
}

// Any class name is accepted; the arguments are kept in order, since Call reads an Intent's action
// at 0 and its uri at 1.
JavaRef SimpleAndroidBridge::NewObject(const std::string& className, const std::vector<JavaValue>& args) {
    auto o = std::make_shared<JavaObject>();
    o->className = className;
    o->args = args;
    return o;
}

JavaValue SimpleAndroidBridge::Call(const JavaRef& object, const std::string& method,
                                    const std::vector<JavaValue>& args) {
    if (object && object->className == "android.app.Activity" && method == "startActivity" && args.size() == 1) {
        const JavaRef* intent = AsObject(args[0]);
        // A value can hold a JavaRef that is itself null, so both the pointer to the reference and
        // the reference are tested before use.
        if (intent && *intent && (*intent)->className == "android.content.Intent" && (*intent)->args.size() == 2) {
            const std::string* action = AsString((*intent)->args[0]);
            const JavaRef* uri = AsObject((*intent)->args[1]);
            if (action && *action == "android.intent.action.VIEW" && uri && *uri) {
                OpenView((*uri)->text);
                return {};
            }
        }
        Log::Error("bridge: startActivity needs a view intent with an address");
        // The same empty value comes back after a successful start, so only the log tells the two
        // apart.
        return {};
    }
    Log::Error("bridge: no method " + method + (object ? " on " + object->className : std::string(" on nothing")));
    return {};
}

void SimpleAndroidBridge::OpenView(const std::string& address) { Application::OpenURL(address); }

}  // namespace zel
