#pragma once
// A button that opens one of the three outbound addresses of the sound manager: more games by the maker,
// this app's store page (as an Android view request) or the privacy policy. On the menu's links.
#include <string>

#include "engine/scene/Registry.h"

namespace zel::game {

enum class Links { More = 0, Rating = 1, Policy = 2 };

class GoToLink : public Component {
    ZEL_COMPONENT(GoToLink)
public:
    Links Select = Links::More;

    void Start() override;
    static void Describe(TypeBuilder<GoToLink>& t);

private:
    void OpenLink();
    void OpenRateLink();
    std::string LinkRate, LinkMore, LinkPolicy;
};

}  // namespace zel::game
