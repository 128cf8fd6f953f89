// For sanitized programs. What the graphics driver still holds would be reported as leaked by an unknown module, which
// no suppression matches, once the driver had been unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
