#include <cstdio>

// The main window arrives with its own unit; until then the program says so
// instead of pretending to run.
int main() {
    std::puts("Vellomar: the main window is not available yet in this build.");
    return 0;
}
