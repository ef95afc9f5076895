// Compiled into every executable of the AddressSanitizer build, and nowhere else.
//
// The GL drivers are loaded with dlopen and unloaded at exit. Once a library is unloaded,
// LeakSanitizer can no longer scan its globals, so everything those globals still point at is
// reported as a leak from "<unknown module>". Keeping every library mapped until the process
// ends leaves only the leaks that are real.
extern "C" int dlclose(void* /*handle*/) { return 0; }
