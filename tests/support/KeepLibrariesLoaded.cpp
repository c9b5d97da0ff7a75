// Linked only into the build of the game that the LeakSanitizer suite starts, never into the
// program. A library unloaded before the leak report takes its symbols and its data with it:
// what it still held looks like a leak from "<unknown module>" that no suppression can name
// (Mesa's driver, which Qt's Wayland EGL integration loads and unloads). Kept loaded, its memory
// is seen as the library's again.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
