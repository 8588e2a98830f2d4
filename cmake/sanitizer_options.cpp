// Linked into every program of a build with the address sanitizer, so that each one has these options however it is
// started: alone, under ctest, or as a fuzzer. Options given in ASAN_OPTIONS still come after, and win. They belong to
// the program itself, not to a library that it loads: the sanitizer's own defaults in the program would come first.
//
// Now and then the sanitizer records a library's thread-local block, which `__tls_get_addr` hands out, as starting near
// address zero and a hundred gigabytes long; the leak check at exit then crashes scanning it, before it can tell
// anything. Runs that get through record no such block at all, so leaving `__tls_get_addr` alone takes nothing from
// what the check looks through.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The GL driver, the message bus that a window talks to and the font list that the SVG renderer reads keep their
// allocations to the end of the process, as does the C library's search path of locales when LOCPATH names one. To
// tell them from ours, the leak checker needs the driver still loaded by then.
extern "C" __attribute__((used, visibility("default"))) int dlclose(void*) {
    return 0;
}

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libdbus-1.so\nleak:libfontconfig.so\n"
           "leak:argz_add_sep\n";
}
