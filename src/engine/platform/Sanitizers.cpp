#ifdef VELMORA_SANITIZED

// What the graphics driver still holds would be reported as leaked by an unknown module once it has been unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
