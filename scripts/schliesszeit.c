// Misst, wie lange brix-skat vom Schließen des Tischfensters bis zum
// Prozessende braucht: startet das Programm unter X, wartet auf ein Fenster,
// dessen Titel TITEL enthält, schickt dem Tischfenster (Titel beginnt mit
// "Brix-Skat") WM_DELETE_WINDOW wie der Schließknopf im Rahmen und wartet auf
// das Ende des Prozesses.
//
//   schliesszeit TITEL "FENSTER:TASTE,..." programm argumente...
//
// FENSTER:TASTE schickt vorher Alt+TASTE an das Fenster mit diesem Titel;
// TITEL "-" startet nur und druckt die Prozessnummer. Siehe schliesszeit.sh.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <signal.h>

static double jetzt(void) { struct timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }

static Window suche(Display* d, Window w, const char* teil, int anfang) {
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) {
        int ok = anfang ? strncmp(name, teil, strlen(teil)) == 0 : strstr(name, teil) != NULL;
        XWindowAttributes a;
        if (ok && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) { XFree(name); return w; }
        XFree(name);
    }
    Window r, p, *k = NULL; unsigned n = 0;
    if (!XQueryTree(d, w, &r, &p, &k, &n)) return 0;
    Window gefunden = 0;
    for (unsigned i = 0; i < n && !gefunden; ++i) gefunden = suche(d, k[i], teil, anfang);
    if (k) XFree(k);
    return gefunden;
}

static Window warte(Display* d, const char* teil, int anfang, double ms) {
    double ende = jetzt() + ms;
    while (jetzt() < ende) {
        Window w = suche(d, DefaultRootWindow(d), teil, anfang);
        if (w) return w;
        usleep(20000);
    }
    return 0;
}

static void taste(Display* d, Window w, char c) {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XFlush(d);
    usleep(100000);
    XKeyEvent e; memset(&e, 0, sizeof e);
    e.display = d; e.window = w; e.root = DefaultRootWindow(d); e.subwindow = None;
    e.time = CurrentTime; e.same_screen = True; e.state = Mod1Mask;
    e.keycode = XKeysymToKeycode(d, XStringToKeysym((char[]){c, 0}));
    e.type = KeyPress; XSendEvent(d, w, True, KeyPressMask, (XEvent*)&e);
    e.type = KeyRelease; XSendEvent(d, w, True, KeyReleaseMask, (XEvent*)&e);
    XFlush(d);
}

// Aufruf: schliesszeit TITEL "FENSTER:TASTE,FENSTER:TASTE" programm args...
static int still(Display* d, XErrorEvent* e) { (void)d; (void)e; return 0; }

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    XSetErrorHandler(still);
    Display* d = XOpenDisplay(NULL);
    if (!d) return 3;
    pid_t pid = fork();
    if (pid == 0) { execv(argv[3], argv + 3); _exit(127); }
    // Tastenfolge
    char folge[512]; strncpy(folge, argv[2], sizeof folge - 1); folge[sizeof folge - 1] = 0;
    for (char* s = strtok(folge, ","); s; s = strtok(NULL, ",")) {
        char* dp = strrchr(s, ':'); if (!dp) continue; *dp = 0;
        Window w = warte(d, s, 0, 15000);
        if (!w) { fprintf(stderr, "kein Fenster %s\n", s); kill(pid, SIGKILL); waitpid(pid, NULL, 0); return 4; }
        usleep(400000);
        taste(d, w, dp[1]);
    }
    if (strcmp(argv[1], "-") == 0) { printf("%d\n", (int)pid); return 0; }
    Window ziel = warte(d, argv[1], 0, 90000);
    if (!ziel) { fprintf(stderr, "kein Fenster %s\n", argv[1]); kill(pid, SIGKILL); waitpid(pid, NULL, 0); return 4; }
    usleep(700000);
    Window haupt = warte(d, "Brix-Skat", 1, 1000);
    if (!haupt) { fprintf(stderr, "kein Hauptfenster\n"); kill(pid, SIGKILL); waitpid(pid, NULL, 0); return 5; }
    Atom proto = XInternAtom(d, "WM_PROTOCOLS", False), del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XEvent e; memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage; e.xclient.window = haupt; e.xclient.message_type = proto;
    e.xclient.format = 32; e.xclient.data.l[0] = del; e.xclient.data.l[1] = CurrentTime;
    double t0 = jetzt();
    XSendEvent(d, haupt, False, NoEventMask, &e);
    XFlush(d);
    int st = 0;
    double grenze = t0 + 10000;
    while (waitpid(pid, &st, WNOHANG) == 0) {
        if (jetzt() > grenze) { printf("%s: nach 10 s noch nicht beendet\n", argv[1]); fflush(stdout); kill(pid, SIGABRT); waitpid(pid, NULL, 0); return 6; }
        usleep(1000);
    }
    printf("%s: %.0f ms vom Schließen bis zum Prozessende\n", argv[1], jetzt() - t0);
    return 0;
}
