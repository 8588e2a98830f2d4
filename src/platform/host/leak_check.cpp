// The GL driver, and the message bus that a window talks to, keep their allocations to the end of the process. To tell
// them from ours, the leak checker needs the driver still loaded by then.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

#endif
#endif
