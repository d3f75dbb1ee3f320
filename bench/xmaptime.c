// Time from exec to the first mapped top-level window, and peak memory.
//
//   xmaptime [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]
//
// Watches the root window of $DISPLAY for MapNotify (a window manager maps
// the frame it puts around the program's window; without one the program's
// own window is mapped on the root), then forks and execs PROGRAM. At the
// first MapNotify of a window that is not override-redirect (no menu,
// tooltip or splash) it notes the elapsed time, lets the program settle
// SETTLE_MS (default 500) so that its first drawing is done, reads its peak
// resident size (VmHWM) from /proc, kills it and prints
//
//   <milliseconds to the map> <peak RSS in KiB>
//
// The program's standard output and error go to /dev/null. Exit status 0
// when a window was mapped, 1 when none came within the timeout (default
// 10 s) or the program ended first, 2 on bad usage.
// Build: cc -O2 -o xmaptime xmaptime.c -lxcb
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// VmHWM from /proc/PID/status, in KiB; -1 when it cannot be read.
static long peakRssKiB(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    fclose(f);
    return kib;
}

static pid_t launch(char** argv) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    execvp(argv[0], argv);
    _exit(127);
}

// Waits for the first MapNotify of a managed top-level window; answers the
// time it came, or -1 on timeout, a lost connection or the program's end
// (then *ended is set).
static double waitForMap(xcb_connection_t* c, pid_t pid, double start, double timeoutMs,
                         int* ended) {
    struct pollfd p = {xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* e;
        while ((e = xcb_poll_for_event(c))) {
            const int type = e->response_type & 0x7f;
            const int managed =
                type == XCB_MAP_NOTIFY && !((xcb_map_notify_event_t*)e)->override_redirect;
            free(e);
            if (managed) return nowMs();
        }
        if (xcb_connection_has_error(c)) return -1;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            *ended = 1;
            return -1;
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0) return -1;
        // Wakes up now and then to see whether the program is still there.
        if (poll(&p, 1, left < 50 ? (int)left + 1 : 50) < 0 && errno != EINTR) return -1;
    }
}

int main(int argc, char** argv) {
    double settleMs = 500, timeoutMs = 10000;
    int opt;
    while ((opt = getopt(argc, argv, "+s:t:")) != -1) {
        if (opt == 's') settleMs = atof(optarg);
        else if (opt == 't') timeoutMs = atof(optarg);
        else return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: xmaptime [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "xmaptime: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    const double start = nowMs();
    const pid_t pid = launch(argv + optind);
    int ended = 0;
    const double mapped = waitForMap(c, pid, start, timeoutMs, &ended);
    int status = 0;
    if (mapped >= 0) {
        const struct timespec settle = {(time_t)(settleMs / 1000),
                                        (long)((settleMs - (long)(settleMs / 1000) * 1000) * 1e6)};
        nanosleep(&settle, NULL);
    }
    const long kib = ended ? -1 : peakRssKiB(pid);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    xcb_disconnect(c);
    if (ended) {
        fprintf(stderr, "xmaptime: %s ended without a window\n", argv[optind]);
        return 1;
    }
    if (mapped < 0) {
        fprintf(stderr, "xmaptime: no window within %.0f ms\n", timeoutMs);
        return 1;
    }
    printf("%.1f %ld\n", mapped - start, kib);
    return 0;
}
