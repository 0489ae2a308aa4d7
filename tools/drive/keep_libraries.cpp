// In the tools and the tests no library is ever unloaded. The graphics driver keeps some memory for good, and the leak
// checker would report it once the driver's own variables were gone.
extern "C" int dlclose(void*) noexcept { return 0; }
