// Starts a program and prints the milliseconds from its start until one of its
// windows is mapped on the screen, as the X server reports it, then ends it;
// what the program prints is dropped.
//   map-timer [--name CAPTION] PROGRAM [ARGUMENT...]
// The window is the program's own (_NET_WM_PID), or with --name the one with
// that caption (a program started through a launcher, such as wine, has
// another process id). Looking with a tool every few milliseconds would add its
// own start and its interval to the time, and round it to them.
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "map-timer: %s\n", message.c_str());
    std::exit(1);
}

// xcb's replies are the caller's to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
std::unique_ptr<Reply, FreeReply> owned(Reply* reply)
{
    return std::unique_ptr<Reply, FreeReply>(reply);
}

struct Connection {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = 0;
    xcb_atom_t nameAtom = 0;
    xcb_atom_t utf8Atom = 0;
};

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    const auto length = static_cast<uint16_t>(std::strlen(name));
    const auto reply = owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, length, name), nullptr));
    return reply ? reply->atom : 0;
}

std::optional<std::string> property(const Connection& c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto reply = owned(
        xcb_get_property_reply(c.x, xcb_get_property(c.x, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_NONE)
        return std::nullopt;
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(value, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

bool isTheProgramsWindow(const Connection& c, xcb_window_t window, pid_t pid, const char* caption)
{
    if (caption)
        return property(c, window, c.nameAtom, c.utf8Atom) == std::string(caption);
    const auto value = property(c, window, c.pidAtom, XCB_ATOM_CARDINAL);
    uint32_t owner = 0;
    if (!value || value->size() != sizeof owner)
        return false;
    std::memcpy(&owner, value->data(), sizeof owner);
    return owner == static_cast<uint32_t>(pid);
}

std::vector<xcb_window_t> children(const Connection& c, xcb_window_t window)
{
    const auto reply = owned(xcb_query_tree_reply(c.x, xcb_query_tree(c.x, window), nullptr));
    if (!reply)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(reply.get());
    return {first, first + xcb_query_tree_children_length(reply.get())};
}

bool isViewable(const Connection& c, xcb_window_t window)
{
    const auto reply = owned(xcb_get_window_attributes_reply(c.x, xcb_get_window_attributes(c.x, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A window the window manager maps holds the program's window inside its frame;
// one the program maps itself (a pop-up) is the program's window. Counted once
// the program's window and all that hold it are mapped.
bool showsTheProgramsWindow(const Connection& c, xcb_window_t window, pid_t pid, const char* caption, int depth = 3)
{
    if (isTheProgramsWindow(c, window, pid, caption))
        return isViewable(c, window);
    if (depth == 0)
        return false;
    for (xcb_window_t child : children(c, window))
        if (showsTheProgramsWindow(c, child, pid, caption, depth - 1))
            return true;
    return false;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    const char* caption = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--name") == 0) {
        caption = argv[2];
        first = 3;
    }
    if (first >= argc)
        fail("usage: map-timer [--name CAPTION] PROGRAM [ARGUMENT...]");
    const double limitMs = 1000.0 * (std::getenv("LIMIT") ? std::atof(std::getenv("LIMIT")) : 20.0);

    Connection c;
    int screenNumber = 0;
    c.x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c.x))
        fail("cannot open the display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c.x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    c.root = screens.data->root;
    c.pidAtom = atom(c.x, "_NET_WM_PID");
    c.nameAtom = atom(c.x, "_NET_WM_NAME");
    c.utf8Atom = atom(c.x, "UTF8_STRING");
    // Every window mapped on the root, the window manager's frames included, is reported.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c.x, c.root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(c.x);

    // The program gets a connection of its own, not ours.
    fcntl(xcb_get_file_descriptor(c.x), F_SETFD, FD_CLOEXEC);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot start a process");
    if (pid == 0) {
        // What the program prints is not timed, and would mix with the times.
        const int quiet = open("/dev/null", O_WRONLY);
        const int errors = dup(STDERR_FILENO);
        fcntl(errors, F_SETFD, FD_CLOEXEC);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[first], argv + first);
        dprintf(errors, "map-timer: cannot start %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }

    pollfd watch{xcb_get_file_descriptor(c.x), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c.x)) {
            const double seen = nowMs();
            const uint8_t type = event->response_type & 0x7f;
            xcb_window_t mapped = 0;
            if (type == XCB_CREATE_NOTIFY) {
                // A frame the window manager makes: the program's window is mapped inside it.
                const uint32_t inside = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
                xcb_change_window_attributes(c.x, reinterpret_cast<xcb_create_notify_event_t*>(event)->window,
                                             XCB_CW_EVENT_MASK, &inside);
            } else if (type == XCB_MAP_NOTIFY) {
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            }
            std::free(event);
            if (mapped && showsTheProgramsWindow(c, mapped, pid, caption)) {
                std::printf("%.2f\n", seen - start);
                endProgram(pid);
                xcb_disconnect(c.x);
                return 0;
            }
        }
        if (xcb_connection_has_error(c.x))
            fail("lost the display");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail(std::string(argv[first]) + " exited without a window");
        if (nowMs() - start > limitMs) {
            endProgram(pid);
            fail(std::string(argv[first]) + " showed no window in time");
        }
        poll(&watch, 1, 5);
    }
}
