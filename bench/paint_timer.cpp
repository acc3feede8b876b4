/* Times a program's answer to keys from outside, the same way for any X client: presses keys with
 * XTest and watches the screen with the X Damage extension.
 *
 *   paint_timer PID WINDOW KEY...   e.g. paint_timer 1234 0x400006 ctrl+End x
 *
 * For each KEY (keysym names joined by "+", modifiers ctrl, shift, alt) it prints one line
 * "<first paint ms> <cpu ms>": from the key press to the first drawing in WINDOW (or a window inside
 * it) after it,
 * and the processor time PID used from the key press until it was idle again (no drawing and
 * little processor time for a while: a blinking caret costs some). Drawing narrower or lower than a few pixels does not
 * count as a paint. The next key is pressed once the program is idle. The word
 * "idle" in place of a key presses nothing and prints nothing: it waits until the program is idle
 * (after opening a file, for instance).
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>

enum { kSmallestPaint = 8, kLongestBlinkMs = 700, kQuietMs = 250, kQuietCpuMs = 40, kLongestWaitMs = 120000 };

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Processor time of every thread of the process, from the scheduler's own count. */
static double cpuMs(int pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    struct dirent *task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.')
            continue;
        char file[320];
        snprintf(file, sizeof file, "/proc/%d/task/%s/schedstat", pid, task->d_name);
        FILE *in = fopen(file, "r");
        unsigned long long ns = 0;
        if (in) {
            if (fscanf(in, "%llu", &ns) != 1)
                ns = 0;
            fclose(in);
        }
        total += ns / 1e6;
    }
    closedir(tasks);
    return total;
}

/* Whether the process's main thread waits for something (an event) rather than runs or waits for
 * a processor: on a busy machine a program may use no processor time and still be busy. */
static int mainThreadSleeps(int pid)
{
    char path[64], line[512];
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE *in = fopen(path, "r");
    if (!in)
        return 1;
    const size_t read = fread(line, 1, sizeof line - 1, in);
    fclose(in);
    line[read] = 0;
    const char *afterName = strrchr(line, ')');
    return afterName && afterName[1] == ' ' && afterName[2] == 'S';
}

/* Damage is reported for the window drawn into, not for its parents: every window of the tree. */
static void watchDrawing(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.c_class == InputOutput)
        XDamageCreate(display, window, XDamageReportRawRectangles);
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            watchDrawing(display, children[i]);
        XFree(children);
    }
}

static void pressChord(Display *display, const char *chord)
{
    char copy[128];
    snprintf(copy, sizeof copy, "%s", chord);
    KeyCode codes[8];
    int count = 0;
    for (char *part = strtok(copy, "+"); part && count < 8; part = strtok(NULL, "+")) {
        KeySym sym = !strcasecmp(part, "ctrl") ? XK_Control_L
                     : !strcasecmp(part, "shift") ? XK_Shift_L
                     : !strcasecmp(part, "alt") ? XK_Alt_L
                                                  : XStringToKeysym(part);
        if (sym == NoSymbol) {
            fprintf(stderr, "paint_timer: unknown key %s\n", part);
            exit(2);
        }
        codes[count++] = XKeysymToKeycode(display, sym);
    }
    for (int i = 0; i < count; ++i)
        XTestFakeKeyEvent(display, codes[i], True, CurrentTime);
    for (int i = count - 1; i >= 0; --i)
        XTestFakeKeyEvent(display, codes[i], False, CurrentTime);
    XFlush(display);
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: paint_timer PID WINDOW KEY...\n");
        return 2;
    }
    const int pid = atoi(argv[1]);
    Display *display = XOpenDisplay(NULL);
    int damageEvent, damageError;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "paint_timer: no X display with the Damage extension\n");
        return 2;
    }
    watchDrawing(display, (Window)strtoul(argv[2], NULL, 0));
    XSync(display, False);
    for (int k = 3; k < argc; ++k) {
        const int pressesKey = strcmp(argv[k], "idle") != 0;
        /* A blinking caret redraws its whole line: the key goes in just after a blink, so that the
         * next one (half a second on) does not pass for the key's answer. Drawing still pending
         * from before the key is not its answer either. */
        for (const double waitFrom = nowMs(); pressesKey && nowMs() - waitFrom < kLongestBlinkMs;) {
            if (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == damageEvent + XDamageNotify)
                    break;
            } else {
                struct timespec pause = {0, 1000000};
                nanosleep(&pause, NULL);
            }
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const double cpuBefore = cpuMs(pid);
        const double pressed = nowMs();
        if (pressesKey)
            pressChord(display, argv[k]);
        double painted = -1, lastActivity = pressed, cpuAtCheck = cpuBefore, lastCheck = pressed;
        for (;;) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != damageEvent + XDamageNotify)
                    continue;
                const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)&event;
                if (damage->area.width < kSmallestPaint || damage->area.height < kSmallestPaint)
                    continue;
                if (painted < 0)
                    painted = nowMs();
                lastActivity = nowMs();
            }
            const double now = nowMs();
            if (!mainThreadSleeps(pid))
                lastActivity = now;
            if (now - lastCheck >= 50) {
                const double cpu = cpuMs(pid);
                if (cpu - cpuAtCheck > kQuietCpuMs * (now - lastCheck) / kQuietMs)
                    lastActivity = now;
                cpuAtCheck = cpu;
                lastCheck = now;
            }
            if ((painted >= 0 || !pressesKey) && now - lastActivity >= kQuietMs)
                break;
            if (now - pressed > kLongestWaitMs) {
                /* Never idle: the key's figures are unknown, and so are the next keys'. */
                fprintf(stderr, "paint_timer: %s was not followed by idle\n", argv[k]);
                for (; k < argc; ++k)
                    if (strcmp(argv[k], "idle") != 0)
                        printf("- -\n");
                return 1;
            }
            struct timespec pause = {0, 2000000};
            nanosleep(&pause, NULL);
        }
        if (pressesKey) {
            printf("%.1f %.1f\n", painted - pressed, cpuAtCheck - cpuBefore);
            fflush(stdout);
        }
    }
    XCloseDisplay(display);
    return 0;
}
