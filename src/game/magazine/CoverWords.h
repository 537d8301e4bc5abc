#pragma once
// The words of a cover picture, written by the game over the painted picture so that they read in the
// player's language and text size: a subtitle's headline and small line on its badge, a title's issue line
// above the masthead (the title itself is a name, painted), the two lines of the empty cover. On a node
// whose Image shows such a picture; its Text children ("Headline", "Line", "Issue", "Empty", "EmptyNote")
// follow the picture: active only while the Image is shown, placed and coloured for the subtitle or title shown.
// The cover's recipe keeps the picture's number only; the words are looked up anew when it is drawn.
#include <string>

#include "engine/scene/Registry.h"

namespace zel::game {

class CoverWords : public Component {
    ZEL_COMPONENT(CoverWords)
public:
    void Start() override { Follow(); }
    void Update() override { Follow(); }
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    // Writes the children anew when the picture or its being shown changed since the last time.
    void Follow();

    static void Describe(TypeBuilder<CoverWords>& t);

private:
    // What the children were last written for; at first what the scene file has: no picture, none shown
    // (its subtitle and title texts start inactive).
    std::string followed_;
    bool followedShown_ = false;
};

}  // namespace zel::game
