#pragma once
// Input: taps (canvas pixels, top-left origin), pointer drags, the Back key (Escape on desktop) and the
// keys that move the focus ring and press what it is on (keyboard and game pad), and the undo and redo
// keys (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y on desktop).
#include <vector>

namespace zel {

class Input {
public:
    // Back stays first: it is the key a queued event names when none is given.
    enum class Key { Back, Tab, BackTab, Enter, Space, Left, Right, Up, Down, Undo, Redo };
    struct Event {
        enum class Kind { Down, Move, Up, Key } kind;
        int x = 0, y = 0;
        Key key = Key::Back;
    };
    // True during the frame in which that key went down.
    static bool GetKeyDown(Key k);

    static void QueueTap(int x, int y);
    static void QueuePointer(Event::Kind kind, int x, int y);
    static void QueueKey(Key k);
    static std::vector<Event> TakeEvents();
    // True when events wait to be taken.
    static bool Pending();
    static void BeginFrame();  // clears last frame's key presses
    static void SetKeyDown(Key k);
    static void Reset();
};

// The game's logical screen is the reference canvas; the window only shows it (letterboxed).
struct Screen {
    static int width() { return 1080; }
    static int height() { return 1920; }
    static inline int windowWidth = 1080;
    static inline int windowHeight = 1920;
};

}  // namespace zel
