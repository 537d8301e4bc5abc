/*
 * Makes its node's button open a link. Start chooses the handler from Select: OpenLink uses the
 * plain URL call, while OpenRateLink starts an Android view intent when a Java bridge exists.
 */
#include "game/shell/GoToLink.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Bridge.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/shell/SoundManager.h"

namespace zel::game {

void GoToLink::Start() {
    auto* b = GetComponent<Button>();
    if (!b) return;
    if (Select == Links::Rating) b->AddListener([this] { OpenRateLink(); });
    else
        b->AddListener([this] { OpenLink(); });
}

void GoToLink::OpenLink() {
    // Copied at each press, so a link changed in SoundManager after Start is still followed.
    LinkMore = SoundManager::LinkMore;
    LinkPolicy = SoundManager::LinkPolicy;
    if (Select == Links::Policy) Application::OpenURL(LinkPolicy);
    else if (Select == Links::More)
        Application::OpenURL(LinkMore);
}

void GoToLink::OpenRateLink() {
    LinkRate = SoundManager::LinkRate;
    AndroidBridge* bridge = GetServices().bridge;
    if (!bridge) {
        Application::OpenURL(LinkRate);
        return;
    }
    // Builds the Java call startActivity(new Intent(ACTION_VIEW, Uri.parse(link))) piece by piece.
    JavaValue uri = bridge->CallStatic("android.net.Uri", "parse", {LinkRate});
    JavaValue action = bridge->GetStatic("android.content.Intent", "ACTION_VIEW");
    JavaRef intent = bridge->NewObject("android.content.Intent", {action, uri});
    JavaValue activity = bridge->GetStatic(kPlayerClass, "currentActivity");
    // The result may hold another type or an empty reference; both end here, because startActivity
    // needs an activity to be called on.
    auto* act = std::get_if<JavaRef>(&activity);
    if (!act || !*act) {
        Log::Error("rate link: no running activity");
        return;
    }
    bridge->Call(*act, "startActivity", {intent});
}

void GoToLink::Describe(TypeBuilder<GoToLink>& t) {
    t.Field("Select", &GoToLink::Select)
        .State("LinkRate", [](const GoToLink& g) { return json(g.LinkRate); })
        .State("LinkMore", [](const GoToLink& g) { return json(g.LinkMore); })
        .State("LinkPolicy", [](const GoToLink& g) { return json(g.LinkPolicy); });
}

}  // namespace zel::game
