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
