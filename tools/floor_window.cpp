// The least a program can do to show a 640 x 480 picture with Xlib: map a window and
// put one image into it on its first expose. tools/startup_time.sh runs it beside the
// editor as the floor no window program can beat.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 640,
                                              480, 0, 0, BlackPixel(display, screen));
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    // Bands of colour, so that the picture is not one the server could fill alone.
    std::vector<uint32_t> pixels(640 * 480);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<uint32_t>(((i / 640) / 30) * 0x101010u);
    }
    XImage* image = XCreateImage(display, DefaultVisual(display, screen),
                                 static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), 640, 480, 32, 0);
    const GC gc = DefaultGC(display, screen);
    XEvent event;
    while (XNextEvent(display, &event) == 0) {
        if (event.type == Expose && event.xexpose.count == 0) {
            XPutImage(display, window, gc, image, 0, 0, 0, 0, 640, 480);
            XFlush(display);
        }
    }
    return 0;
}
