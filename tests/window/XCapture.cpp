/*
 * Works on a window at the X server's level, below SDL's drawing: one function reads its pixels
 * back, the other paints over part of it and sends an expose event. Both get the display
 * connection and window id from X11Of, and so share SDL's own connection. Failures come back as
 * false with a reason in why.
 */
#include "XCapture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zel::test {

namespace {
int gXError = 0;
// Xlib's default handler ends the process on an error; this one only keeps the code, for
// CaptureXWindow to report.
int OnXError(Display*, XErrorEvent* e) {
    gXError = e->error_code;
    return 0;
}

// Counts the zero bits below a colour mask: 0xFF00 gives 8. A zero mask gives 0 instead of looping
// for ever.
int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
}
}  // namespace

namespace {
bool X11Of(SDL_Window* window, Display*& d, ::Window& w, std::string& why) {
    SDL_SysWMinfo info;
    // SDL needs the caller's version filled in before it will fill the struct.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        why = "not an X11 window";
        return false;
    }
    d = info.info.x11.display;
    w = info.info.x11.window;
    return true;
}
}  // namespace

bool ScribbleAndExpose(SDL_Window* window, std::string& why) {
    Display* d = nullptr;
    ::Window w = 0;
    if (!X11Of(window, d, w, why)) return false;
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    GC gc = XCreateGC(d, w, 0, nullptr);
    XSetForeground(d, gc, 0xFF00FFul);
    XFillRectangle(d, w, gc, 0, 0, unsigned(a.width / 2), unsigned(a.height / 2));
    XFreeGC(d, gc);
    XEvent e{};
    e.xexpose.type = Expose;
    e.xexpose.display = d;
    e.xexpose.window = w;
    e.xexpose.width = a.width / 2;
    e.xexpose.height = a.height / 2;
    XSendEvent(d, w, False, ExposureMask, &e);
    // Sends the buffered requests and waits until the server has handled them.
    XSync(d, False);
    return true;
}

bool CaptureXWindow(SDL_Window* window, RgbImage& out, std::string& why) {
    Display* d = nullptr;
    ::Window w = 0;
    if (!X11Of(window, d, w, why)) return false;
    // Everything the game sent on this connection is drawn before the read.
    XSync(d, False);
    // The sync above has already delivered errors from earlier requests to the previous handler,
    // so they are not counted here.
    gXError = 0;
    auto old = XSetErrorHandler(OnXError);
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    XImage* img =
        a.width > 0 ? XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap) : nullptr;
    // Brings in any outstanding error while OnXError is still installed.
    XSync(d, False);
    XSetErrorHandler(old);
    if (!img || gXError) {
        why = "XGetImage failed (error " + std::to_string(gXError) + ")";
        if (img) XDestroyImage(img);
        return false;
    }
    const int rs = Shift(img->red_mask), gs = Shift(img->green_mask), bs = Shift(img->blue_mask);
    out.width = a.width;
    out.height = a.height;
    out.pixels.resize(size_t(a.width) * size_t(a.height) * 3);
    uint8_t* o = out.pixels.data();
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // With a red mask of 0xFF0000, pixel 0xF49AC1 gives 0xF4 for red.
            unsigned long p = XGetPixel(img, x, y);
            *o++ = uint8_t((p & img->red_mask) >> rs);
            *o++ = uint8_t((p & img->green_mask) >> gs);
            *o++ = uint8_t((p & img->blue_mask) >> bs);
        }
    XDestroyImage(img);
    return true;
}

}  // namespace zel::test
