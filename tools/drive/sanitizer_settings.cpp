// How a program that plays the game (the desktop program, and the tests, the driver and the benchmark,
// which play it through the harness) runs under the address sanitizer.

#ifdef __SANITIZE_ADDRESS__

// SDL unloads the graphics driver with the window, and whatever the driver's globals pointed to then
// looks leaked. Keeping every library loaded spares the leak checker a list of exceptions, which could
// hide a real leak.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The leak checker's own record of thread-local blocks can hold a nonsense range for one of the
// graphics driver's libraries, and reading it at exit crashes the checker. Blocks of the libraries
// linked at start are still searched for pointers; only those of libraries opened later are not.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
