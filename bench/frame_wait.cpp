// Starts a program and watches the display's pixels until they show a given frame: the moment a
// person sees the complete window. Reports the wall time from exec to that frame, the program's
// CPU time to that moment (all its threads), its peak resident size, and, if asked, its CPU time
// and wakeups over a period of idling that follows.
//
//   frame_wait capture OUT.rgb [--timeout S] -- PROGRAM ARGS...
//       waits until the display has changed and then stayed still for a second; saves that frame
//   frame_wait measure REF.rgb [--timeout S] [--idle S] [--signal N] -- PROGRAM ARGS...
//       prints: wall_ms=.. cpu_ms=.. peak_rss_kb=.. [idle_cpu_ms=.. idle_wakeups=..]
//
// The program is ended with SIGTERM, or with signal N: one it does not catch ends it where it
// stands, without the work of a way out (a profiler running it then writes what it counted so far).
//
// Frames are read from the root window through shared memory, at most every 5 ms: the copy is the
// display server's work, not the program's. Every wait has a timeout (default 20 s); on a timeout
// the program is killed and frame_wait exits with 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static Display* display;
static XImage* frame;
static XShmSegmentInfo shm;
static size_t frameBytes;
static pid_t child;
static int endSignal = SIGTERM;

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void sleepMs(double ms) {
    struct timespec t = {(time_t)(ms / 1000), (long)((ms - (time_t)(ms / 1000) * 1000) * 1e6)};
    nanosleep(&t, NULL);
}

static void grab(void) {
    XShmGetImage(display, DefaultRootWindow(display), frame, 0, 0, AllPlanes);
}

static void fail(const char* what) {
    fprintf(stderr, "frame_wait: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    exit(1);
}

// Sums a field over all threads of the program: CPU time in ns from schedstat, or context switches.
static long long perThreads(int wantSwitches) {
    char path[512], line[256];
    snprintf(path, sizeof path, "/proc/%d/task", child);
    DIR* dir = opendir(path);
    if (!dir) return -1;
    long long total = 0;
    struct dirent* e;
    while ((e = readdir(dir))) {
        if (e->d_name[0] == '.') continue;
        if (!wantSwitches) {
            snprintf(path, sizeof path, "/proc/%d/task/%s/schedstat", child, e->d_name);
            FILE* f = fopen(path, "r");
            long long ns = 0;
            if (f && fscanf(f, "%lld", &ns) == 1) total += ns;
            if (f) fclose(f);
            continue;
        }
        snprintf(path, sizeof path, "/proc/%d/task/%s/status", child, e->d_name);
        FILE* f = fopen(path, "r");
        if (!f) continue;
        while (fgets(line, sizeof line, f)) {
            long long v;
            if (sscanf(line, "voluntary_ctxt_switches: %lld", &v) == 1 ||
                sscanf(line, "nonvoluntary_ctxt_switches: %lld", &v) == 1)
                total += v;
        }
        fclose(f);
    }
    closedir(dir);
    return total;
}

static long peakRssKb(void) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", child);
    FILE* f = fopen(path, "r");
    long kb = -1;
    while (f && fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    if (f) fclose(f);
    return kb;
}

static void start(char** argv) {
    child = fork();
    if (child < 0) fail("fork failed");
    if (child == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execvp(argv[0], argv);
        _exit(127);
    }
}

static void stop(void) {
    kill(child, endSignal);
    for (int i = 0; i < 3000; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child) return;
        sleepMs(10);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

static int exited(void) {
    return waitpid(child, NULL, WNOHANG) == child;
}

int main(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: frame_wait capture|measure FILE [--timeout S] [--idle S] -- PROGRAM...\n");
        return 2;
    }
    const int capture = strcmp(argv[1], "capture") == 0;
    const char* file = argv[2];
    double timeoutMs = 20000, idleMs = 0;
    int i = 3;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc)
            timeoutMs = atof(argv[++i]) * 1000;
        else if (strcmp(argv[i], "--idle") == 0 && i + 1 < argc)
            idleMs = atof(argv[++i]) * 1000;
        else if (strcmp(argv[i], "--signal") == 0 && i + 1 < argc)
            endSignal = atoi(argv[++i]);
    }
    if (i + 1 >= argc) fail("no program given after --");
    char** program = argv + i + 1;

    display = XOpenDisplay(NULL);
    if (!display || !XShmQueryExtension(display)) fail("no display with the shared memory extension");
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    frame = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                            NULL, &shm, width, height);
    frameBytes = (size_t)frame->bytes_per_line * frame->height;
    shm.shmid = shmget(IPC_PRIVATE, frameBytes, IPC_CREAT | 0600);
    shm.shmaddr = frame->data = static_cast<char*>(shmat(shm.shmid, NULL, 0));
    shm.readOnly = False;
    if (!XShmAttach(display, &shm)) fail("cannot attach shared memory");
    shmctl(shm.shmid, IPC_RMID, NULL);

    auto* wanted = static_cast<unsigned char*>(malloc(frameBytes));
    auto* previous = static_cast<unsigned char*>(malloc(frameBytes));
    grab();
    memcpy(previous, frame->data, frameBytes); // what the display shows before the program

    if (capture) {
        start(program);
        const double begin = nowMs();
        double stillSince = -1;
        int changed = 0;
        for (;;) {
            if (nowMs() - begin > timeoutMs) fail("timed out waiting for a still frame");
            if (exited()) fail("the program ended before it showed a frame");
            sleepMs(5);
            grab();
            if (memcmp(previous, frame->data, frameBytes) != 0) {
                memcpy(previous, frame->data, frameBytes);
                changed = 1;
                stillSince = nowMs();
            } else if (changed && nowMs() - stillSince > 1000) {
                break;
            }
        }
        FILE* out = fopen(file, "wb");
        if (!out || fwrite(previous, 1, frameBytes, out) != frameBytes) fail("cannot write the frame");
        fclose(out);
        stop();
        return 0;
    }

    FILE* in = fopen(file, "rb");
    if (!in || fread(wanted, 1, frameBytes, in) != frameBytes) fail("cannot read the reference frame");
    fclose(in);
    if (memcmp(previous, wanted, frameBytes) == 0) fail("the display already shows the reference frame");

    const double begin = nowMs();
    start(program);
    double lastPoll = 0;
    for (;;) {
        const double t = nowMs();
        if (t - begin > timeoutMs) fail("timed out waiting for the reference frame");
        if (exited()) fail("the program ended before it showed the reference frame");
        if (t - lastPoll < 5) sleepMs(5 - (t - lastPoll));
        lastPoll = nowMs();
        grab();
        if (memcmp(frame->data, wanted, frameBytes) == 0) break;
    }
    const double wall = nowMs() - begin;
    const long long cpu = perThreads(0);
    const long rss = peakRssKb();
    printf("wall_ms=%.1f cpu_ms=%.1f peak_rss_kb=%ld", wall, cpu / 1e6, rss);
    if (idleMs > 0) {
        sleepMs(1000); // what a program does right after its first frame is start-up, not idling
        const long long cpu0 = perThreads(0), switches0 = perThreads(1);
        sleepMs(idleMs);
        const long long cpu1 = perThreads(0), switches1 = perThreads(1);
        printf(" idle_cpu_ms=%.1f idle_wakeups=%lld", (cpu1 - cpu0) / 1e6, switches1 - switches0);
    }
    printf("\n");
    stop();
    return 0;
}
