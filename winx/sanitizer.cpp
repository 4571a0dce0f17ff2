// Built only with LeakSanitizer: the system libraries under winx keep caches
// (fontconfig's patterns, Mesa's and Xlib's tables) that they never free before
// the process ends. Those are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libXft.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGL.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:swrast_dri.so\n"
           "leak:libglapi.so\n"
           "leak:libdrm.so\n";
}

// NOTE: LeakSanitizer's tracking of dynamic TLS (Mesa's drivers keep their
// thread state there) crashes its own tracer at exit now and then under GCC 12
// ("Tracer caught signal 11"), depending on the process's stack layout. The
// drivers' allocations are suppressed above anyway.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
